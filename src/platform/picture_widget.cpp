/*
 * Shows a Picture in a widget and turns Qt input into the picture's handlers. The widget registers
 * as the picture's change listener, so drawing calls schedule one repaint. paintEvent acknowledges
 * the change, copies the presented image and XOR-inverts the caret block while the blink phase is
 * on. A resize reaches the picture before onResize runs. Mouse positions go back to user units
 * through the scale map, and keys become virtual-key codes and code-page character codes.
 */
#include "platform/picture_widget.h"

#include "files/code_page.h"
#include "platform/picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace pelkor {

int virtualKeyFromQtKey(int key)
{
    // Letters and digits map to their uppercase ASCII codes. F1 to F24 run on from 0x70, so F3
    // gives 0x72. Unlisted keys give 0, which the callers treat as no key.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int ansiCodeOfTyped(const QString& typed)
{
    // Works on code points, so a character outside the basic plane is one value rather than a
    // surrogate pair; only the first character is used.
    const QList<uint> characters = typed.toUcs4();
    if (characters.isEmpty())
        return 0;
    const char32_t c = characters.front();
    constexpr char32_t kFirstC1 = 0x80, kPastC1 = 0xA0;
    if (c >= kFirstC1 && c < kPastC1)
        return 0;  // a control, not a character of the code page
    const int code = Cp1252Code(c);
    // A character the code page has no byte for gives 0, the same as no key press.
    return code < 0 ? 0 : code;
}

namespace {

Qt::CursorShape cursorShape(int code)
{
    switch (code) {
    case MousePointers::Cross: return Qt::CrossCursor;
    case MousePointers::IBeam: return Qt::IBeamCursor;
    case MousePointers::SizeAll:
    case MousePointers::SizeAll15: return Qt::SizeAllCursor;
    case MousePointers::SizeNESW: return Qt::SizeBDiagCursor;
    case MousePointers::SizeNS: return Qt::SizeVerCursor;
    case MousePointers::SizeNWSE: return Qt::SizeFDiagCursor;
    case MousePointers::SizeWE: return Qt::SizeHorCursor;
    case MousePointers::UpArrow: return Qt::UpArrowCursor;
    case MousePointers::Hourglass: return Qt::WaitCursor;
    case MousePointers::NoDrop: return Qt::ForbiddenCursor;
    case MousePointers::ArrowHourglass: return Qt::BusyCursor;
    case MousePointers::ArrowQuestion: return Qt::WhatsThisCursor;
    // Unlisted codes, including Default and Arrow, show the plain arrow.
    default: return Qt::ArrowCursor;
    }
}

int buttonCode(Qt::MouseButtons b)
{
    // Left is 1, right 2 and middle 4, and held buttons combine: left plus middle gives 5.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0)
        | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers m)
{
    // Shift is 1, Control 2 and Alt 4, so Shift+Alt gives 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
        | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

PictureWidget::PictureWidget(Picture& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), caretTimer_(new QTimer(this))
{
    // paintEvent copies the image over the area being painted, so Qt does not need to erase it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves with no button held; onMouseMove then gets a button code of 0.
    setMouseTracking(true);
    picture_.setChangeListener([this] { pictureChanged(); });
    caretTimer_->setInterval(530);
    // Each tick flips the blink phase and, only while the caret is visible, repaints just the
    // caret block.
    connect(caretTimer_, &QTimer::timeout, this, [this] {
        caretPhase_ = !caretPhase_;
        const CaretState& c = picture_.caret();
        if (c.visible)
            update(c.x, c.y, c.width, c.height);
    });
    caretTimer_->start();
    applyPointer();
}

PictureWidget::~PictureWidget()
{
    // Clears the listener that captures this, so the picture no longer calls into a destroyed
    // widget.
    picture_.setChangeListener({});
}

void PictureWidget::pictureChanged()
{
    // One repaint for any number of drawing calls until it has happened.
    update();
    // Pointer changes also arrive through this notification.
    applyPointer();
}

void PictureWidget::applyPointer()
{
    // setCursor is called only when the code differs from the one shown.
    if (picture_.mousePointer() == shownPointer_)
        return;
    shownPointer_ = picture_.mousePointer();
    setCursor(cursorShape(shownPointer_));
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    // Acknowledged before painting, so changes made after this point schedule another repaint.
    picture_.acknowledgeChanges();
    applyPointer();
    QPainter painter(this);
    const QRect area = event->rect();
    // Only the damaged rectangle is copied, taken from the same position in the image.
    painter.drawImage(area.topLeft(), picture_.presented(), area);
    const CaretState& c = picture_.caret();
    if (c.visible && caretPhase_) {
        // XOR with white inverts the pixels under the caret on screen, leaving the image
        // unchanged.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(QRect(c.x, c.y, c.width, c.height), Qt::white);
    }
}

void PictureWidget::resizeEvent(QResizeEvent*)
{
    // The picture is resized first, so onResize sees the new size and scale.
    picture_.resize(width(), height());
    if (onResize)
        onResize();
}

void PictureWidget::mouseEvent(QMouseEvent* event,
                               const std::function<void(int, int, double, double)>& handler,
                               int button)
{
    if (!handler)
        return;
    const ScaleMap& m = picture_.scaleMap();
    const QPointF p = event->position();
    // The fractional position goes through the inverse mapping, so a zoomed picture reports user
    // units.
    handler(button, shiftCode(event->modifiers()), m.fromDeviceX(p.x()), m.fromDeviceY(p.y()));
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    // A click takes keyboard focus, so the picture then receives key events.
    setFocus(Qt::MouseFocusReason);
    mouseEvent(event, onMouseDown, buttonCode(event->button()));
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Moves report every held button, while press and release report only the button that changed.
    mouseEvent(event, onMouseMove, buttonCode(event->buttons()));
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    mouseEvent(event, onMouseUp, buttonCode(event->button()));
}

void PictureWidget::keyPressEvent(QKeyEvent* event)
{
    // onKeyDown fires only for keys that have a virtual-key code.
    const int code = virtualKeyFromQtKey(event->key());
    if (onKeyDown && code != 0)
        onKeyDown(code, shiftCode(event->modifiers()));
    if (onKeyPress) {
        int ascii = 0;
        // Backspace, Return, Enter, Escape and Tab give fixed control codes whatever text Qt
        // attaches. Other keys use their typed text, so a bare Shift gives nothing.
        if (event->key() == Qt::Key_Backspace)
            ascii = 8;
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ascii = 13;
        else if (event->key() == Qt::Key_Escape)
            ascii = 27;
        else if (event->key() == Qt::Key_Tab)
            ascii = 9;
        else if (!event->text().isEmpty())
            ascii = ansiCodeOfTyped(event->text());
        // A zero code, such as an unmappable character, raises no key press.
        if (ascii != 0)
            onKeyPress(ascii);
    }
}

void PictureWidget::keyReleaseEvent(QKeyEvent* event)
{
    const int code = virtualKeyFromQtKey(event->key());
    if (onKeyUp && code != 0)
        onKeyUp(code, shiftCode(event->modifiers()));
}

bool PictureWidget::focusNextPrevChild(bool)
{
    // Tab belongs to the picture's key handlers, not to focus changes.
    return false;
}

} // namespace pelkor
