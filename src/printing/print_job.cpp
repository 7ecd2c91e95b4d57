/*
 * Runs the print command. After the dialog accepts, it prints either the component list or the
 * board's layers in the chosen mode. TypeImpression drives the board print: its ones digit picks
 * the layers, values of 10 and above add the silkscreen, and the 3D image mode hands the page to a
 * hook. Each print runs inside ImpressionProtegee, which aborts the document and reports the
 * failure.
 */
#include "printing/print_job.h"

#include <exception>

#include "printing/component_list.h"
#include "printing/layer_common.h"
#include "printing/layer_prints.h"

namespace pelkor {

namespace {

// The layers of a mode below 10 (the silkscreen comes after them).
void ImprimeCouches(PrintContext& pc, int mode, const PrintMapping& m)
{
    // Receives only the ones digit of the mode; any digit without a case prints nothing.
    switch (mode) {
    case ImpressionFaceCuivre:
        ImprimeFace(pc, 0, m.F, m.OX, m.OY);
        break;
    case ImpressionFaceComposants:
        ImprimeFace(pc, 1, m.F, m.OX, m.OY);
        break;
    case ImpressionDeuxFaces:
        ImprimeFace(pc, 0, m.F, m.OX, m.OY);
        // Each face gets its own page.
        pc.printer.newPage();
        ImprimeFace(pc, 1, m.F, m.OX, m.OY);
        break;
    case ImpressionVernis:
        ImprimeVernisEpargne(pc, m.F, m.OX, m.OY);
        break;
    case ImpressionPercage:
        ImprimePlanPercage(pc, m.F, m.OX, m.OY);
        break;
    case ImpressionPlanMasse:
        ImprimePlanMasse(pc, m.F, m.OX, m.OY);
        break;
    case ImpressionCuivrePlanMasse:
        ImprimeFacePlanMasse(pc, 0, m.F, m.OX, m.OY);
        break;
    case ImpressionComposantsPlanMasse:
        ImprimeFacePlanMasse(pc, 1, m.F, m.OX, m.OY);
        break;
    default:
        break;
    }
}

void ImprimeImage3D(PrintContext& pc, const PrintMapping& m)
{
    PrintState& s = pc.p.print;
    // The mapping is stored in PrintState before the hook runs.
    s.EchelleImage = m.F;
    s.OrigineXImage = m.OX;
    s.OrigineYImage = ArrondiBorne32(m.OY);
    Call(pc.p.hooks.ImprimeImage3D, pc.printer, m.F, m.OX, m.OY);
}

}  // namespace

void ImprimeCircuit(PrintContext& pc)
{
    Printer& pr = pc.printer;
    const int mode = pc.p.print.TypeImpression;
    const PrintMapping m = CalculeMappingsImpression(pc.p.print);
    // "Miroir" mirrors the whole page once, as the dialog's preview shows it.
    pr.setMirrored(pc.p.print.Miroir);
    pr.setDrawWidth(1);
    if (mode == ImpressionImage3D) {
        ImprimeImage3D(pc, m);
    } else if (mode >= 0 && mode < 20) {
        // For example, mode 13 prints the layers of mode 3 and then the silkscreen.
        const int couches = mode % 10;
        ImprimeCouches(pc, couches, m);
        // The drill plan always carries the silkscreen (without texts in mode 5).
        if (mode >= 10 || couches == ImpressionPercage)
            ImprimeSerigraphie(pc, m.F, m.OX, m.OY);
    }
    pr.endDoc();
}

bool ImpressionProtegee(PrintContext& pc, const std::function<void()>& impression)
{
    try {
        impression();
        return true;
    } catch (const ImpressionSignalee&) {
        // A signalled stop aborts silently; any other standard exception also shows its text.
        // Throws of any other type pass through.
        pc.printer.abortDoc();
    } catch (const std::exception& e) {
        pc.printer.abortDoc();
        if (pc.messageErreur)
            pc.messageErreur(e.what(), pc.p.language.Texte[47]);
    }
    return false;
}

bool Imprimer_Click(Board& board, Program& p, const PrintCommandLinks& links)
{
    Call(links.calculDimensions);
    Call(links.montreDialogue);
    // A result of 0 or below means the dialog was cancelled.
    if (p.print.ResultatImpression <= 0)
        return false;
    Printer* printer = links.imprimante ? links.imprimante() : nullptr;
    if (!printer)
        return false;
    PrintContext pc{*printer, board, p, links.calculDimensions, links.messageErreur};
    if (p.print.ListeComposants) {
        // The component list prints in 10-point bold Arial, unmirrored.
        FontSpec police = printer->font();
        police.name = QStringLiteral("arial");
        police.size = 10;
        police.bold = true;
        printer->setFont(police);
        printer->setMirrored(false);
        return ImpressionProtegee(pc, [&] { ImprimeListeComposants(*printer, board); });
    }
    // The status text is shown before the board print starts.
    p.placement.StatusBar1[1] = p.language.Texte[32];
    Call(links.montreStatut);
    return ImpressionProtegee(pc, [&] { ImprimeCircuit(pc); });
}

}  // namespace pelkor
