/*
 * Builds the uninstall window at a fixed pixel size converted from twip measurements, and on its
 * first activation starts the uninstaller through the injected Starter. Activation events reach
 * Form_Activate, which runs once thanks to activated_. Success hides the window and emits
 * finished(0). Failure reports through the injected ErrorReport while the window is still visible,
 * then emits finished(1).
 */
#include "uninstall/form1.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>

namespace uninstall {

namespace {

// Sizes as the window was designed, in twips (1/1440 inch).
struct TwipRect {
    int left, top, width, height;
};
constexpr int kClientWidthTwips = 3045;
constexpr int kClientHeightTwips = 1800;
constexpr TwipRect kLabel1Twips{330, 690, 2415, 315};

int twipsToPixels(int twips, int dotsPerInch)
{
    // Dividing by 1440.0 keeps the fraction so qRound rounds instead of truncating; e.g. the
    // 3045-twip width at 120 dpi gives 253.75, so 254 pixels.
    return qRound(twips * dotsPerInch / 1440.0);
}

const QString kTitle = QStringLiteral("Unstall");

} // namespace

Form1::Form1(Starter start, ErrorReport report, QWidget* parent)
    : QWidget(parent), start_(std::move(start)), report_(std::move(report))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    Label1 = new QLabel(QStringLiteral(u"Désinstallation de Parvelonix"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeControls();
}

void Form1::placeControls()
{
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    // Horizontal and vertical sizes use their own DPI axis; the window cannot be resized
    // afterwards.
    setFixedSize(twipsToPixels(kClientWidthTwips, dpiX), twipsToPixels(kClientHeightTwips, dpiY));
    Label1->setGeometry(twipsToPixels(kLabel1Twips.left, dpiX), twipsToPixels(kLabel1Twips.top, dpiY),
                        twipsToPixels(kLabel1Twips.width, dpiX), twipsToPixels(kLabel1Twips.height, dpiY));
}

void Form1::showErrorBox(QWidget* window, const QString& message)
{
    QMessageBox::critical(window, kTitle, message);
}

bool Form1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    // Activation is only observed, so QWidget still does its usual handling of the event.
    return QWidget::event(event);
}

// Runs once: the window is hidden afterwards, and after a failed start the
// closing message box would activate it again.
void Form1::Form_Activate()
{
    if (activated_)
        return;
    activated_ = true;
    const ProgramCall call = uninstallerCall(RepertoireWindows(), ownFolder());
    const QString failure = start_(call);
    // An empty string from the Starter means success, so any text at all is treated as a failure
    // reason.
    if (!failure.isEmpty()) {
        report_(this, QStringLiteral("The uninstaller \"%1\" could not be started: %2").arg(call.program, failure));
        emit finished(1);
        return;
    }
    // Hidden before finished is emitted, so the window is not shown again while the queued exit
    // waits.
    hide();
    emit finished(0);
}

} // namespace uninstall
