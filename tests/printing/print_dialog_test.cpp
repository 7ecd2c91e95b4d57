/*
 * Tests drive the print dialog through its named controls and read back the print state it leaves
 * in the fixture's program. Each test gets a dialog built over a 500 by 300 point extents box and
 * activated once before the test body runs. Its printer factory hands back a page-image output of
 * 4960 by 6614 pixels at 600 dpi. Controls are looked up by name and cast to their widget type.
 * mode() presses OK and returns the print mode, so each mode check also commits the scale, origins
 * and pen factor that OK computes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "footprints/dialogs/dialog_controls.h"
#include "print_fixture.h"
#include "printing/print_command.h"
#include "printing/print_dialog.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

class PrintDialog : public PrintFixture {
protected:
    PrintDialog()
    {
        p.viewLinks.XMin = 0;
        p.viewLinks.YMin = 0;
        p.viewLinks.XMax = 500;
        p.viewLinks.YMax = 300;
        // The factory ignores the printer name it is given, so any printer the dialog asks for
        // reports this same page.
        dialog = std::make_unique<Impression>(p.print, p.viewLinks, nullptr, [](const QString&) {
            return std::make_unique<PageImageOutput>(QSize(4960, 6614), 600);  // 210 x 280 mm
        });
        // activate() is what fills the page size and resolution into the print state, as the test
        // of a printer without a page shows, so it must run before any control is read.
        dialog->activate();
    }

    // qobject_cast returns null when the control found under the name is of another widget type.
    QCheckBox* box(const char* name) { return qobject_cast<QCheckBox*>(dialog->control(name)); }
    QRadioButton* option(const char* name) { return qobject_cast<QRadioButton*>(dialog->control(name)); }
    QLineEdit* edit(const char* name) { return qobject_cast<QLineEdit*>(dialog->control(name)); }
    VbScrollBar* bar(const char* name) { return qobject_cast<VbScrollBar*>(dialog->control(name)); }

    // OK stores the mode, so each call also overwrites the origins, scale and pen factor in
    // p.print.
    int mode()
    {
        dialog->okClick();
        return p.print.TypeImpression;
    }

    std::unique_ptr<Impression> dialog;
};

// Mode codes as the controls combine: Circuit with the copper face is 1, adding the component face
// gives 3, and neither face gives 0. Option4 unticks Circuit, and ticking silkscreen then gives
// 15; switching to Option1 gives 17. Option6 unticks silkscreen for 20.
TEST_F(PrintDialog, ModeFollowsTheBoxesAndOptions)
{
    EXPECT_EQ(mode(), 1);  // as built: Circuit with "Face cuivre"
    box("FaceComposants")->click();
    EXPECT_EQ(mode(), 3);
    box("FaceCuivre")->click();
    box("FaceComposants")->click();
    EXPECT_EQ(mode(), 0);
    option("Option4")->click();
    EXPECT_FALSE(box("Circuit")->isChecked());
    box("Serigraph")->click();
    EXPECT_EQ(mode(), 15);
    option("Option1")->click();
    EXPECT_EQ(mode(), 17);
    option("Option6")->click();
    EXPECT_FALSE(box("Serigraph")->isChecked());
    EXPECT_EQ(mode(), 20);
    box("Serigraph")->click();  // no silkscreen over the pseudo-3D page
    EXPECT_EQ(mode(), 10);
    // Circuit turns Option3 off but leaves Option6 usable, and the earlier OK presses have left a
    // result of 1.
    box("Circuit")->click();
    EXPECT_FALSE(option("Option3")->isEnabled());
    EXPECT_TRUE(option("Option6")->isEnabled());
    EXPECT_EQ(p.print.ResultatImpression, 1);
}

// The component list locks out the board controls while ticked. Unticking it frees Circuit and
// Serigraph, but FaceCuivre stays disabled until Circuit itself is ticked again.
TEST_F(PrintDialog, ComponentListAndMirrorInterlocks)
{
    box("ListeComp")->click();
    EXPECT_TRUE(p.print.ListeComposants);
    EXPECT_FALSE(box("Circuit")->isChecked());
    EXPECT_FALSE(box("Circuit")->isEnabled());
    EXPECT_FALSE(box("Serigraph")->isEnabled());
    EXPECT_FALSE(box("FaceCuivre")->isEnabled());
    box("ListeComp")->click();
    EXPECT_TRUE(box("Circuit")->isEnabled());
    EXPECT_TRUE(box("Serigraph")->isEnabled());
    EXPECT_FALSE(box("FaceCuivre")->isEnabled());  // with "Circuit", still unticked
    box("Circuit")->click();
    EXPECT_TRUE(box("FaceCuivre")->isEnabled());

    // Mirror drops the silkscreen but keeps the board itself ticked.
    box("Serigraph")->click();
    box("Mirroir")->click();
    EXPECT_TRUE(p.print.Miroir);
    EXPECT_FALSE(box("Serigraph")->isChecked());
    EXPECT_TRUE(box("Circuit")->isChecked());
}

// Each option button alone gives its own fixed mode. A second showing followed by a click on the
// button already selected must keep it selected with the same mode, and no other option may stay
// checked with it.
TEST_F(PrintDialog, ModeOptionsAreOptionButtons)
{
    struct Case {
        const char* option;
        int mode;
    };
    const Case cases[] = {{"Option3", 4}, {"Option4", 5}, {"Option5", 6},
                          {"Option1", 7}, {"Option2", 8}, {"Option6", 20}};
    for (const Case& c : cases) {
        option(c.option)->click();
        EXPECT_EQ(mode(), c.mode) << c.option;
        // The next showing, and a click on the option already selected.
        dialog->activate();
        option(c.option)->click();
        EXPECT_TRUE(option(c.option)->isChecked()) << c.option;
        EXPECT_EQ(mode(), c.mode) << c.option;
        for (const Case& other : cases) {
            // Comparing addresses skips the case itself, since each array entry has its own
            // address.
            if (&other == &c)
                continue;
            EXPECT_FALSE(option(other.option)->isChecked()) << c.option << " with " << other.option;
        }
    }
    // "Circuit" still clears them all.
    box("Circuit")->click();
    for (const Case& c : cases)
        EXPECT_FALSE(option(c.option)->isChecked()) << c.option;
    EXPECT_EQ(mode(), 0);  // "Image 3D" unticked both faces
}

// Each bar step is 0.05 of scale: 11 steps give 0.55.
TEST_F(PrintDialog, ScaleFromTheBarAndFromTyping)
{
    bar("DefilementH1")->setBarValue(11);
    EXPECT_DOUBLE_EQ(p.print.EchelleImpression, 0.55);
    EXPECT_EQ(edit("Texte1")->text(), " 0.55");
    struct Case {
        const char* typed;
        double scale;
        const char* shown;
    };
    // Typed scales are kept to 0.5 to 4: "6" becomes 4 and "-3" becomes 0.5. Text that yields no
    // number gives 1, and the edit is rewritten with the value used. "1,5" gives 1 yet keeps its
    // text, as does " 2.5".
    for (const Case& c : {Case{"1,5", 1, "1,5"}, Case{"6", 4, "4"}, Case{"", 1, "1"}, Case{"abc", 1, "1"},
                          Case{"0.2", 0.5, "0.5"}, Case{"-3", 0.5, "0.5"}, Case{" 2.5", 2.5, " 2.5"}}) {
        // The change handler is called by hand with the same text the edit now holds.
        edit("Texte1")->setText(c.typed);
        dialog->texte1Change(c.typed);
        EXPECT_DOUBLE_EQ(p.print.EchelleImpression, c.scale) << c.typed;
        EXPECT_EQ(edit("Texte1")->text(), c.shown) << c.typed;
    }
    EXPECT_EQ(bar("DefilementH1")->barValue(), 11);  // typing leaves the bar
}

// Bar 30 gives scale 1.5. OrigineX is 100 − 1.5 × 75 = −12.5, unrounded. HScroll2 at 5 gives a
// track factor of 0.5, so the pen factor is 1440 / 300 = 4.8.
TEST_F(PrintDialog, OkComputesTheOriginsAndThePen)
{
    p.viewLinks.XMin = 75;
    p.viewLinks.YMin = -25;
    bar("HScroll1")->setBarValue(100);
    bar("VScroll1")->setBarValue(-50);
    bar("DefilementH1")->setBarValue(30);
    bar("HScroll2")->setBarValue(5);
    dialog->okClick();
    EXPECT_DOUBLE_EQ(p.print.OrigineX, 100 - 1.5 * 75);
    EXPECT_EQ(p.print.OrigineY, -12);  // -50 + 37.5, halves to even
    EXPECT_DOUBLE_EQ(p.print.FacteurPistes, 0.5);
    EXPECT_DOUBLE_EQ(p.print.FacteurPlume, 1440 / (0.5 * 600));
}

// 100 points of offset show as 254 tenths of a millimetre, and the 500-point box adds 1270 to end
// at 1524. Mirroring on the 210 mm page maps each edge x to 2100 − x: 2100 − 254 = 1846 and 2100 −
// 1524 = 576, so left and right swap.
TEST_F(PrintDialog, PreviewBoxMirrorsAgainstThePageWidth)
{
    PrintState s;
    s.LargeurPageMm = 210;
    s.EchelleImpression = 1;
    s.DecalageH = 100;
    s.Miroir = true;
    ViewLinks e;
    e.XMax = 500;
    const BoiteApercu b = CalculeApercu(s, e);
    EXPECT_DOUBLE_EQ(b.left, 1846);
    EXPECT_DOUBLE_EQ(b.right, 576);

    // The dialog draws it on its page preview.
    EXPECT_EQ(p.print.LargeurPageMm, 210);
    EXPECT_EQ(edit("Texte4")->text(), " 210 mm");
    EXPECT_EQ(edit("Texte3")->text(), " 600 dpi");
    bar("HScroll1")->setBarValue(100);
    const Picture& preview = dialog->apercu();
    // A dotted side of the box crosses rows 2 to 20 of a pixel column.
    auto side = [&](int column) {
        for (int row = 2; row <= 20; ++row)
            if (preview.pixel(column, row) == kBlack)
                return true;
        return false;
    };
    EXPECT_TRUE(side(8));    // 254 tenths at 30 a pixel
    EXPECT_TRUE(side(51));   // 1524
    EXPECT_FALSE(side(19));
    box("Mirroir")->click();
    EXPECT_TRUE(side(62));   // 1846
    EXPECT_TRUE(side(19));   // 576
    EXPECT_FALSE(side(8));
}

// reject() resets the result to 0 even after an earlier OK had set it to 1.
TEST_F(PrintDialog, CloseBoxAndEscapeAreCancel)
{
    dialog->okClick();
    EXPECT_EQ(p.print.ResultatImpression, 1);
    dialog->reject();
    EXPECT_EQ(p.print.ResultatImpression, 0);
}

// A 0 by 0 page at 300 dpi leaves 204 by 280 mm and 600 dpi in the state.
TEST_F(PrintDialog, PrinterWithoutAPageTakesTheDefaults)
{
    Impression empty(p.print, p.viewLinks, nullptr,
                     [](const QString&) { return std::make_unique<PageImageOutput>(QSize(0, 0), 300); });
    empty.activate();
    EXPECT_EQ(p.print.LargeurPageMm, 204);
    EXPECT_EQ(p.print.HauteurPageMm, 280);
    EXPECT_EQ(p.print.ResolutionImprimante, 600);
}

// Option8 sets orientation 2 on the printer and swaps the page width to 280 mm. The second control
// named Option9 sets quality −2 in both the state and the printer.
TEST_F(PrintDialog, OrientationAndQualityReachThePrinter)
{
    option("Option8")->click();
    EXPECT_EQ(dialog->printer().orientation(), 2);
    EXPECT_EQ(p.print.LargeurPageMm, 280);
    qobject_cast<QRadioButton*>(dialog->control("Option9", 2))->click();
    EXPECT_EQ(p.print.QualiteImpression, -2);
    EXPECT_EQ(dialog->printer().printQuality(), -2);
}

// The board file's extension becomes .pdf in the same folder, and an empty board path gives
// Circuit1.pdf in the current folder.
TEST(PdfPath, BesideTheBoardUnderItsName)
{
    EXPECT_EQ(CheminPdf("/boards/amp.Ci"), std::filesystem::path("/boards/amp.pdf"));
    EXPECT_EQ(CheminPdf(""), std::filesystem::path("Circuit1.pdf"));
}

}  // namespace
