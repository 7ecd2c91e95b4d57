#include "placement/text/font_dialog.h"

#include <QFont>
#include <QFontDialog>

#include "program/text_state.h"

namespace pelkor {

bool MontreDialoguePoliceQt(PoliceDialogue& choix, QWidget* parent)
{
    QFont initiale(QString::fromStdString(choix.FontName));
    if (choix.FontSize > 0)
        initiale.setPointSizeF(choix.FontSize);
    initiale.setBold(choix.FontBold);
    initiale.setItalic(choix.FontItalic);

    bool ok = false;
    const QFont police =
        QFontDialog::getFont(&ok, initiale, parent, QString(), QFontDialog::ScalableFonts);
    if (!ok)
        return false;
    choix.FontName = police.family().toStdString();
    choix.FontSize = float(police.pointSizeF());
    choix.FontBold = police.bold();
    choix.FontItalic = police.italic();
    return true;
}

}  // namespace pelkor
