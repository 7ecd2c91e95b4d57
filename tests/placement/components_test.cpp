/*
 * Places two-lead parts, radial parts, ICs, transistors and sub-D connectors with a click, then
 * checks the pads and part records written to the board. Each placement appends to a table indexed
 * from 1 whose count starts at 1, so one part gives a count of 2. Sizes come from p.placement
 * options such as TailleComp, TypeCompR and OptionLargDil, and the orientation comes from
 * p.tools.Orientation.
 */
#include "placement/components.h"
#include "placement/tool_codes.h"
#include "placement_fixture.h"

namespace pelkor::test {
namespace {

namespace T = CodesOutils;

using Components = PlacementTest;

// Collects round pad centres from slot 1 to NbPastRondes - 1, the used part of the table.
std::vector<std::pair<int32_t, int32_t>> RoundPads(const Board& b)
{
    std::vector<std::pair<int32_t, int32_t>> pads;
    for (int32_t i = 1; i < b.NbPastRondes; ++i)
        pads.emplace_back(b.TabPastRondes[size_t(i)].x, b.TabPastRondes[size_t(i)].y);
    return pads;
}

// With TailleComp 0 the two pads sit 45 apart. For the default orientation the second pad is to
// the right of (100, 50); once OrientUp is set it is above (0, 0), because up lowers y.
TEST_F(Components, ResistorPadsFollowTheOrientation)
{
    Outil(T::Resistance);
    p.placement.TailleComp = 0;
    Click(100, 50);
    p.tools.Orientation = OrientUp;
    Click(0, 0);
    EXPECT_EQ(RoundPads(b),
              (std::vector<std::pair<int32_t, int32_t>>{{100, 50}, {145, 50}, {0, 0}, {0, -45}}));
    // Two parts make NbComp 3. The first keeps OrientRight because the orientation changed only
    // after it was placed.
    ASSERT_EQ(b.NbComp, 3);
    const TwoLeadPart& r = b.TabComp[1];
    EXPECT_EQ(r.bodyLength, 40);
    EXPECT_EQ(r.bodyWidth, 5);
    EXPECT_EQ(r.leadLength, 5);
    EXPECT_EQ(r.orientation, OrientRight);
    EXPECT_EQ(b.TabComp[2].orientation, OrientUp);
    EXPECT_EQ(b.TabPastRondes[1].radius, 4);  // DiamPastComp
}

TEST_F(Components, TwoLeadSizesTable)
{
    struct Case {
        int outil;
        int16_t taille;
        int32_t ecart;
        int16_t fils;
        bool carre;
    };
    // Each row gives the tool, the size index, the x of the second pad, the lead length and
    // whether the pads are square.
    const Case cases[] = {
        {T::Diode, 1, 25, 5, false},
        {T::ChimiqueRadial, 4, 20, 0, false},
        {T::Resistance, 6, 12, 0, true},  // 1206: square pads of half side 1, no hole
    };
    for (const Case& c : cases) {
        // Copying in a fresh Board resets every count to 1, so each case's part lands in slot 1
        // and its second pad in slot 2.
        Board fresh;
        b = fresh;
        Outil(c.outil);
        p.placement.TailleComp = c.taille;
        Click(0, 0);
        ASSERT_EQ(b.NbComp, 2) << c.taille;
        EXPECT_EQ(b.TabComp[1].leadLength, c.fils);
        EXPECT_EQ(b.TabComp[1].sizeIndex, c.taille);
        if (c.carre) {
            ASSERT_EQ(b.NbPastCarrees, 3);
            EXPECT_EQ(b.NbPastRondes, 1);
            EXPECT_EQ(b.TabPastCarrees[1].halfSide, 1);
            EXPECT_EQ(b.TabPastCarrees[2].x, c.ecart);
            // A white pixel here would mean a drill hole was drawn at the second pad.
            EXPECT_NE(image1.point(c.ecart, 0), kWhite);  // no drill hole
        } else {
            ASSERT_EQ(b.NbPastRondes, 3);
            EXPECT_EQ(b.TabPastRondes[2].x, c.ecart);
        }
    }
}

// Facing left, the capacitor's spacing of 20 is subtracted, giving x -20. The crystal facing down
// from (50, 0) puts its second pad, slot 4, at y 20.
TEST_F(Components, CapacitorAndCrystal)
{
    Outil(T::Condensateur);
    p.placement.TypeCompR = 1;
    p.tools.Orientation = OrientLeft;
    Click(0, 0);
    EXPECT_EQ(RoundPads(b), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {-20, 0}}));
    ASSERT_EQ(b.NbCompR, 2);
    EXPECT_EQ(b.TabCompR[1].leadSpacing, 20);
    EXPECT_EQ(b.TabCompR[1].bodyDiameter, 7);
    EXPECT_EQ(b.TabCompR[1].variant, 1);
    Outil(T::Quartz);
    p.placement.TypeCompR = 2;
    p.tools.Orientation = OrientDown;
    Click(50, 0);
    EXPECT_EQ(b.TabPastRondes[4].y, 20);
    EXPECT_EQ(b.TabCompR[2].variant, 2);
}

