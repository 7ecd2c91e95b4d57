// Controls of the option dialogs with the event rules the dialogs rely on:
// a scroll bar whose range may run from a larger minimum down to a smaller
// maximum and that tells a drag apart from a settled change, and an option
// array addressed by index (indexes may be missing).
#pragma once

#include <QScrollBar>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QButtonGroup;
class QRadioButton;
class QWidget;

namespace pelkor {

// A scroll bar in the dialogs' terms. Its value runs from `minimum` at the
// top or left to `maximum` at the bottom or right, whichever is larger;
// the arrow towards the bottom or right always steps towards `maximum`.
//
// onChange runs when the value has settled at a new number: an arrow or
// trough click, a key, the release of a dragged thumb, or a program set.
// onScroll runs for each position the thumb passes while it is dragged.
// Setting the value it already has runs nothing.
class VbScrollBar : public QScrollBar {
    Q_OBJECT
public:
    VbScrollBar(Qt::Orientation orientation, int minimum, int maximum, int value,
                QWidget* parent = nullptr);

    int barValue() const;
    int barMinimum() const { return min_; }
    int barMaximum() const { return max_; }
    // Program set: the value is first brought into the range.
    void setBarValue(int v);
    // Moves the thumb without running any handler.
    void setBarValueSilently(int v);
    // The value brought into the bar's range.
    int clampToRange(int v) const;

    void setSmallChange(int step) { setSingleStep(step); }
    void setLargeChange(int step) { setPageStep(step); }

    std::function<void(int)> onChange;
    std::function<void(int)> onScroll;

    // What a user does, for tests and keyboard-free callers.
    void clickArrow(bool towardsMaximum);
    void dragThumbTo(int v);  // presses the thumb (once) and moves it
    void releaseThumb();

protected:
    // Arrow keys step towards the maximum going right or down, page keys by
    // the large change, Home and End go to the minimum and the maximum.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int toSlider(int v) const;
    int fromSlider(int q) const;
    void sliderValueChanged(int q);
    void thumbReleased();

    int min_;
    int max_;
    int valueAtPress_ = 0;
    bool silent_ = false;
};

// An option-button array: members by index, one selected at most.
// onClick(i) runs when member i becomes the selected one, by the user or by
// select(); clicking the member already selected runs nothing.
class VbOptionArray {
public:
    explicit VbOptionArray(QWidget* owner);

    QRadioButton* add(int index, const QString& caption, QWidget* parent = nullptr);
    QRadioButton* button(int index) const;
    std::vector<int> indexes() const;

    int selected() const;  // -1 none
    void select(int index);
    void selectSilently(int index);
    void click(int index);  // a user click

    std::function<void(int)> onClick;

private:
    QButtonGroup* group_;
    std::map<int, QRadioButton*> buttons_;
    bool silent_ = false;
};

}  // namespace pelkor
