// Pad sizes, track widths and fonts of a zone, and the zoom on a zone.
#include <gtest/gtest.h>

#include "document/board.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"
#include "zone/zone_sizes.h"
#include "zone/zone_zoom.h"

namespace pelkor {
namespace {

// Fills a size dialog the way its hook leaves it: option picks the rule, HScroll2 is the step and
// HScroll1 the single new size, 10 unless given.
TailleZoneDialogue Dialogue(int16_t option, int pas, int nouvelle = 10)
{
    TailleZoneDialogue d;
    d.option = option;
    d.HScroll2 = pas;
    d.HScroll1 = nouvelle;
    return d;
}

TEST(ZonePastillesTest, ProposesTwiceTheLargestPadInside)
{
    Board b;
    AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{.x = 0, .y = 0, .halfSide = 4, .face = 1});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 100, .y = 50, .radius = 6, .face = 3});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 101, .y = 50, .radius = 9});
    // The square pad at (0, 0) and the round pad at (100, 50) lie on the border and count,
    // whatever their face; radius 9 at x = 101 is outside, so 6 is the largest.
    EXPECT_EQ(PlusGrandePastille(b, {0, 0, 100, 100}), 6);
    // A zone with no pad in it yields 1 rather than 0.
    EXPECT_EQ(PlusGrandePastille(b, {500, 500, 600, 600}), 1);

    Program p;
    int proposee = 0;
    // Records the size the dialog is opened with, then answers Annuler.
    p.zone.hooks.MontrePastiZone = [&](TailleZoneDialogue& d) {
        proposee = d.HScroll1;
        d.annule = 1;
    };
    p.zone.RectZone = {0, 0, 100, 100};
    p.app.ZoneDefinie = -1;
    ZonePastilles(b, p);
    // Twice the largest size found, 6.
    EXPECT_EQ(proposee, 12);
    EXPECT_EQ(p.zone.AnnulPastillesZone, 1);
    EXPECT_EQ(b.TabPastRondes[1].radius, 6);  // Annuler changes nothing
    EXPECT_EQ(p.app.ZoneDefinie, 0);          // but consumes the zone

    // A size beyond the slider is proposed at its end.
    b.TabPastRondes[1].radius = 80;
    ZonePastilles(b, p);
    EXPECT_EQ(proposee, TailleZoneDialogue::kNouvelleMax);
}

TEST(ZonePastillesTest, StepsAndSingleSize)
{
    struct Cas {
        TailleZoneDialogue d;
        int16_t petite, grande;
    };
    using D = TailleZoneDialogue;
    // Radius 3 and half side 5 go through each rule. A decrease that would reach 0 (3 - 3) leaves
    // the size as it was. A single size is halved with halves going to the even neighbour (9 to 4,
    // 11 to 6, 5 to 2) and is raised to at least 1.
    const Cas cas[] = {
        {Dialogue(D::Augmentation, 2), 5, 7},
        {Dialogue(D::Diminution, 2), 1, 3},
        {Dialogue(D::Diminution, 3), 3, 2},
        {Dialogue(D::TailleUnique, 1, 9), 4, 4},
        {Dialogue(D::TailleUnique, 1, 11), 6, 6},
        {Dialogue(D::TailleUnique, 1, 10), 5, 5},
        {Dialogue(D::TailleUnique, 1, 5), 2, 2},
        {Dialogue(D::TailleUnique, 1, 1), 1, 1},  // never radius 0
    };
    for (const Cas& c : cas) {
        Board b;
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 10, .y = 10, .radius = 3});
        AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{.x = 10, .y = 10, .halfSide = 5});
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 200, .y = 10, .radius = 3});
        AppliqueTaillePastilles(b, {0, 0, 100, 100}, c.d);
        EXPECT_EQ(b.TabPastRondes[1].radius, c.petite) << c.d.option << " " << c.d.HScroll2 << " " << c.d.HScroll1;
        EXPECT_EQ(b.TabPastCarrees[1].halfSide, c.grande) << c.d.option << " " << c.d.HScroll2;
        // The pad at x = 200 lies outside the zone and keeps radius 3 under every rule.
        EXPECT_EQ(b.TabPastRondes[2].radius, 3);
    }
    // An increase stops at the 16-bit limit: 32766 + 20 gives 32767.
    EXPECT_EQ(NouvelleTaille(32766, Dialogue(TailleZoneDialogue::Augmentation, 20), 1), 32767);
}