// A resistor with body width 0 and a capacitor with spacing 0 are both refused, and neither leaves
// a pad behind.
TEST_F(Components, PartWithoutBodyLeavesNoOrphanPad)
{
    p.parts.LargComp[0] = 0;
    Outil(T::Resistance);
    Click(0, 0);
    p.tools.EcartCompR = 0;
    Outil(T::Condensateur);
    Click(50, 0);
    EXPECT_EQ(b.NbPastRondes, 1);
    EXPECT_EQ(b.NbComp, 1);
    EXPECT_EQ(b.NbCompR, 1);
}

TEST_F(Components, IntegratedCircuits)
{
    Outil(T::CircuitIntegre);
    p.placement.OptionLargDil = 3;  // 15.24 mm
    Click(10, 10);
    ASSERT_EQ(b.NbDip, 2);
    const IcPart& dil = b.TabDip[1];
    EXPECT_EQ(dil.pins, 8);
    EXPECT_EQ(dil.rowSpacing, 60);
    EXPECT_EQ(dil.smd, 0);
    EXPECT_EQ(dil.function, 0);
    EXPECT_EQ(dil.orientation, OrientRight);

    // 44 pins is more than 43, so this part is a PLCC and keeps the side of 60.
    p.tools.NbBroches = 44;
    Click(50, 50);
    ASSERT_EQ(b.NbDip, 3);
    EXPECT_EQ(b.TabDip[2].rowSpacing, 60);  // PLCC side
    EXPECT_EQ(b.TabDip[2].pins, 44);

    // 43 pins is not a PLCC, so function 2 and width option 0 both apply, giving smd -1 and 20
    // between rows.
    p.tools.NbBroches = 43;
    p.placement.OptionFonctionDil = 2;
    p.placement.OptionLargDil = 0;
    Click(-50, 50);
    EXPECT_EQ(b.TabDip[3].function, 2);
    EXPECT_EQ(b.TabDip[3].smd, -1);
    EXPECT_EQ(b.TabDip[3].rowSpacing, 20);

    // Zero pins does not stop the placement: NbDip still grows to 4.
    p.tools.NbBroches = 0;
    Click(0, -50);
    EXPECT_EQ(b.NbDip, 4);
}

TEST_F(Components, MoreThanFortyThreePinsMakeAPlccWhateverIsTicked)
{
    // The redraw shows every IC of more than 43 pins as a PLCC socket, so the
    // placement ignores the SIL and width options for it and keeps its side.
    Outil(T::CircuitIntegre);
    p.tools.NbBroches = 52;
    p.placement.OptionFonctionDil = 2;  // SIL
    p.placement.OptionLargDil = 0;      // 5.08 mm SMD
    Click(0, 0);
    ASSERT_EQ(b.NbDip, 2);
    const IcPart& plcc = b.TabDip[1];
    // 52 pins gives a side of 70 where 44 pins gave 60, so the side follows the pin count and not
    // OptionLargDil.
    EXPECT_EQ(plcc.rowSpacing, 70);
    EXPECT_EQ(plcc.function, 0);
    EXPECT_EQ(plcc.smd, 0);
}

// The transistor's kind and face come from p.tools. The sub-D takes its pin count from
// NbBrochesSubD and is stored at the click point with pad radius 4.
TEST_F(Components, DiscretePartsAndSubDAreAlwaysAppended)
{
    Outil(T::Transistor);
    p.tools.TypeComposant = 7;
    p.tools.Face = 1;
    Click(20, 20);
    ASSERT_EQ(b.NbTrans, 2);
    EXPECT_EQ(b.TabTrans[1].kind, 7);
    EXPECT_EQ(b.TabTrans[1].face, 1);
    EXPECT_EQ(b.TabTrans[1].orientation, OrientRight);
    Outil(T::SubD);
    p.tools.NbBrochesSubD = 15;
    Click(-40, 0);
    ASSERT_EQ(b.NbSubD, 2);
    EXPECT_EQ(b.TabSubD[1].pins, 15);
    EXPECT_EQ(b.TabSubD[1].padRadius, 4);
    EXPECT_EQ(b.TabSubD[1].x, -40);
}

// Left and right move x by the spacing; up subtracts it from y and down adds it. So (100, 50) with
// 45 gives 55, 5, 145 and 95.
TEST(SecondPad, ByOrientation)
{
    EXPECT_EQ(SecondePastille(100, 50, OrientLeft, 45).x, 55);
    EXPECT_EQ(SecondePastille(100, 50, OrientUp, 45).y, 5);
    EXPECT_EQ(SecondePastille(100, 50, OrientRight, 45).x, 145);
    EXPECT_EQ(SecondePastille(100, 50, OrientDown, 45).y, 95);
}

}  // namespace
}  // namespace pelkor::test
