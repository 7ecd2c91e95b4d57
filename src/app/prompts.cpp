/*
 * Implements Prompts with Qt dialogs that are modal over parent_. Open and Save share
 * RunFileDialog, which keeps the folder of the last accepted file in lastFolder_ for the next
 * dialog of either kind. message maps the icon and button enums onto QMessageBox and maps its
 * result back. chooseColour converts through toQColor and fromQColor.
 */
#include "app/prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/colour.h"

namespace pelkor {

namespace {

std::string RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& filter,
                          const std::string& initialName, std::string& lastFolder)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // An Open dialog accepts only an existing file; a Save dialog accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QString pattern = QString::fromStdString(filter);
    // The caller's pattern comes first and is selected; the second filter lets every file be
    // listed.
    dialog.setNameFilters({pattern, QStringLiteral("*")});
    if (!lastFolder.empty())
        dialog.setDirectory(QString::fromStdString(lastFolder));
    // Replacing an existing file is confirmed by the dialog itself.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return initialName;
    const QString chosen = dialog.selectedFiles().constFirst();
    // Only an accepted choice moves lastFolder; a cancelled dialog keeps the previous folder.
    lastFolder = QFileInfo(chosen).absolutePath().toStdString();
    return chosen.toStdString();
}

}  // namespace

std::string QtPrompts::openFile(const std::string& filter, const std::string& initialName)
{
    return RunFileDialog(parent_, QFileDialog::AcceptOpen, filter, initialName, lastFolder_);
}

std::string QtPrompts::saveFile(const std::string& filter, const std::string& initialName)
{
    return RunFileDialog(parent_, QFileDialog::AcceptSave, filter, initialName, lastFolder_);
}

MessageAnswer QtPrompts::message(const std::string& text, const std::string& title, MessageIcon icon,
                                 MessageButtons buttons)
{
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    if (buttons == MessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Escape and the close button answer Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Any other result, such as Ok, gives Cancel for a Yes/No/Cancel box and Ok for an Ok box.
    default:
        return buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
    }
}

std::optional<int32_t> QtPrompts::chooseColour(int32_t current)
{
    const QColor chosen = QColorDialog::getColor(toQColor(current), parent_);
    // An invalid colour means the dialog was cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

}  // namespace pelkor