TEST(ZonePistesTest, TracksWithAnEndInside)
{
    Board b;
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 500, .y1 = 0, .x2 = 50, .y2 = 50, .width = 2});
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 50, .y1 = 50, .x2 = 500, .y2 = 0, .width = 8, .face = 1});
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = -50, .y1 = 50, .x2 = 500, .y2 = 50, .width = 20});
    Program p;
    p.zone.RectZone = {0, 0, 100, 100};
    int proposee = 0;
    p.zone.hooks.MontrePistiZone = [&](TailleZoneDialogue& d) {
        proposee = d.HScroll1;
        d.option = TailleZoneDialogue::TailleUnique;
        d.HScroll1 = 12;
    };
    ZonePistes(b, p);
    // 8 is the widest track with an end inside, on either face. It is proposed as it is, not
    // doubled as pad sizes are.
    EXPECT_EQ(proposee, 8);
    EXPECT_EQ(p.zone.LargPisteZone, 12);
    EXPECT_EQ(b.TabPistes[1].width, 12);
    EXPECT_EQ(b.TabPistes[2].width, 12);
    EXPECT_EQ(b.TabPistes[3].width, 20);  // crosses the zone, no end inside
}

TEST(ZonePistesTest, MillimetreTexts)
{
    // Each unit is 0.254 mm, so 10 gives 2.54 and 12 gives 3.048. MillimetresPas with true counts
    // the step twice (1 gives 0.508) and with false once (3 gives 0.762). The last argument is the
    // decimal separator.
    EXPECT_EQ(TexteMillimetres(MillimetresNouvelleTaille(10)), "2.54mm");
    EXPECT_EQ(TexteMillimetres(MillimetresPas(true, 1)), "0.508mm");
    EXPECT_EQ(TexteMillimetres(MillimetresPas(false, 3), ','), "0,762mm");
    EXPECT_EQ(TexteMillimetres(MillimetresNouvelleTaille(12)), "3.048mm");
}

TEST(ZonePoliceTest, OKGivesTheFontToTheTextsInsideAndCancelNone)
{
    Board b;
    AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = 100, .y = 0, .size = 6, .angle = 90, .font = "Arial"});
    AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = 101, .y = 0, .size = 6, .font = "Arial"});
    Program p;
    p.zone.RectZone = {0, 0, 100, 100};
    bool ok = false;
    p.text.hooks.MontreDialoguePolice = [&](PoliceDialogue& d) {
        // The hook fills the dialog in both runs; only its return value, ok, decides between OK
        // and Annuler.
        d = PoliceDialogue{"Courier New", 12, true, false};
        return ok;
    };
    int retraces2D = 0, retraces3D = 0;
    p.hooks.RetraceCircuit = [&] { ++retraces2D; };
    p.hooks.TraceImage3D = [&] { ++retraces3D; };
    p.app.ZoneDefinie = -1;
    // With ok false no text changes, yet the zone is released and the 2D board is redrawn once.
    ZonePolice(b, p);
    EXPECT_EQ(b.TabTextes[1].font, "Arial");
    EXPECT_EQ(p.app.ZoneDefinie, 0);
    EXPECT_EQ(retraces2D, 1);

    ok = true;
    // With Vue3D at -1 the OK path also redraws the 3D picture once.
    p.view.Vue3D = -1;
    ZonePolice(b, p);
    const BoardText& t = b.TabTextes[1];
    EXPECT_EQ(t.font, "Courier New");
    EXPECT_FLOAT_EQ(t.size, 12);
    // Bold true is stored as -1 and italic false as 0. The angle 90 is not touched, and the text
    // at x = 101 stays outside the zone.
    EXPECT_EQ(t.bold, -1);
    EXPECT_EQ(t.italic, 0);
    EXPECT_EQ(t.angle, 90);
    EXPECT_EQ(b.TabTextes[2].font, "Arial");
    EXPECT_EQ(retraces3D, 1);
    // The font chosen stays in the shared dialog for the text tool.
    EXPECT_EQ(p.text.Dialogue1.FontName, "Courier New");

    // An empty name and a size of 0 leave those of the texts.
    AppliquePoliceZone(b, p.zone.RectZone, PoliceDialogue{"", 0, false, true});
    EXPECT_EQ(t.font, "Courier New");
    EXPECT_FLOAT_EQ(t.size, 12);
    // Bold and italic are still applied, so they flip to 0 and -1.
    EXPECT_EQ(t.bold, 0);
    EXPECT_EQ(t.italic, -1);
}

