/*
 * Tests AligneTextes. Every text whose anchor lies strictly inside a part's body box, or inside a
 * rectangle, is resized, turned, re-anchored and linked from that part. Links whose text no longer
 * fits are cleared for some tables and kept for others. Every case starts from an empty board
 * built with the fixture's builders. MesureFixe makes each width 17 per character and each height
 * 9, so expected anchors can be worked by hand. The rounding r() in the comments sends halves to
 * even: 17.5 gives 18, 25.5 gives 26, 8.5 gives 8 and 4.5 gives 4.
 */
#include "placement/text/text_alignment.h"

#include <gtest/gtest.h>

#include "text_test_support.h"

namespace pelkor {
namespace {

using test::Ajoute;
using test::MesureFixe;
using test::Texte;

// Every text measures 17 points per character by 9 points (zoom 1).
class Alignement : public ::testing::Test {
protected:
    Board b;
    // The program carries the start-up defaults, so sizes, fonts and hooks start as the running
    // program has them.
    Program p = test::ProgrammeDemarre();
    MesureFixe mesure;

    void Aligne() { AligneTextes(b, p, mesure.fonction()); }
    const BoardText& T(int32_t i) const { return b.TabTextes[size_t(i)]; }

    // By default this is a resistor lying right at size index 0, with a body 40 by 5 and leads of
    // 5.
    int32_t Resistance(int32_t x, int32_t y, int16_t orientation = OrientRight, int16_t taille = 0,
                       int16_t longueur = 40, int16_t largeur = 5, int16_t fils = 5)
    {
        TwoLeadPart c;
        c.x = x, c.y = y, c.orientation = orientation, c.sizeIndex = taille;
        c.bodyLength = longueur, c.bodyWidth = largeur, c.leadLength = fils;
        // AppendRecord returns the index of the new record, which is what linkedLabel values are
        // compared against.
        return AppendRecord(b.TabComp, b.NbComp, c);
    }
    int32_t Trans(int32_t x, int32_t y, int16_t kind, int16_t orientation)
    {
        DiscretePart c;
        c.x = x, c.y = y, c.kind = kind, c.orientation = orientation;
        return AppendRecord(b.TabTrans, b.NbTrans, c);
    }
    int32_t CI(int32_t x, int32_t y, int16_t pins, int16_t orientation, int16_t ecart = 30,
               int16_t fonction = 0, int16_t cms = 0)
    {
        IcPart c;
        c.x = x, c.y = y, c.pins = pins, c.orientation = orientation, c.rowSpacing = ecart;
        c.function = fonction, c.smd = cms;
        return AppendRecord(b.TabDip, b.NbDip, c);
    }
    int32_t Rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t kind = RectSilkscreen)
    {
        Rectangle r;
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.kind = kind;
        return AppendRecord(b.TabRect, b.NbRect, r);
    }
};

void ExpectPose(const BoardText& t, int16_t angle, int32_t x, int32_t y)
{
    EXPECT_EQ(t.angle, angle);
    EXPECT_EQ(t.x, x);
    EXPECT_EQ(t.y, y);
}

TEST_F(Alignement, ResistorTextIsCentredOnItsBodyAndLinked)
{
    const int32_t r = Resistance(100, 100);
    // The size given, 8, and the bold and italic flags are all overwritten by the fit.
    const int32_t t = Ajoute(b, Texte(120, 101, "R12", 8));
    b.TabTextes[size_t(t)].bold = -1;
    b.TabTextes[size_t(t)].italic = -1;
    Aligne();
    // x = 105 + r(17.5) - r(51 / 2) = 105 + 18 - 26; y = r(100 - 4.5).
    ExpectPose(T(t), 0, 97, 96);
    EXPECT_FLOAT_EQ(T(t).size, 5.5f);
    EXPECT_EQ(T(t).font, "ARIAL");
    EXPECT_EQ(T(t).bold, 0);
    EXPECT_EQ(T(t).italic, 0);
    EXPECT_EQ(b.TabComp[size_t(r)].linkedLabel, t);
    // LargeurTexte and HauteurTexte keep the last measurement: "R12" is 3 × 17 = 51 wide and 9
    // high.
    EXPECT_DOUBLE_EQ(p.text.LargeurTexte, 51);
    EXPECT_DOUBLE_EQ(p.text.HauteurTexte, 9);
}

TEST_F(Alignement, TextsOnTheEdgeOfABodyAreLeftAlone)
{
    const int32_t r = Resistance(100, 100);
    // A link set beforehand is cleared when no text fits this resistor. The anchors at x 100 and
    // 145 sit exactly on the box's ends, and the box test is strict.
    b.TabComp[size_t(r)].linkedLabel = 7;
    const int32_t a = Ajoute(b, Texte(145, 101, "R1"));
    const int32_t c = Ajoute(b, Texte(100, 101, "R1"));
    Aligne();
    ExpectPose(T(a), 0, 145, 101);
    ExpectPose(T(c), 0, 100, 101);
    EXPECT_FLOAT_EQ(T(a).size, 6);
    EXPECT_EQ(b.TabComp[size_t(r)].linkedLabel, 0);
}

TEST_F(Alignement, TwoLeadSizesByOrientationAndSizeIndex)
{
    struct Cas {
        int16_t orientation, taille;
        float attendu;
    };
    for (const Cas c : {Cas{37, 1, 4}, Cas{39, 1, 3}, Cas{38, 0, 5}, Cas{39, 0, 5.5f},
                        Cas{39, 7, 3.5f}, Cas{40, 6, 3}}) {
        Board vide;
        b = vide;
        Resistance(0, 0, c.orientation, c.taille, 40, 6, 5);
        // A point one step along the body's axis from the anchor.
        const int32_t dx = c.orientation == 39 ? 10 : c.orientation == 37 ? -10 : 0;
        const int32_t dy = c.orientation == 40 ? 10 : c.orientation == 38 ? -10 : 0;
        const int32_t t = Ajoute(b, Texte(dx, dy, "R"));
        Aligne();
        EXPECT_FLOAT_EQ(T(t).size, c.attendu) << c.orientation << " " << c.taille;
    }
}

TEST_F(Alignement, SurfaceMountedBodyIsHalfAsWideAndZeroLeadsCountAsTwo)
{
    // Index 7 fits 3.5. The text at y 3 lies on the narrowed side, so it is not taken and keeps
    // size 6.
    Resistance(0, 0, OrientRight, 7, 12, 6, 0);  // SMD 1210: body 12 x 6, no leads
    const int32_t dedans = Ajoute(b, Texte(13, 2, "R"));   // 0 < 13 < 14, -3 < 2 < 3
    const int32_t dehors = Ajoute(b, Texte(5, 3, "R"));    // on the narrowed edge
    Aligne();
    EXPECT_FLOAT_EQ(T(dedans).size, 3.5f);
    EXPECT_FLOAT_EQ(T(dehors).size, 6);
}

TEST_F(Alignement, RunningTwiceKeepsAFittedTextInPlace)
{
    const int32_t r = Resistance(100, 100);
    const int32_t court = Ajoute(b, Texte(120, 101, "R"));
    Aligne();
    // For the one-character text, 105 + 18 - r(8.5) = 115. That still lies inside the body, so the
    // second run fits it to the same place.
    ExpectPose(T(court), 0, 115, 96);
    Aligne();
    ExpectPose(T(court), 0, 115, 96);
    EXPECT_EQ(b.TabComp[size_t(r)].linkedLabel, court);

    // A long text lands outside the body: the next run does not find it.
    Board vide;
    b = vide;
    const int32_t r2 = Resistance(100, 100);
    const int32_t long_ = Ajoute(b, Texte(120, 101, "R12"));
    Aligne();
    Aligne();
    // At x 97, "R12" lies before the box, so the second run clears the resistor's link.
    ExpectPose(T(long_), 0, 97, 96);
    EXPECT_EQ(b.TabComp[size_t(r2)].linkedLabel, 0);
}

TEST_F(Alignement, DiscretePartBoxesSizesAndPlaces)
{
    // TO92 at 39: G = -2, size T = 3, angle 270.
    const int32_t to92 = Trans(200, 200, 2, OrientRight);
    // The text at x 205 is inside the box and the one at x 211 is on its edge, so the second text
    // keeps its pose.
    const int32_t t1 = Ajoute(b, Texte(205, 190, "Q1", 8));
    const int32_t bord = Ajoute(b, Texte(211, 190, "Q2", 8));
    Aligne();
    ExpectPose(T(t1), 270, 202, 183);
    EXPECT_FLOAT_EQ(T(t1).size, 3);
    EXPECT_EQ(T(t1).font, "Arial");  // discrete parts keep the font name
    EXPECT_EQ(b.TabTrans[size_t(to92)].linkedLabel, t1);
    ExpectPose(T(bord), 0, 211, 190);
}

TEST_F(Alignement, DiscretePartKindsWithTheirOwnRules)
{
    struct Cas {
        int16_t kind, orientation;
        int32_t tx, ty;           // text anchor relative to the part at (0, 0)
        bool pris;
        int16_t angle;
        int32_t x, y;             // expected anchor ("P1": Lt 34)
        float taille;
        int16_t gras;
    };
    const Cas cas[] = {
        {21, 40, 3, 3, true, 90, -4, 17, 5, 0},       // vertical trimmer: placed as at 37
        {6, 39, 50, 10, true, 270, 45, -17, 6, -1},   // TO220 lying: G -45, bold T + 3
        {6, 39, 55, 10, false, 0, 55, 10, 6, 0},
        {15, 37, -1, 0, true, 90, -30, 17, 6, -1},    // KTE: nothing right of the anchor
        {15, 37, 1, 0, false, 0, 1, 0, 6, 0},
        {25, 38, 5, 5, true, 0, -17, -25, 5, 0},      // red push button: T + 2
        {29, 38, 5, 5, true, 0, -17, -25, 6, 0},      // black one: size and flags stay
        {24, 39, 1, 1, false, 0, 1, 1, 6, 0},         // no such kind: left alone
        {22, 39, 1, 17, true, 270, 5, -17, 5, 0},     // ceramic trimmer: 20 deep across at 39
        {22, 38, 17, -1, true, 0, -17, -5, 5, 0},     // and at 38
        {22, 37, -1, 17, false, 0, -1, 17, 6, 0},     // but only 15 at 37
    };
    // Each case starts from an empty board with one part at the origin and one text. A true pris
    // means the part ends up linking the text.
    for (const Cas& c : cas) {
        Board vide;
        b = vide;
        const int32_t part = Trans(0, 0, c.kind, c.orientation);
        const int32_t t = Ajoute(b, Texte(c.tx, c.ty, "P1"));
        Aligne();
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.orientation);
        ExpectPose(T(t), c.angle, c.x, c.y);
        EXPECT_FLOAT_EQ(T(t).size, c.taille);
        EXPECT_EQ(T(t).bold, c.gras);
        EXPECT_EQ(b.TabTrans[size_t(part)].linkedLabel, c.pris ? t : 0);
    }
}

