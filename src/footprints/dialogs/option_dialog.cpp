/*
 * Supplies the shared base for modal option dialogs that can undo a cancel. Each dialog names its
 * controls so that language captions, setControlText and controlText can find them by control name
 * and index. Just before showing, it copies the registered program fields, the preview pictures
 * and the state of its bars, checkable buttons, labels and text boxes. OK runs acceptChoices and
 * keeps the changes. Escape or the close box goes through reject, which writes those copies back
 * before the dialog hides.
 */
#include "footprints/dialogs/option_dialog.h"

#include "footprints/dialogs/dialog_controls.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"
#include "program/program.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <memory>

namespace pelkor {

namespace {

QString fromUtf8(std::string_view s)
{
    // A string_view need not end in a null, so the length is passed explicitly rather than relying
    // on a terminator.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void setWidgetText(QWidget* w, const QString& text)
{
    // The four widget kinds are disjoint, so the order of the tests does not matter; any other
    // widget type is silently left unchanged.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(w))
        frame->setTitle(text);
}

QString widgetText(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    return {};
}

}  // namespace

// One control's state as a cancel puts it back.
struct OptionDialog::ControlState {
    QWidget* widget;
    // Scroll bars store their bar value here. Checkable buttons store 1 or 0, and labels and text
    // boxes leave it at 0.
    int value;     // bar value, or 1/0 for a ticked button
    QString text;  // label and text box contents
};

OptionDialog::OptionDialog(Program& p, std::string_view formName, const QString& title,
                           QWidget* parent)
    : QDialog(parent), p_(p), formName_(formName)
{
    setWindowTitle(title);
    setModal(true);
    // Removes the context help button that dialogs can otherwise show in their title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

OptionDialog::~OptionDialog()
{
    // The picture widgets read their pictures until they go.
    for (PictureWidget* w : findChildren<PictureWidget*>())
        delete w;
}

PictureWidget* OptionDialog::addPicture(int width, int height, VbColor backColor)
{
    pictures_.push_back(std::make_unique<Picture>(width, height, backColor));
    Picture& picture = *pictures_.back();
    // The user scale spans exactly the pixel size, so one drawing unit equals one pixel.
    picture.setScale(0, 0, width, height);
    auto* widget = new PictureWidget(picture, this);
    widget->setFixedSize(width, height);
    widget->setFocusPolicy(Qt::NoFocus);  // a preview, not an input
    return widget;
}

bool OptionDialog::showModal()
{
    prepareShow();
    // exec blocks until the dialog hides. Only clickOk calls accept, so every other way out
    // returns false.
    return exec() == QDialog::Accepted;
}

void OptionDialog::prepareShow()
{
    // The state must be copied before activate runs, because activations change fields and bars
    // that a cancel has to undo.
    takeCancelState();
    activate();
}

void OptionDialog::clickOk()
{
    // Choices are applied while the dialog is still open, before accept hides it.
    acceptChoices();
    accept();
}

void OptionDialog::clickCloseBox()
{
    reject();
}

void OptionDialog::reject()
{
    // Restoring comes before the base reject hides the dialog, so the caller of exec already sees
    // the old values.
    restoreCancelState();
    QDialog::reject();
}

void OptionDialog::nameControl(std::string_view control, int index, QWidget* widget)
{
    named_.push_back({std::string(control), index, widget});
}

QWidget* OptionDialog::findControl(std::string_view control, int index) const
{
    // This is a linear search. If a name and index were registered twice, the first registration
    // wins.
    for (const Named& n : named_)
        if (n.control == control && n.index == index)
            return n.widget;
    return nullptr;
}

void OptionDialog::setControlText(std::string_view control, const QString& text, int index)
{
    if (QWidget* w = findControl(control, index))
        setWidgetText(w, text);
}

QString OptionDialog::controlText(std::string_view control, int index) const
{
    // An empty control name stands for the window title, matching the "" control used by the
    // language passes.
    if (control.empty())
        return windowTitle();
    const QWidget* w = findControl(control, index);
    return w ? widgetText(w) : QString();
}

void OptionDialog::retranslate(Langue langue)
{
    // The title is looked up as control "" of this form. Controls without a caption in that
    // language keep their current text.
    if (auto title = CaptionText(langue, formName_, ""))
        setWindowTitle(fromUtf8(*title));
    for (const Named& n : named_)
        if (auto text = CaptionText(langue, formName_, n.control, int16_t(n.index)))
            setWidgetText(n.widget, fromUtf8(*text));
}

bool OptionDialog::applyCaption(const Caption& caption)
{
    // Captions meant for other forms, or of other kinds, are refused so that the caller can offer
    // them elsewhere.
    if (caption.form != formName_ || caption.kind != CaptionKind::Caption)
        return false;
    if (caption.control.empty()) {
        setWindowTitle(fromUtf8(caption.text));
        return true;
    }
    QWidget* w = findControl(caption.control, caption.index);
    if (w)
        setWidgetText(w, fromUtf8(caption.text));
    // A caption naming a control this dialog never registered reports false.
    return w != nullptr;
}

void OptionDialog::restoresOnCancel(std::initializer_list<int16_t*> fields)
{
    // Fields are appended in call order, and restoring relies on that order: each field is paired
    // with the saved value at the same position.
    fields_.insert(fields_.end(), fields.begin(), fields.end());
}

void OptionDialog::restoresOnCancel(Picture& picture)
{
    previews_.push_back(&picture);
}

void OptionDialog::takeCancelState()
{
    // The copies are rebuilt at each showing, so a cancel always returns to the state at the
    // latest showing, not at construction.
    savedFields_.clear();
    for (const int16_t* f : fields_)
        savedFields_.push_back(*f);
    savedPreviews_.clear();
    for (const Picture* pic : previews_)
        savedPreviews_.push_back(pic->drawingLayer().copy());
    savedControls_.clear();
    // Only scroll bars, checkable buttons, labels and line edits are recorded. Group box titles
    // and push button texts are left out.
    for (QWidget* w : findChildren<QWidget*>()) {
        // The bar test comes first so that a bar is saved by its value, whatever else it might
        // also match.
        if (auto* bar = qobject_cast<VbScrollBar*>(w))
            savedControls_.push_back({w, bar->barValue(), {}});
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
            savedControls_.push_back({w, button->isChecked() ? 1 : 0, {}});
        else if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w))
            savedControls_.push_back({w, 0, widgetText(w)});
    }
}

void OptionDialog::restoreCancelState()
{
    // The loop stops at the shorter list, so a field registered after the state was taken is left
    // as it is.
    for (size_t i = 0; i < fields_.size() && i < savedFields_.size(); ++i)
        *fields_[i] = savedFields_[i];
    for (size_t i = 0; i < previews_.size() && i < savedPreviews_.size(); ++i)
        previews_[i]->blitImage(0, 0, savedPreviews_[i], BlitOp::SrcCopy);

    // One blocker is kept per widget until the function returns, so no change or click handler
    // runs while the old values go back in.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (const ControlState& c : savedControls_)
        blockers.push_back(std::make_unique<QSignalBlocker>(c.widget));
    for (const ControlState& c : savedControls_) {
        if (auto* bar = qobject_cast<VbScrollBar*>(c.widget))
            bar->setBarValueSilently(c.value);
        else if (auto* radio = qobject_cast<QRadioButton*>(c.widget)) {
            // Only the radio that was on gets set. Checking it unchecks the other radios of its
            // group, which puts the whole group back.
            if (c.value)
                radio->setChecked(true);
        } else if (auto* box = qobject_cast<QAbstractButton*>(c.widget))
            box->setChecked(c.value != 0);
        else
            setWidgetText(c.widget, c.text);
    }
}

void OptionDialog::writeSettings(const SettingsWriter& writer)
{
    // Without a normalWindow callback, nullopt is passed on, which the header describes as writing
    // the main window's last normal place.
    const std::optional<WindowPlacement> place =
        writer.normalWindow ? writer.normalWindow() : std::nullopt;
    // A true result means the file was written, and nothing is reported.
    const SettingsResult r = EcritureIni(p_, writer.folder, place);
    if (r)
        return;
    const QString title = texte(10);
    const QString message = QString::fromStdString(r.error);
    // A report callback, when set, replaces the warning box, so callers can route the message
    // elsewhere.
    if (writer.report)
        writer.report(title, message);
    else
        QMessageBox::warning(this, title, message);
}

QString OptionDialog::texte(int slot) const
{
    // Slots outside 0 to kTexteSlotCount - 1 give an empty string instead of indexing the table.
    if (slot < 0 || slot >= kTexteSlotCount)
        return {};
    return QString::fromStdString(p_.language.Texte[size_t(slot)]);
}

}  // namespace pelkor
