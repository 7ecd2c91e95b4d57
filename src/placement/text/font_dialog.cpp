#include "placement/text/font_dialog.h"

#include <QFont>
#include <QFontDialog>
#include <QFontInfo>

#include "program/text_state.h"

namespace pelkor {

bool MontreDialoguePoliceQt(PoliceDialogue& choix, QWidget* parent)
{
    // "Arial" and the other Windows faces are fontconfig aliases that the
    // chooser does not list: start it on the face the name resolves to, and
    // keep the board's name when that face is left chosen.
    const QString nom = QString::fromStdString(choix.FontName);
    const QString face = QFontInfo(QFont(nom)).family();
    QFont initiale(face);
    if (choix.FontSize > 0)
        initiale.setPointSizeF(choix.FontSize);
    initiale.setBold(choix.FontBold);
    initiale.setItalic(choix.FontItalic);

    bool ok = false;
    const QFont police =
        QFontDialog::getFont(&ok, initiale, parent, QString(), QFontDialog::ScalableFonts);
    if (!ok)
        return false;
    if (police.family() != face)
        choix.FontName = police.family().toStdString();
    choix.FontSize = float(police.pointSizeF());
    choix.FontBold = police.bold();
    choix.FontItalic = police.italic();
    return true;
}

}  // namespace pelkor