TEST_F(Alignement, PushButtonKeepsTheFlagsOfItsText)
{
    // Kind 30 keeps the text's size and both flags while still turning and moving it.
    Trans(0, 0, 30, OrientRight);
    BoardText t = Texte(5, 5, "B", 7);
    t.bold = -1;
    t.italic = -1;
    const int32_t i = Ajoute(b, t);
    Aligne();
    EXPECT_FLOAT_EQ(T(i).size, 7);
    EXPECT_EQ(T(i).bold, -1);
    EXPECT_EQ(T(i).italic, -1);
    ExpectPose(T(i), 270, 25, -8);
}

TEST_F(Alignement, DiscreteLinkSurvivesWhenItsTextWasDraggedAway)
{
    const int32_t part = Trans(0, 0, 2, OrientRight);
    // A link to a text outside the box stays on a discrete part, where the resistor's link was
    // cleared.
    b.TabTrans[size_t(part)].linkedLabel = 1;
    Ajoute(b, Texte(500, 500, "Q1"));
    Aligne();
    EXPECT_EQ(b.TabTrans[size_t(part)].linkedLabel, 1);
}

TEST_F(Alignement, IntegratedCircuitsBodiesSizesAndPlaces)
{
    // 8-pin DIL, rows 30 apart, at 39: body 0 < Tx < 40, -27 < Ty < 0.
    const int32_t dil = CI(0, 0, 8, OrientRight);
    const int32_t t = Ajoute(b, Texte(20, -10, "IC1"));
    const int32_t dehors = Ajoute(b, Texte(20, -27, "IC2"));
    Aligne();
    // x = r(20) - r(25.5) - 3; y = -r(13.5) - r(9) + 3.
    ExpectPose(T(t), 0, -9, -20);
    // The fitted IC text is bold and uses the upper-case font name. The text on the line y -27 is
    // on the edge and stays put.
    EXPECT_FLOAT_EQ(T(t).size, 6.2f);
    EXPECT_EQ(T(t).bold, -1);
    EXPECT_EQ(T(t).font, "ARIAL");
    EXPECT_EQ(b.TabDip[size_t(dil)].linkedLabel, t);
    ExpectPose(T(dehors), 0, 20, -27);

    struct Cas {
        int16_t pins, orientation;
        int32_t tx, ty;
        float taille;
    };
    // Eight pins lying left fit size 6. Four pins lying right fit size 4.
    for (const Cas c : {Cas{8, 37, -20, 10, 6}, Cas{4, 39, 10, -10, 4}}) {
        Board vide;
        b = vide;
        CI(0, 0, c.pins, c.orientation);
        const int32_t i = Ajoute(b, Texte(c.tx, c.ty, "U"));
        Aligne();
        EXPECT_FLOAT_EQ(T(i).size, c.taille) << c.pins << " pins at " << c.orientation;
    }
}