TEST(ZoomSurZoneTest, ZoomAndOffsetRules)
{
    // The zoom is picture width over zone width, kept within 1 to 5. So 800 / 200 = 4, 640 / 100 =
    // 6.4 is held at 5, 800 / 1200 is held at 1, and a zone of zero width takes 5.
    EXPECT_EQ(ZoomPourLargeur(800, 200), 4);
    EXPECT_EQ(ZoomPourLargeur(800, 0), 5);
    EXPECT_EQ(ZoomPourLargeur(640, 100), 5);
    EXPECT_EQ(ZoomPourLargeur(800, 1200), 1);
    struct Cas {
        int64_t centre;
        int pas;
        int64_t decalage;
    };
    // Each case gives the centre negated and rounded to a multiple of 10, with halves going to the
    // even multiple: 41 gives -40, 25 gives -20, 35 gives -40 and -17 gives 20.
    for (const Cas& c : {Cas{41, 1, -40}, Cas{12, 5, -10}, Cas{25, 1, -20}, Cas{35, 1, -40}, Cas{0, 10, 0},
                         Cas{-17, 10, 20}})
        EXPECT_EQ(DecalageSurGrille(c.centre, c.pas), c.decalage) << c.centre << " / " << c.pas;
}

class ZoomSurZoneTest2 : public ::testing::Test {
protected:
    // The GUI application is set up once, before any fixture of the suite builds its Picture.
    static void SetUpTestSuite() { ensureGuiApplication(); }
    // An 800 by 600 picture; its width of 800 is what the zoom is worked out from.
    ZoomSurZoneTest2() : image1(800, 600)
    {
        SetStartupDefaults(p);
        p.view.Zoom = 1;
    }
    Board b;
    Program p;
    Picture image1;
};

TEST_F(ZoomSurZoneTest2, CentresTheZoneAndFillsTheWidth)
{
    p.view.PasGrille = 1;
    // Width 37 gives 800 / 37, about 21.6, held at zoom 5. The centre (41.5, 20) rounds to the
    // offset (-40, -20).
    p.zone.RectZone = {23, 10, 60, 30};
    AppendRecord(b.TabPastMasse, b.NbPastMasse, GroundPad{.x = 39, .y = 0});
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 1000, .y1 = 1000, .x2 = 0, .y2 = 0});
    p.app.ZoneDefinie = -1;
    ZoomSurZone(b, p, image1);
    // The offset moves every record, inside the zone or not: the ground pad goes from 39 to -1,
    // and the connection from 1000 to 960 and from 0 to -20.
    EXPECT_EQ(b.TabPastMasse[1].x, -1);
    EXPECT_FALSE(b.TabPastMasse[1].deleted);
    EXPECT_EQ(b.TabLiaisons[1].x1, 960);
    EXPECT_EQ(b.TabLiaisons[1].y2, -20);
    EXPECT_EQ(p.view.Zoom, 5);
    // Text1 shows the new zoom.
    EXPECT_EQ(p.app.Text1, "5");
    EXPECT_EQ(p.app.ZoneDefinie, 0);
}

TEST_F(ZoomSurZoneTest2, ScaleOfTheZoomedPicture)
{
    p.view.PasGrille = 10;
    p.zone.RectZone = {-100, -40, 100, 40};
    ZoomSurZone(b, p, image1);
    // Zone width 200 gives zoom 4, so the picture spans 800 / 4 by 600 / 4 units, from x -100 and
    // y -80. The font grows with the zoom.
    EXPECT_EQ(p.view.Zoom, 4);
    EXPECT_DOUBLE_EQ(image1.scaleWidth(), 200);
    EXPECT_DOUBLE_EQ(image1.scaleHeight(), 150);
    EXPECT_DOUBLE_EQ(image1.scaleLeft(), -100);
    EXPECT_DOUBLE_EQ(image1.scaleTop(), -80);
    EXPECT_DOUBLE_EQ(image1.font().size, 4 * p.tools.TailleTexte);
}

TEST_F(ZoomSurZoneTest2, AMoveThatWouldWrapAConnectionIsRefused)
{
    p.view.PasGrille = 10;
    p.zone.RectZone = {-30000, 0, -29000, 0};
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 10000, .y1 = 0});
    ZoomSurZone(b, p, image1);
    // The centre -29500 would shift x1 from 10000 to 39500, past 32767, so neither the board nor
    // the zoom changes.
    EXPECT_EQ(b.TabLiaisons[1].x1, 10000);
    EXPECT_EQ(p.view.Zoom, 1);
}

}  // namespace
}  // namespace pelkor
