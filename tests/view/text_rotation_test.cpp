/*
 * Drives TraceTexteRotation on a recording surface and on a picture, and checks the font it
 * selects. The cell height follows from the size, and the angle goes into the escapement in tenths
 * of a degree; an angle of 0 is written back as 360 through the reference. The tests also check
 * the bold and italic flags, the output position, and the inputs for which nothing is drawn.
 */
#include <gtest/gtest.h>

#include "platform/display_list.h"
#include "platform/picture.h"
#include "view/text_rotation.h"

namespace pelkor {
namespace {

// Scans the recorded operations from the end, so each check on a shared surface sees the text of
// the latest call.
const DrawOp* LastText(const RecordingSurface& s)
{
    for (auto it = s.ops().rbegin(); it != s.ops().rend(); ++it)
        if (it->kind == DrawOp::Kind::TextOut)
            return &*it;
    return nullptr;
}

TEST(TraceTexteRotation, CellHeightIs144PercentOfTheSizeRoundedHalfEven)
{
    struct Case {
        double size;
        int height;
    } cases[] = {{4, 6}, {8, 12}, {12.5 / 1.44, 12}, {13.5 / 1.44, 14}};
    for (const Case& c : cases) {
        RecordingSurface s;
        int16_t angle = 0;
        TraceTexteRotation(s, "12", angle, "Arial", c.size, 0, 0, 0, 0, 0, 10, 20);
        const DrawOp* op = LastText(s);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->font.height, c.height) << c.size;
    }
}

TEST(TraceTexteRotation, AngleZeroBecomes360AndFlagsNeedMinusOne)
{
    RecordingSurface s;
    int16_t angle = 0;
    // Flags passed as 1 leave the text normal and unslanted, with weight 0.
    TraceTexteRotation(s, "A", angle, "Arial", 10, 0, 1, 1, 0, 0, 3, 4);
    EXPECT_EQ(angle, 360);
    const DrawOp* op = LastText(s);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->font.escapement, 3600);
    EXPECT_EQ(op->font.weight, 0);
    EXPECT_FALSE(op->font.italic);
    EXPECT_EQ(op->px, 3);
    EXPECT_EQ(op->py, 4);

    int16_t turned = 90;
    // Flags passed as -1 give weight 600 and italic, and a nonzero angle such as 90 is kept as it
    // is.
    TraceTexteRotation(s, "A", turned, "Arial", 10, 0, -1, -1, 0, 0, 3, 4);
    EXPECT_EQ(turned, 90);
    EXPECT_EQ(LastText(s)->font.escapement, 900);
    EXPECT_EQ(LastText(s)->font.weight, 600);
    EXPECT_TRUE(LastText(s)->font.italic);
}

TEST(TraceTexteRotation, EmptyTextAndOversizedFontsDrawNothing)
{
    RecordingSurface s;
    const FontSpec before = s.font();
    int16_t angle = 0;
    TraceTexteRotation(s, "", angle, "Arial", 10, 0, 0, 0, 0, 0, 0, 0);
    TraceTexteRotation(s, "big", angle, "Arial", 40000, 0, 0, 0, 0, 0, 0, 0);  // cell > 32767
    int16_t odd = 4000;                                                        // escapement > 32767
    TraceTexteRotation(s, "odd", odd, "Arial", 10, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(s.count(DrawOp::Kind::TextOut), 0u);
    // After the refused calls the surface still has its original font name.
    EXPECT_EQ(s.font().name, before.name);
}

TEST(TraceTexteRotation, WritesWhiteOnTheBlackTextPicture)
{
    // The text picture starts black with a white pen, as the fixture prepares its hidden text
    // picture; drawing "88" must turn more than ten pixels white.
    Picture image3(60, 30, kBlack);
    image3.setForeColor(kWhite);
    int16_t angle = 0;
    TraceTexteRotation(image3, "88", angle, "Arial", 20, 0, 0, 0, 0, 0, 0, 0);
    int white = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            white += image3.pixel(x, y) == kWhite;
    EXPECT_GT(white, 10);
}

}  // namespace
}  // namespace pelkor