TEST_F(Alignement, SurfaceMountedIcBody)
{
    CI(0, 0, 8, OrientRight, 20, 0, -1);  // L = 20, W = 15
    // The three texts check the corner inside and each side just past it: x 21 is beyond L, and y
    // -16 is beyond W.
    const int32_t dedans = Ajoute(b, Texte(19, -14, "U"));
    const int32_t loin = Ajoute(b, Texte(21, -5, "U"));
    const int32_t bas = Ajoute(b, Texte(5, -16, "U"));
    Aligne();
    EXPECT_FLOAT_EQ(T(dedans).size, 6.2f);
    EXPECT_FLOAT_EQ(T(loin).size, 6);
    EXPECT_FLOAT_EQ(T(bas).size, 6);
}

TEST_F(Alignement, SilTextIsMeasuredBoldButStoredPlain)
{
    CI(0, 0, 8, OrientRight, 30, FunctionSil);  // body 0 < Tx < 80, -5 < Ty < 5
    const int32_t t = Ajoute(b, Texte(10, 0, "IC1"));
    Aligne();
    // The measure is asked for bold text, but the stored record stays plain.
    ASSERT_FALSE(mesure.gras.empty());
    EXPECT_EQ(mesure.gras.back(), -1);
    EXPECT_EQ(T(t).bold, 0);
    ExpectPose(T(t), 0, 11, -3);  // 40 - 26 - 3
}

