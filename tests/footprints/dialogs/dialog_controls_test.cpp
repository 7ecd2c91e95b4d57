/*
 * Tests the event rules of VbScrollBar and VbOptionArray. Events records each value passed to
 * onChange and onScroll, and watch hooks a bar to both. The tests check when a change or scroll
 * event fires and when it does not: for arrows, keys, program sets, silent sets and thumb drags,
 * on normal and reversed bars, and for option clicks and selections.
 */
#include "footprints/dialogs/dialog_controls.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

#include <vector>

#include "dialog_test_support.h"

namespace pelkor::test {
namespace {

struct Events {
    std::vector<int> changes;
    std::vector<int> scrolls;
};

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    void watch(VbScrollBar& bar)
    {
        bar.onChange = [this](int v) { seen.changes.push_back(v); };
        bar.onScroll = [this](int v) { seen.scrolls.push_back(v); };
    }
    Events seen;
};

TEST_F(ScrollBarTest, ReversedRangeShowsItsMinimumAtTheTopAndStepsDownTowardsItsMaximum)
{
    // A first bound above the second makes a reversed range: bar value 50 shows at Qt's minimum,
    // the top.
    VbScrollBar bar(Qt::Vertical, 50, 1, 50);
    watch(bar);
    EXPECT_EQ(bar.barValue(), 50);
    EXPECT_EQ(bar.value(), bar.minimum());  // the thumb sits at the top

    bar.clickArrow(true);  // the lower arrow
    EXPECT_EQ(bar.barValue(), 49);
    bar.clickArrow(false);
    bar.clickArrow(false);  // already at the top: nothing
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&bar, &down);
    // The lower arrow gives 49, the upper arrow 50, a second upper arrow nothing, and the Down key
    // 49 again.
    EXPECT_EQ(seen.changes, (std::vector<int>{49, 50, 49}));

    bar.setBarValue(1);
    EXPECT_EQ(bar.value(), bar.maximum());  // the bottom
    // An out-of-range set is ignored rather than clamped here, so the only new event is the 1.
    bar.setBarValue(-7);                    // below the range: stays at 1, no event
    EXPECT_EQ(seen.changes, (std::vector<int>{49, 50, 49, 1}));
}

TEST_F(ScrollBarTest, ChangeRunsForArrowsKeysAndProgramSetsButNotForTheSameValue)
{
    VbScrollBar bar(Qt::Horizontal, 1, 100, 4);
    watch(bar);
    bar.setSmallChange(1);
    bar.clickArrow(true);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&bar, &right);
    bar.setBarValue(6);  // already there
    bar.setBarValue(250);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(&bar, &home);
    // The right arrow gives 5, Right 6, setting 6 again nothing, 250 is clamped to 100, and Home
    // gives 1; none of these scrolls.
    EXPECT_EQ(seen.changes, (std::vector<int>{5, 6, 100, 1}));
    EXPECT_TRUE(seen.scrolls.empty());

    // A silent set moves the value without any change event.
    bar.setBarValueSilently(10);
    EXPECT_EQ(bar.barValue(), 10);
    EXPECT_EQ(seen.changes.size(), 4u);
}

TEST_F(ScrollBarTest, ADraggedThumbScrollsAndChangesOnceWhenReleased)
{
    VbScrollBar bar(Qt::Horizontal, 1, 100, 4);
    watch(bar);
    bar.dragThumbTo(10);
    bar.dragThumbTo(12);
    EXPECT_TRUE(seen.changes.empty());
    bar.releaseThumb();
    // Each drag position fires a scroll, but the change fires only on release, with the final
    // value.
    EXPECT_EQ(seen.scrolls, (std::vector<int>{10, 12}));
    EXPECT_EQ(seen.changes, (std::vector<int>{12}));

    bar.dragThumbTo(30);
    bar.dragThumbTo(12);  // back where it was pressed
    bar.releaseThumb();
    // A drag that ends at its starting value fires no change at release.
    EXPECT_EQ(seen.changes, (std::vector<int>{12}));
}

TEST_F(ScrollBarTest, ReversedBarDraggedReportsItsOwnValues)
{
    VbScrollBar bar(Qt::Vertical, 50, 1, 50);
    watch(bar);
    bar.dragThumbTo(7);
    bar.releaseThumb();
    // A reversed bar reports its own range's value, 7, not Qt's inverted position.
    EXPECT_EQ(seen.scrolls, (std::vector<int>{7}));
    EXPECT_EQ(seen.changes, (std::vector<int>{7}));
}

TEST(OptionArrayTest, ClickRunsOnlyWhenTheSelectionChanges)
{
    EnsureApplication();
    QWidget owner;
    VbOptionArray options(&owner);
    for (int i : {0, 2, 3})
        options.add(i, QString::number(i), &owner);
    std::vector<int> clicks;
    options.onClick = [&](int i) { clicks.push_back(i); };

    options.selectSilently(0);
    options.click(0);  // already selected
    options.click(2);
    options.select(3);
    options.select(3);
    options.click(1);  // no such member
    // Only 2 and 3 click: re-clicking or re-selecting the current member does nothing, and the
    // missing member 1 is ignored.
    EXPECT_EQ(clicks, (std::vector<int>{2, 3}));
    EXPECT_EQ(options.selected(), 3);
    EXPECT_FALSE(options.button(2)->isChecked());
}

}  // namespace
}  // namespace pelkor::test
