/*
 * Tests the text tool. This covers the key-to-text rules, space switching the working face, the
 * typed text's image drawn into and removed from the board picture, the caret, the font dialog,
 * and editing a text record that the edit tool has selected. The typed text lives in
 * viewLinks.TexteSaisi and its anchor in text.XTexte/YTexte. TexteAffiche tells whether its image
 * is on the screen, and a transfer at the same place takes a shown image off again. Most tests use
 * a 400 by 300 picture at zoom 1 with board (0,0) at pixel (200,150).
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "placement/text/text_font.h"
#include "placement/text/text_image.h"
#include "placement/text/text_keys.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"
#include "text_test_support.h"

namespace pelkor {
namespace {

using test::Ajoute;
using test::Texte;

// These are the Outil values that Image1KeyPress treats as the text tool and the edit tool.
constexpr int kOutilTexte = 6;
constexpr int kOutilEdition = 17;

TEST(AppliqueTouche, WhatEachCodeDoesToTheText)
{
    struct Cas {
        std::string avant;
        int code;
        std::string apres;
        bool change;
    };
    // A comma becomes a point and a double quote becomes "\x1f". Space, return, escape and tab,
    // and backspace on an empty text, change nothing and return false. Backspace removes one whole
    // UTF-8 character, two bytes for the e acute.
    const Cas cas[] = {
        {"4", ',', "4.", true},
        {"", '"', "\x1f", true},
        {"R", 'a', "Ra", true},
        {"R", 233, "R\xC3\xA9", true},  // e acute, Windows-1252
        {"R", 32, "R", false},
        {"R", 13, "R", false},
        {"R", 27, "R", false},
        {"R", 9, "R", false},
        {"", 8, "", false},
        {"Ra", 8, "R", true},
        {"R\xC3\xA9", 8, "R", true},  // the whole character goes
    };
    for (const Cas& c : cas) {
        std::string texte = c.avant;
        EXPECT_EQ(AppliqueTouche(texte, c.code), c.change) << c.code;
        EXPECT_EQ(texte, c.apres) << c.code;
    }
}

// Space switches the working face only outside the text and edit tools,
// with both faces shown; it never reaches a text being typed.
TEST(Image1KeyPress, SpaceSwitchesTheWorkingFaceOutsideTheTextTools)
{
    struct Cas {
        int outil, code;
        VueAffichage vue;
        bool bascule;
    };
    for (const Cas c : {Cas{0, 32, VueAffichage::FCuiComp, true}, Cas{3, 32, VueAffichage::FCuiComp, true},
                        Cas{kOutilTexte, 32, VueAffichage::FCuiComp, false},
                        Cas{kOutilEdition, 32, VueAffichage::FCuiComp, false},
                        Cas{0, 32, VueAffichage::FCuivre, false}, Cas{0, 'a', VueAffichage::FCuiComp, false}}) {
        // The GUI application must exist before a Picture is built.
        ensureGuiApplication();
        Board b;
        Program p = test::ProgrammeDemarre();
        Picture image1(100, 100), image3;
        BoardScreen ecran{image1, image3};
        int effacements = 0;
        p.hooks.EffaceFantome = [&] { ++effacements; };
        p.tools.Outil = int16_t(c.outil);
        p.view.VueCochee = c.vue;
        Image1KeyPress(b, p, ecran, c.code);
        // A switch moves Face from 0 to 1, erases the ghost once and takes the components colour
        // as the current colour.
        EXPECT_EQ(p.tools.Face, c.bascule ? 1 : 0) << c.outil << " " << c.code;
        EXPECT_EQ(effacements, c.bascule ? 1 : 0);
        if (c.bascule) {
            EXPECT_EQ(p.colours.CouleurCourante, p.colours.CouleurComposants);
        }
        // Even the 'a' key with tool 0 types nothing outside the text tool.
        EXPECT_EQ(p.viewLinks.TexteSaisi, "");
    }
}

// A board picture 400 x 300 at zoom 1 with the origin in its middle, the
// hidden text picture, and the text tool chosen.
class OutilTexte : public ::testing::Test {
protected:
    // This is declared first so that the application exists before the Picture members below are
    // built, because members are built in declaration order.
    struct Gui {
        Gui() { ensureGuiApplication(); }
    } gui;
    Board b;
    Program p = test::ProgrammeDemarre();
    Picture image1{400, 300};
    Picture image3;
    BoardScreen ecran{image1, image3};
    QImage vierge;

    OutilTexte()
    {
        image1.setZoomScale(1, -200, -150);
        PrepareImage3(image3);
        OrigineDepuisEchelle(image1, p.view);
        p.tools.Outil = kOutilTexte;
        // This blank picture is the reference that Vierge compares against.
        vierge = image1.presented().copy();
    }

    void Tape(const std::string& touches)
    {
        // The bytes pass as unsigned char, so characters above 127 reach the handler as positive
        // codes.
        for (unsigned char c : touches)
            Image1KeyPress(b, p, ecran, c);
    }
    bool Vierge() const { return image1.presented() == vierge; }

    // Bounding box of the pixels that are not white, in device pixels.
    QRect Encre() const
    {
        QRect r;
        for (int y = 0; y < image1.pixelHeight(); ++y)
            for (int x = 0; x < image1.pixelWidth(); ++x)
                if (image1.pixel(x, y) != kWhite)
                    r = r.united(QRect(x, y, 1, 1));
        return r;
    }
};

TEST_F(OutilTexte, TypedTextFollowsThePointerToWholePointsAndMovesCleanly)
{
    // The anchor rounds to whole points: 12.4 goes to 12 and -7.6 goes to -8.
    DeplaceImageTexte(ecran, p, 12.4, -7.6);
    EXPECT_EQ(p.text.XTexte, 12);
    EXPECT_EQ(p.text.YTexte, -8);
    EXPECT_EQ(p.tools.TexteAffiche, 1);
    Tape("4,7");
    EXPECT_EQ(p.viewLinks.TexteSaisi, "4.7");
    EXPECT_FALSE(Vierge());
    const QRect encre = Encre();
    // Board y -8 maps to pixel row 150 - 8 = 142, so the ink starts at or below the anchor pixel
    // (212,142).
    EXPECT_GE(encre.left(), 200 + 12);
    EXPECT_GE(encre.top(), 150 - 8);

    DeplaceImageTexte(ecran, p, 50.5, 60.5);  // halves to even
    EXPECT_EQ(p.text.XTexte, 50);
    EXPECT_EQ(p.text.YTexte, 60);
    EXPECT_GE(Encre().left(), 250);
    // One image on the screen: one more transfer at its place clears it.
    TransfereImageTexte(ecran, p, p.text.XTexte, p.text.YTexte);
    EXPECT_TRUE(Vierge());
}

TEST_F(OutilTexte, EachAngleRunsTheImageItsOwnWayFromTheAnchor)
{
    // Four W characters make a text clearly wider than tall, so the lying and standing images can
    // be told apart.
    p.viewLinks.TexteSaisi = "WWWW";
    struct Cas {
        int16_t angle;
        bool droite, bas;  // the image lies right of / below the anchor pixel (200, 150)
    };
    for (const Cas c : {Cas{0, true, true}, Cas{90, true, false}, Cas{180, false, false},
                        Cas{270, false, true}}) {
        p.tools.AngleTexte = c.angle;
        p.tools.TexteAffiche = 0;
        // TexteAffiche is reset so that each angle starts with nothing on the screen. The second
        // transfer removes the image before the next case.
        TraceTexteSaisi(ecran, p, 0, 0, p.viewLinks.TexteSaisi);
        TransfereImageTexte(ecran, p, 0, 0);
        const QRect e = Encre();
        SCOPED_TRACE(c.angle);
        ASSERT_FALSE(e.isNull());
        EXPECT_TRUE(c.droite ? e.left() >= 200 : e.right() < 200);
        EXPECT_TRUE(c.bas ? e.top() >= 150 : e.bottom() < 150);
        const bool couche = c.angle == 0 || c.angle == 180;
        EXPECT_EQ(couche, e.width() > e.height());
        TransfereImageTexte(ecran, p, 0, 0);
        EXPECT_TRUE(Vierge());
    }
}

TEST_F(OutilTexte, CaretSitsPastTheEndOfTheTextAcrossItsBaseline)
{
    // The caret is 1 pixel by 10 pixels. It stands across the baseline for 0 and 180 and lies
    // across it for 90 and 270. Given the text length 20 and height 7, PlaceCurseurTexte must
    // reach the same pixel that CreeCurseurTexte reached from the end point.
    p.view.Zoom = 2;
    // Text anchored at (10, 20), 20 points long, 7 high: caret length 10 pixels.
    struct Cas {
        int angle;
        double xe, ye;
        int x, y, w, h;
    };
    const Cas cas[] = {
        {0, 30, 20, 264, 144, 1, 10},
        {90, 10, 0, 224, 96, 10, 1},
        {180, -10, 20, 176, 126, 1, 10},
        {270, 10, 40, 206, 184, 10, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.angle);
        CreeCurseurTexte(image1, p, 10, 20, c.xe, c.ye, c.angle, 7, 100, 50);
        const CaretState& k = image1.caret();
        EXPECT_TRUE(k.exists);
        EXPECT_TRUE(k.visible);
        EXPECT_EQ(QRect(k.x, k.y, k.width, k.height), QRect(c.x, c.y, c.w, c.h));
        image1.setCaretPos(0, 0);
        PlaceCurseurTexte(image1, p, 10, 20, 20, 7, c.angle, 100, 50);
        EXPECT_EQ(QPoint(image1.caret().x, image1.caret().y), QPoint(c.x, c.y));
    }
    // At 45 the caret is still shown, keeping the width of the last quarter turn (270). Its
    // position stays the one the 270 case left.
    image1.hideCaret();
    CreeCurseurTexte(image1, p, 10, 20, 30, 20, 45, 7, 100, 50);
    EXPECT_TRUE(image1.caret().visible);
    EXPECT_EQ(image1.caret().width, 10);  // the caret of the last quarter turn stays
    PlaceCurseurTexte(image1, p, 0, 0, 20, 7, 45, 100, 50);
    EXPECT_EQ(QPoint(image1.caret().x, image1.caret().y), QPoint(206, 184));
}

TEST_F(OutilTexte, FirstKeyOfANewTextTakesTheDialogFontAndShowsTheCaret)
{
    p.text.Dialogue1 = PoliceDialogue{"Courier New", 9, true, false};
    p.tools.TexteAffiche = 1;
    // A space adds nothing to the text but still makes this the first key. It loads the dialog
    // font, size 9 and bold true (stored as -1), then measures the text and shows the caret.
    Tape(" ");  // adds nothing, still starts the text
    EXPECT_EQ(p.viewLinks.TexteSaisi, "");
    EXPECT_EQ(p.tools.PoliceTexte, "Courier New");
    EXPECT_FLOAT_EQ(p.tools.TailleTexte, 9);
    EXPECT_EQ(p.tools.GrasTexte, -1);
    EXPECT_EQ(p.viewLinks.GrasImageTexte, -1);
    EXPECT_EQ(image1.font().name, "Courier New");
    EXPECT_TRUE(image1.caret().exists);
    EXPECT_TRUE(image1.caret().visible);
    EXPECT_GT(p.text.HauteurTexte, 0);

    Tape("AB");
    const double largeurAB = p.text.LargeurTexte;
    EXPECT_GT(largeurAB, 0);
    // The caret follows the end of the text.
    EXPECT_EQ(image1.caret().x, PixelX(p.view, p.text.XTexte + largeurAB + 2));
    Tape("\x08");
    EXPECT_EQ(p.viewLinks.TexteSaisi, "A");
    EXPECT_LT(p.text.LargeurTexte, largeurAB);
}

TEST_F(OutilTexte, FontCommandAppliesOkAndIgnoresCancel)
{
    PoliceDialogue montre;
    bool reponse = true;
    PoliceDialogue choix{"Courier New", 8, true, true};
    // The hook records the dialog it was shown. On OK it writes the chosen font into the dialog
    // and returns the answer.
    p.text.hooks.MontreDialoguePolice = [&](PoliceDialogue& d) {
        montre = d;
        if (reponse)
            d = choix;
        return reponse;
    };
    ChoixPolice(p, image1);
    EXPECT_EQ(montre.FontName, "Arial");
    EXPECT_EQ(p.tools.PoliceTexte, "Courier New");
    EXPECT_FLOAT_EQ(p.tools.TailleTexte, 8);
    EXPECT_EQ(p.tools.GrasTexte, -1);
    EXPECT_EQ(p.tools.ItaliqueTexte, -1);
    // The status bar shows the font name, two spaces and the size.
    EXPECT_EQ(p.placement.StatusBar1[1], "Courier New  8");
    EXPECT_EQ(image1.font().name, "Courier New");

    // Cancel after a redraw left another font in the tool: nothing changes.
    p.tools.PoliceTexte = "Times New Roman";
    p.placement.StatusBar1[1] = "";
    reponse = false;
    ChoixPolice(p, image1);
    // The dialog opens on its own stored choice, Courier New, not on the tool's current font.
    EXPECT_EQ(montre.FontName, "Courier New");
    EXPECT_EQ(p.tools.PoliceTexte, "Times New Roman");
    EXPECT_EQ(p.placement.StatusBar1[1], "");

    // A nameless, sizeless answer keeps the previous name and size, here
    // and when a new text takes the dialog's choice.
    reponse = true;
    choix = PoliceDialogue{"", 0, false, false};
    ChoixPolice(p, image1);
    EXPECT_EQ(p.tools.PoliceTexte, "Times New Roman");
    EXPECT_FLOAT_EQ(p.tools.TailleTexte, 8);
    // The size and name keep their previous values, but the false bold flag is still taken as 0.
    EXPECT_EQ(p.tools.GrasTexte, 0);
    AppliquePoliceTexte(p, image1);
    EXPECT_EQ(p.tools.PoliceTexte, "Times New Roman");
    EXPECT_FLOAT_EQ(p.tools.TailleTexte, 8);

    // No dialog bound: nothing happens.
    p.text.hooks.MontreDialoguePolice = nullptr;
    p.placement.StatusBar1[1] = "x";
    ChoixPolice(p, image1);
    EXPECT_EQ(p.placement.StatusBar1[1], "x");
}

// A text record selected with the edit tool, on the screen as the redraw
// leaves it.
class TexteEdite : public OutilTexte {
protected:
    int32_t index = 0;
    std::vector<std::string> appels;

    // The setup selects record "AB" at (20,30) as edit type 13. It draws and transfers the image
    // the way a redraw leaves it, so the screen starts with the image shown.
    TexteEdite()
    {
        index = Ajoute(b, Texte(20, 30, "AB"));
        p.tools.Outil = kOutilEdition;
        p.viewLinks.TypeEdition = 13;
        p.viewLinks.IndexEdition = index;
        p.viewLinks.TexteSaisi = "AB";
        p.viewLinks.CadreEdition = {20, 30, 0, 0};
        p.text.XTexte = 20;
        p.text.YTexte = 30;
        p.text.hooks.EffacePetitsCarres = [&](int n) { appels.push_back("efface " + std::to_string(n)); };
        p.text.hooks.AffichePetitsCarres = [&] { appels.push_back("affiche"); };
        p.tools.TexteAffiche = 0;
        TraceTexteSaisi(ecran, p, 20, 30, "AB");
        TransfereImageTexte(ecran, p, 20, 30);  // what the redraw drew
    }
};

TEST_F(TexteEdite, AdoptingATextLeavesTheScreenAndSetsTheFrame)
{
    EXPECT_EQ(p.tools.TexteAffiche, 1);
    const RectangleReel& cadre = p.viewLinks.CadreEdition;
    // The frame's far corner is the anchor plus the measured width and height, rounded to pixels.
    EXPECT_EQ(cadre.x2, ArrondiPixel(20 + p.text.LargeurTexte));
    EXPECT_EQ(cadre.y2, ArrondiPixel(30 + p.text.HauteurTexte));
}

TEST_F(TexteEdite, TypingEditsTheRecordBetweenTheHandles)
{
    Tape("C");
    EXPECT_EQ(b.TabTextes[size_t(index)].text, "ABC");
    // Each typed key writes the record between one handle erase and one handle show.
    EXPECT_EQ(appels, (std::vector<std::string>{"efface 0", "affiche"}));
    // Three backspaces empty "ABC". The fourth finds an empty text and changes nothing.
    Tape("\x08\x08\x08\x08");
    EXPECT_EQ(b.TabTextes[size_t(index)].text, "");
    // The image on the screen is the empty text's: one more transfer clears it.
    TransfereImageTexte(ecran, p, 20, 30);
    EXPECT_TRUE(Vierge());
}

TEST_F(TexteEdite, TurningTheTextReplacesItsImageAndWritesTheRecord)
{
    p.tools.TexteAffiche = 0;
    // After the turn, the anchor stays at (20,30). The frame runs the height across and the width
    // upwards, from 30 down to 30 - width, and RectZone follows the frame.
    p.tools.AngleTexte = AngleTouche(OrientUp);
    RotationFantomeTexte(b, p, ecran);
    const BoardText& t = b.TabTextes[size_t(index)];
    EXPECT_EQ(t.angle, 90);
    EXPECT_EQ(t.x, 20);
    EXPECT_EQ(t.y, 30);
    EXPECT_EQ(p.tools.TexteAffiche, 1);
    EXPECT_EQ(p.edit.EditionTournee, 0);
    EXPECT_EQ(p.text.XAncreEdition, 20);
    const RectangleReel& cadre = p.viewLinks.CadreEdition;
    EXPECT_EQ(cadre.x2, ArrondiPixel(20 + p.text.HauteurTexte));
    EXPECT_EQ(cadre.y2, ArrondiPixel(30 - p.text.LargeurTexte));
    EXPECT_EQ(p.viewLinks.RectZone.y2, cadre.y2);
    // The upright image went; the turned one runs up from the anchor.
    EXPECT_LT(Encre().bottom(), 150 + 30);
    TransfereImageTexte(ecran, p, 20, 30);
    EXPECT_TRUE(Vierge());
}

TEST_F(TexteEdite, DeletedRecordIsNotWritten)
{
    // Once the record is deleted, neither typing nor turning writes to it.
    MarqueEfface(b.TabTextes[size_t(index)]);
    Tape("C");
    EXPECT_EQ(b.TabTextes[size_t(index)].text, "AB");
    p.tools.TexteAffiche = 0;
    p.tools.AngleTexte = 180;
    RotationFantomeTexte(b, p, ecran);
    EXPECT_EQ(b.TabTextes[size_t(index)].angle, 0);
}

TEST_F(OutilTexte, TypingThroughTheBoardWindow)
{
    PictureWidget fenetre(image1);
    // The widget's resize redoes the picture, so the scale and origin are set again to keep board
    // (0,0) in the middle.
    fenetre.onResize = [&] {
        image1.setZoomScale(1, -200, -150);
        OrigineDepuisEchelle(image1, p.view);
    };
    fenetre.onKeyPress = [&](int code) { Image1KeyPress(b, p, ecran, code); };
    fenetre.resize(400, 300);
    fenetre.show();
    QApplication::processEvents();
    DeplaceImageTexte(ecran, p, 0, 0);

    // The keys travel the real path, from QKeyEvent through the widget's onKeyPress to
    // Image1KeyPress. Space, return and escape add nothing and clear nothing, so "4,7" and the
    // quote give "4.7\x1f".
    const std::vector<std::pair<int, QString>> touches = {
        {Qt::Key_4, "4"}, {Qt::Key_Comma, ","}, {Qt::Key_7, "7"}, {Qt::Key_Space, " "},
        {Qt::Key_QuoteDbl, "\""}, {Qt::Key_Return, "\r"}, {Qt::Key_Escape, ""}};
    for (const auto& [touche, texte] : touches) {
        QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(&fenetre, &e);
    }
    EXPECT_EQ(p.viewLinks.TexteSaisi, "4.7\x1f");
    EXPECT_FALSE(Vierge());
    EXPECT_TRUE(image1.caret().visible);
}

}  // namespace
}  // namespace pelkor