TEST_F(Alignement, PlccTextIsCentredOnTheSquareAndKeepsItsLink)
{
    const int32_t plcc = CI(0, 0, 44, OrientLeft);  // S = 80
    const int32_t t = Ajoute(b, Texte(-20, -20, "U1"));
    Aligne();
    // x = 15 - 40 - r(4.5); y = 15 - 40 + r(17).
    ExpectPose(T(t), 90, -29, -8);
    EXPECT_FLOAT_EQ(T(t).size, 6);
    EXPECT_EQ(T(t).bold, -1);
    EXPECT_EQ(b.TabDip[size_t(plcc)].linkedLabel, t);

    // Labels dragged away: the PLCC keeps its link, a DIL loses it.
    b.TabTextes[size_t(t)].x = 1000;
    const int32_t dil = CI(500, 500, 8, OrientRight);
    b.TabDip[size_t(dil)].linkedLabel = t;
    Aligne();
    EXPECT_EQ(b.TabDip[size_t(plcc)].linkedLabel, t);
    EXPECT_EQ(b.TabDip[size_t(dil)].linkedLabel, 0);
}

TEST_F(Alignement, CapacitorTextLiesBetweenItsLeads)
{
    RadialPart c;
    c.x = 0, c.y = 0, c.orientation = OrientRight, c.leadSpacing = 20, c.bodyDiameter = 7;
    const int32_t part = AppendRecord(b.TabCompR, b.NbCompR, c);
    const int32_t t = Ajoute(b, Texte(26, 6, "C1"));
    Aligne();
    // The anchor at (26,6) lies past the lead spacing of 20 and is still taken.
    ExpectPose(T(t), 0, -7, -4);  // r(10) - r(17); -r(4.5)
    EXPECT_FLOAT_EQ(T(t).size, 5);
    EXPECT_EQ(b.TabCompR[size_t(part)].linkedLabel, t);
}

