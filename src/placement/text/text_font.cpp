/*
 * Copies a font choice into the text tool's settings and into Image1's font. AppliquePoliceTexte
 * takes the stored dialog choice as it stands. ChoixPolice shows the dialog on a copy and stores
 * the copy back only on OK, then does the same copying and writes the status panel. Both end in
 * PoliceImage1, which scales the size by the zoom: a 10-point choice at ZoomTexte 1.5 gives Image1
 * a 15-point font while the tool keeps 10.
 */
#include "placement/text/text_font.h"

#include "placement/text/measure.h"
#include "platform/picture.h"
#include "platform/tarvex32.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

// Flags are stored as -1 for true and 0 for false.
int16_t Drapeau(bool on)
{
    return on ? int16_t(-1) : int16_t(0);
}

// Image1 writes in the text tool's font at the picture's zoom.
void PoliceImage1(const Program& p, Picture& image1)
{
    FontSpec f = image1.font();
    f.name = QString::fromStdString(p.tools.PoliceTexte);
    f.size = ZoomTexte(p) * p.tools.TailleTexte;
    f.bold = p.tools.GrasTexte != 0;
    f.italic = p.tools.ItaliqueTexte != 0;
    image1.setFont(f);
}

}  // namespace

void AppliquePoliceTexte(Program& p, Picture& image1)
{
    const PoliceDialogue& d = p.text.Dialogue1;
    // A nameless or sizeless choice would make texts nobody can see.
    if (!d.FontName.empty())
        p.tools.PoliceTexte = d.FontName;
    if (d.FontSize > 0)
        p.tools.TailleTexte = d.FontSize;
    p.tools.GrasTexte = Drapeau(d.FontBold);
    p.tools.ItaliqueTexte = Drapeau(d.FontItalic);
    PoliceImage1(p, image1);
}

void ChoixPolice(Program& p, Picture& image1)
{
    SaveClipboard(image1, 0, 0, image1.pixelWidth(), image1.pixelHeight());
    PoliceDialogue choix = p.text.Dialogue1;
    // A missing hook counts as Cancel, so neither the dialog choice nor the tool changes.
    if (!p.text.hooks.MontreDialoguePolice || !p.text.hooks.MontreDialoguePolice(choix))
        return;
    p.text.Dialogue1 = choix;

    ToolState& t = p.tools;
    if (!choix.FontName.empty())
        t.PoliceTexte = choix.FontName;
    if (choix.FontSize > 0)
        t.TailleTexte = choix.FontSize;
    t.ItaliqueTexte = Drapeau(choix.FontItalic);
    t.GrasTexte = Drapeau(choix.FontBold);
    PoliceImage1(p, image1);
    p.placement.StatusBar1[1] = t.PoliceTexte + " " + StrSingle(t.TailleTexte).toStdString();
}

}  // namespace pelkor
