/*
 * Adapts QScrollBar and QButtonGroup to the dialogs' event rules. VbScrollBar keeps its own
 * minimum and maximum, mirrors a reversed range onto the slider through toSlider and fromSlider,
 * and routes each slider value change to onScroll while the thumb is down or to onChange
 * otherwise, with a silent_ flag for moves that must run no handler. VbOptionArray maps indexes to
 * radio buttons of one exclusive group and runs onClick when a button turns on, unless silent_ is
 * set.
 */
#include "footprints/dialogs/dialog_controls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace pelkor {

VbScrollBar::VbScrollBar(Qt::Orientation orientation, int minimum, int maximum, int value,
                         QWidget* parent)
    : QScrollBar(orientation, parent), min_(minimum), max_(maximum)
{
    setRange(std::min(minimum, maximum), std::max(minimum, maximum));
    setTracking(true);
    setSingleStep(1);
    setPageStep(10);
    // Silent, so building the bar runs no handler.
    setBarValueSilently(value);
    connect(this, &QAbstractSlider::valueChanged, this, &VbScrollBar::sliderValueChanged);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = barValue(); });
    connect(this, &QAbstractSlider::sliderReleased, this, &VbScrollBar::thumbReleased);
}

// A reversed range (minimum above maximum) maps onto the slider mirrored,
// so that its top or left end still shows the minimum.
int VbScrollBar::toSlider(int v) const
{
    // With min 10 and max 1 the slider range is 1 to 10, and value 10 sits at slider 1, the top or
    // left end.
    return min_ > max_ ? min_ + max_ - v : v;
}

int VbScrollBar::fromSlider(int q) const
{
    return min_ > max_ ? min_ + max_ - q : q;
}

int VbScrollBar::barValue() const
{
    return fromSlider(value());
}

int VbScrollBar::clampToRange(int v) const
{
    return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

void VbScrollBar::setBarValue(int v)
{
    setValue(toSlider(clampToRange(v)));
}

void VbScrollBar::setBarValueSilently(int v)
{
    silent_ = true;
    // setValue emits valueChanged before returning, so silent_ is still set when
    // sliderValueChanged runs.
    setValue(toSlider(clampToRange(v)));
    silent_ = false;
}

void VbScrollBar::sliderValueChanged(int q)
{
    if (silent_)
        return;
    const int v = fromSlider(q);
    // While the thumb is down every passing position goes to onScroll; the settled change is
    // reported once by thumbReleased.
    if (isSliderDown()) {
        if (onScroll)
            onScroll(v);
    } else if (onChange) {
        onChange(v);
    }
}

void VbScrollBar::thumbReleased()
{
    // A drag that returns to where it started runs no onChange.
    if (barValue() != valueAtPress_ && onChange)
        onChange(barValue());
}

void VbScrollBar::clickArrow(bool towardsMaximum)
{
    // The slider's add step moves down or right, which is towards the
    // maximum in both directions of range.
    triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
}

void VbScrollBar::keyPressEvent(QKeyEvent* event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    triggerAction(action);
    event->accept();
}

void VbScrollBar::dragThumbTo(int v)
{
    if (!isSliderDown()) {
        // Setting the slider down emits sliderPressed, and the moves that follow go to onScroll.
        setSliderDown(true);
        valueAtPress_ = barValue();
    }
    setSliderPosition(toSlider(clampToRange(v)));
}

void VbScrollBar::releaseThumb()
{
    // Clearing it emits sliderReleased, which runs thumbReleased.
    if (isSliderDown())
        setSliderDown(false);
}

VbOptionArray::VbOptionArray(QWidget* owner) : group_(new QButtonGroup(owner))
{
    group_->setExclusive(true);
}

QRadioButton* VbOptionArray::add(int index, const QString& caption, QWidget* parent)
{
    auto* b = new QRadioButton(caption, parent);
    buttons_[index] = b;
    group_->addButton(b, index);
    QObject::connect(b, &QAbstractButton::toggled, b, [this, index](bool on) {
        // Only the button turning on counts: the one turning off also emits toggled, and a click
        // on the checked button emits nothing.
        if (on && !silent_ && onClick)
            onClick(index);
    });
    return b;
}

QRadioButton* VbOptionArray::button(int index) const
{
    auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

std::vector<int> VbOptionArray::indexes() const
{
    std::vector<int> out;
    for (const auto& [i, b] : buttons_)
        out.push_back(i);
    return out;
}

int VbOptionArray::selected() const
{
    return group_->checkedId();
}

void VbOptionArray::select(int index)
{
    // An index with no button selects nothing and runs no handler.
    if (QRadioButton* b = button(index))
        b->setChecked(true);
}

void VbOptionArray::selectSilently(int index)
{
    silent_ = true;
    select(index);
    silent_ = false;
}

void VbOptionArray::click(int index)
{
    if (QRadioButton* b = button(index))
        b->click();
}

}  // namespace pelkor