TEST_F(Alignement, LaterTablesFitATextAgainAndBothLinkIt)
{
    const int32_t q = Trans(0, 0, 2, OrientRight);
    // The discrete table is handled before the two-lead table. Once moved, the text falls inside
    // the resistor's body, the resistor refits it, and both parts link it.
    const int32_t t = Ajoute(b, Texte(5, -5, "Q1"));  // the TO92 moves it to (2, -17)
    const int32_t r = Resistance(0, -17);
    Aligne();
    EXPECT_FLOAT_EQ(T(t).size, 5.5f);  // the resistor's fitting stands
    EXPECT_EQ(b.TabTrans[size_t(q)].linkedLabel, t);
    EXPECT_EQ(b.TabComp[size_t(r)].linkedLabel, t);
}

TEST_F(Alignement, DeletedRecordsAreNeitherMovedNorLinking)
{
    const int32_t r = Resistance(100, 100);
    const int32_t efface = Ajoute(b, Texte(120, 101, "R1"));
    // Neither a deleted text nor a deleted part takes part in the run. The live text near the
    // deleted TO92 stays where it is.
    MarqueEfface(b.TabTextes[size_t(efface)]);
    const int32_t partEffacee = Trans(0, 0, 2, OrientRight);
    MarqueEfface(b.TabTrans[size_t(partEffacee)]);
    const int32_t t = Ajoute(b, Texte(1, 1, "Q1"));
    Aligne();
    ExpectPose(T(efface), 0, 120, 101);
    EXPECT_TRUE(T(efface).deleted);
    EXPECT_EQ(b.TabComp[size_t(r)].linkedLabel, 0);
    ExpectPose(T(t), 0, 1, 1);
    EXPECT_EQ(b.TabTrans[size_t(partEffacee)].linkedLabel, 0);
}

