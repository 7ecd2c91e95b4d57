/*
 * Tests ValideEdition, which writes the values of the edit in progress back into the board record
 * and returns whether it wrote them. Edite sets the kind and index of the edited object directly,
 * so no click is needed; each test then fills the edit fields and checks both the returned flag
 * and the record. The cases cover rounding and range limits, segments and boxes that need an
 * extent, 16-bit coordinate limits, parts whose pads follow, texts, D-sub connectors and polygons.
 */
#include "edit_fixture.h"

#include "editing/write_back.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class WriteBackTest : public EditTest {
protected:
    void Edite(int16_t kind, int32_t index)
    {
        p.viewLinks.TypeEdition = kind;
        p.viewLinks.IndexEdition = index;
    }
};

TEST_F(WriteBackTest, PadSizeIsRoundedHalfToEvenAndASizeBelowOneRefused)
{
    Pastille(0, 0, 3);
    Edite(K::PastilleRonde, 1);
    p.viewLinks.XEdition = 20;
    p.viewLinks.YEdition = 30;
    const struct {
        float taille;
        bool ecrit;
        int16_t rayon;
    } cas[] = {{0.6f, false, 3}, {2.5f, true, 2}, {3.5f, true, 4}, {40000, false, 4}};
    for (const auto& c : cas) {
        p.edit.TailleEdition = c.taille;
        EXPECT_EQ(ValideEdition(b, p), c.ecrit) << c.taille;
        EXPECT_EQ(b.TabPastRondes[1].radius, c.rayon) << c.taille;
    }
    // The position is taken from XEdition and YEdition by the accepted cases.
    EXPECT_EQ(b.TabPastRondes[1].x, 20);
    EXPECT_EQ(b.TabPastRondes[1].y, 30);
}

TEST_F(WriteBackTest, SegmentsAndBoxesNeedAnExtent)
{
    Piste(0, 0, 10, 0);
    AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{0, 0, 10, 10, 0});
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 10, 10, 39, RectSilkscreen, 1});
    p.tools.Face = 0;

    Edite(K::Piste, 1);
    // A frame of zero length gives no track, so nothing is written.
    p.viewLinks.CadreEdition = {5, 5, 5, 5};
    EXPECT_FALSE(ValideEdition(b, p));
    p.viewLinks.CadreEdition = {40, 5, 0, 5};
    EXPECT_TRUE(ValideEdition(b, p));
    // A track's ends are not sorted: x1 stays 40 although it is greater than x2.
    EXPECT_EQ(b.TabPistes[1].x1, 40);  // ends as dragged

    Edite(K::SurfaceRect, 1);
    p.viewLinks.CadreEdition = {40, 20, 0, 20};
    // A copper rectangle with zero height is refused, yet its frame is still put in order first.
    EXPECT_FALSE(ValideEdition(b, p));
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x1, 0);  // sorted all the same

    Edite(K::Rectangle, 1);
    p.viewLinks.CadreEdition = {40, 30, 0, 10};
    p.edit.OrientationEdit = OrientUp;
    EXPECT_TRUE(ValideEdition(b, p));
    const Rectangle& r = b.TabRect[1];
    // A silkscreen rectangle's corners are sorted, its face comes from tools.Face and its
    // orientation from OrientationEdit.
    EXPECT_EQ((std::array<int32_t, 4>{r.x1, r.y1, r.x2, r.y2}), (std::array<int32_t, 4>{0, 10, 40, 30}));
    EXPECT_EQ(r.face, 0);
    EXPECT_EQ(r.orientation, OrientUp);
}

TEST_F(WriteBackTest, ConnectionEndsBeyondSixteenBitsAreRefused)
{
    Liaison(0, 0, 10, 10);
    Edite(K::Liaison, 1);
    // 40000 does not fit in 16 bits, so the whole write is refused and x2 keeps 10.
    p.viewLinks.CadreEdition = {0, 0, 40000, 10};
    EXPECT_FALSE(ValideEdition(b, p));
    EXPECT_EQ(b.TabLiaisons[1].x2, 10);
    // The 16-bit limits 32767 and -32768 are themselves accepted.
    p.viewLinks.CadreEdition = {0, 0, 32767, -32768};
    EXPECT_TRUE(ValideEdition(b, p));
    EXPECT_EQ(b.TabLiaisons[1].y2, -32768);
}