TEST_F(Alignement, NamedRectanglesTakeTheirKindAndCentreTheText)
{
    const int32_t transfo = Rect(0, 0, 100, 80);
    // 11 characters × 17 = 187.
    const int32_t t = Ajoute(b, Texte(10, 10, "Transformer"));  // Lt 187
    Aligne();
    EXPECT_EQ(b.TabRect[size_t(transfo)].kind, RectTransformer);
    ExpectPose(T(t), 0, -44, 36);  // 50 - r(93.5), 40 - r(4.5)
    EXPECT_FLOAT_EQ(T(t).size, 6);
    EXPECT_EQ(b.TabRect[size_t(transfo)].linkedLabel, t);

    struct Cas {
        int32_t x2, y2;
        int16_t kind;
        const char* texte;
        int16_t kindApres;
    };
    // Each case pairs a word with a near miss. "Transfo" fails on a 40 by 40 rectangle, and
    // "TRANSFO" fails on case. A board edge keeps its kind. A connector whose kind holds its pitch
    // (base + 10) is set back to the base kind by "Connect".
    for (const Cas c : {Cas{40, 40, RectSilkscreen, "Transfo", RectSilkscreen},
                        Cas{100, 80, RectSilkscreen, "TRANSFO", RectSilkscreen},
                        Cas{30, 30, RectBoardEdge, "pont", RectBoardEdge},
                        Cas{20, 60, RectConnectorBase + 10, "Connect", RectConnectorBase}}) {
        Board vide;
        b = vide;
        const int32_t r = Rect(0, 0, c.x2, c.y2, c.kind);
        Ajoute(b, Texte(5, 5, c.texte));
        Aligne();
        EXPECT_EQ(b.TabRect[size_t(r)].kind, c.kindApres) << c.texte;
    }
}

TEST_F(Alignement, TallRectangleTurnsItsTextUpwards)
{
    Rect(0, 0, 20, 60);
    const int32_t t = Ajoute(b, Texte(5, 5, "connect"));  // Lt 119
    Aligne();
    // "connect" has 7 characters × 17 = 119.
    ExpectPose(T(t), 90, 6, 90);  // 10 - r(4.5); fl(60 - 30 + r(59.5))
}

TEST(TypeRectangleNomme, WordRulesAndTheirBounds)
{
    struct Cas {
        const char* texte;
        double w, h;
        int16_t type;
    };
    // Zero means no named kind. The list probes the letter case and the size bounds of each word,
    // for example "Self 10uH" at 31 by 31 against "self" at 30 by 31, and "connecteur" on a 600 by
    // 30 strip.
    for (const Cas c : {Cas{"clock 4MHz", 50, 30, 6}, Cas{"Clock", 50, 50, 0}, Cas{"TrHF", 100, 100, 6},
                        Cas{"trhf", 100, 100, 0}, Cas{"relais", 50, 60, 7}, Cas{"relay", 50, 60, 0},
                        Cas{"Self 10uH", 31, 31, 9}, Cas{"self", 30, 31, 0}, Cas{"fusible", 100, 100, 11},
                        Cas{"Pont", 11, 11, 10}, Cas{"convertisseur", 60, 60, 9},
                        Cas{"connecteur", 600, 30, 0}, Cas{"connect", 60, 60, 8}, Cas{"", 60, 60, 0},
                        Cas{"Transfo", 299, 51, 5}}) {
        EXPECT_EQ(TypeRectangleNomme(c.texte, c.w, c.h), c.type) << c.texte << " " << c.w << "x" << c.h;
    }
}

TEST_F(Alignement, EndsWithTheRedrawOfTheCurrentView)
{
    int redraws2D = 0, redraws3D = 0;
    p.hooks.RetraceCircuit = [&] { ++redraws2D; };
    p.hooks.TraceImage3D = [&] { ++redraws3D; };
    p.tools.TexteAffiche = 0;
    Aligne();
    // In the 2D view the run redraws the board once and sets TexteAffiche to 1. With Vue3D set, it
    // calls only the 3D trace.
    EXPECT_EQ(redraws2D, 1);
    EXPECT_EQ(p.tools.TexteAffiche, 1);
    p.view.Vue3D = -1;
    Aligne();
    EXPECT_EQ(redraws2D, 1);
    EXPECT_EQ(redraws3D, 1);
}

}  // namespace
}  // namespace pelkor