TEST_F(WriteBackTest, PartsKeepTheirPadsOnTheirPins)
{
    Resistance(0, 0, OrientRight);
    Pastille(0, 0, 3);
    Pastille(45, 0, 3);
    Edite(K::Composant, 1);
    // PastRondeComp1 and PastRondeComp2 name the part's two pads, which are moved along with it.
    p.edit.PastRondeComp1 = 1;
    p.edit.PastRondeComp2 = 2;
    p.viewLinks.XEdition = 10;
    p.viewLinks.YEdition = 20;
    p.edit.LongueurEdition = 40;
    p.edit.LargeurCompEdition = 5;
    p.edit.OrientationEdit = OrientDown;
    EXPECT_TRUE(ValideEdition(b, p));
    EXPECT_EQ(b.TabComp[1].orientation, OrientDown);
    EXPECT_EQ(b.TabPastRondes[1].x, 10);
    // Turned down, the second pad lies below the first, at y 65.
    EXPECT_EQ(b.TabPastRondes[2].y, 65);
    // A part of zero length is refused.
    p.edit.LongueurEdition = 0;
    EXPECT_FALSE(ValideEdition(b, p));
}

TEST_F(WriteBackTest, TextKeepsItsOwnStyleAndAnEmptyTextIsNotWritten)
{
    BoardText t;
    t.text = "R1";
    t.bold = -1;
    t.font = "Arial";
    AppendRecord(b.TabTextes, b.NbTextes, t);
    Edite(K::Texte, 1);
    p.viewLinks.CadreEdition = {30, 40, 0, 0};
    p.viewLinks.TexteSaisi = "";
    EXPECT_FALSE(ValideEdition(b, p));
    p.viewLinks.TexteSaisi = "R2";
    p.viewLinks.GrasImageTexte = -1;
    // The text keeps its own bold of -1 rather than the tool's 0.
    p.tools.GrasTexte = 0;  // the text tool's own setting
    p.tools.TailleTexte = 8;
    EXPECT_TRUE(ValideEdition(b, p));
    EXPECT_EQ(b.TabTextes[1].text, "R2");
    EXPECT_EQ(b.TabTextes[1].bold, -1);
    EXPECT_EQ(b.TabTextes[1].x, 30);
}

TEST_F(WriteBackTest, DsubTakesTheToolsPadRadiusAndPolygonsAreAlwaysWritten)
{
    SubDConnector s;
    s.pins = 9;
    s.padRadius = 6;
    AppendRecord(b.TabSubD, b.NbSubD, s);
    Edite(K::SubD, 1);
    p.edit.NbBrochesCadre = 15;
    p.tools.RayonSubD = 4;
    EXPECT_TRUE(ValideEdition(b, p));
    // The connector's pad radius comes from the tool (4), not from its own 6, and its pin count
    // from NbBrochesCadre.
    EXPECT_EQ(b.TabSubD[1].padRadius, 4);
    EXPECT_EQ(b.TabSubD[1].pins, 15);

    AppendRecord(b.TabPolygones, b.NbPolygones, Polygon{});
    Edite(K::Polygone, 1);
    p.tools.NbPoints = 3;
    p.placement.PolyX = {0, 1, 2};
    p.placement.PolyY = {0, 3, 4};
    // A polygon is written from the first NbPoints entries of PolyX and PolyY.
    EXPECT_TRUE(ValideEdition(b, p));
    EXPECT_EQ(b.TabPolygones[1].count, 3);
    EXPECT_EQ(b.TabPolygones[1].points[2].y, 4);
}

}  // namespace
}  // namespace pelkor::test
