/*
 * Implements the dialog's rules on the Program state. ChangeTaille and ChangeHauteur write a bar
 * value into the variable the current tool uses: pad size, track width, capacitor spacing or
 * diameter, or the length or width of the current two-lead size index. They then return what the
 * dialog must show. ClicTypeComposant and TailleCompOutil choose that size index.
 * DessineApercuTaille draws the preview from the same state, so it must run after a bar rule has
 * stored its value.
 */
#include "footprints/dialogs/size_rules.h"

#include "platform/picture.h"
#include "program/program.h"

namespace pelkor {

namespace {

using namespace OutilsTaille;

// Texte slots the dialog shows.
constexpr int16_t kTextePastilleRonde = 11;
constexpr int16_t kTextePastilleCarree = 12;
constexpr int16_t kTextePiste = 13;
constexpr int16_t kTexteCondensateur = 16;
constexpr int16_t kTexteResistance = 97;  // 97 + size index names the two-lead part
constexpr int16_t kTexteDiametre = 101;
constexpr int16_t kTexteLongueur = 102;
constexpr int16_t kTexteLargeur = 104;
constexpr int16_t kTexteHauteur = 105;

// Preview geometry in pixels of Image2.
constexpr double kCentreX = 117;
constexpr double kCentreY = 73;
constexpr double kAncreDeuxFils = 5;
constexpr double kAncreRadial = 100;
constexpr double kRayonAnneau = 5;
constexpr double kHautPiste = 5;
constexpr double kBasPiste = 38;
constexpr double kPi = 3.1415926;

// Guards every index into LongComp and LargComp, which TailleComp selects.
bool TailleValide(int16_t t)
{
    return t >= 0 && t < kTaillesComp;
}

// Through-hole sizes are the indexes below kPremiereTailleCMS, that is 0 to 4; SMD indexes from 5
// up get no bar rule on the axial path.
bool TailleTraversanteAxiale(int16_t t)
{
    return TailleValide(t) && t < kPremiereTailleCMS;
}

// Returns a reference so callers can write through it; TailleComp must already be checked, because
// a negative index cast to size_t lands outside the array.
int16_t& LongueurCourante(Program& p)
{
    return p.parts.LongComp[size_t(p.placement.TailleComp)];
}

int16_t& LargeurCourante(Program& p)
{
    return p.parts.LargComp[size_t(p.placement.TailleComp)];
}

// The element is named by slot 97 + TailleComp, so size index 2 shows slot 99, with length and
// width as the labels.
AffichageTaille DeuxFils(const Program& p, double texte1)
{
    return {texte1, int16_t(kTexteResistance + p.placement.TailleComp), kTexteLongueur, kTexteLargeur,
            ApercuTaille::DeuxFils};
}

// Left cap of radius d is centred at x = d and the right cap at x = e + d, joined by the top and
// bottom sides. For example, e = 20 and d = 10 span x 0 to 40 and y 63 to 83.
void DessineStade(Picture& im, double e, double d)
{
    const double y = kCentreY;
    im.arc(d, y, d, kBlack, kPi / 2, 9.4247778 / 2);
    im.line(d, y - d, e + d, y - d, kBlack);
    im.line(d, y + d, e + d, y + d, kBlack);
    im.arc(e + d, y, d, kBlack, 9.4247778 / 2, kPi / 2);
}

// Example with f = 10, l = 40, w = 5: the leads run from x 5 to 15 and from 45 to 55, and the body
// box spans x 15 to 45 and y 68 to 78. The body is therefore l - f wide.
void DessineDeuxFils(Picture& im, double l, double w, double f)
{
    const double x = kAncreDeuxFils, y = kCentreY;
    im.line(x, y, x + f, y, kBlack);
    im.box(x + f, y - w, x + l, y + w, kBlack);
    im.line(x + l, y, x + l + f, y, kBlack);
}

// The two lead rings lie l apart, and the body circle is centred midway with radius l, so it
// encloses both rings.
void DessineRadial(Picture& im, double l)
{
    const double x = kAncreRadial, y = kCentreY;
    im.circle(x, y, kRayonAnneau, kBlack);
    im.circle(x + l, y, kRayonAnneau, kBlack);
    im.circle(x + l / 2, y, l, kBlack);
}

// Sets the fill colour to white before the small circle so the pad gets a white drill hole; the
// fill style stays as the caller left it.
void DessineTrouBlanc(Picture& im)
{
    im.setFillColor(kWhite);
    im.circle(kCentreX, kCentreY, 1, kWhite);
}

}  // namespace

bool EstOutilDeuxFils(int16_t outil)
{
    return outil == Resistance || (outil >= Diode && outil <= ChimiqueRadial);
}

bool EstOutilCondensateur(int16_t outil)
{
    return outil == Condensateur || outil == Quartz;
}

// Pads store v + 1, so bar position 0 still gives size 1, while the track and capacitor variables
// take v directly. Pad texts show 2 × fu × TaillePast because the preview draws TaillePast as a
// radius.
std::optional<AffichageTaille> ChangeTaille(Program& p, int v)
{
    const double fu = p.view.FacteurUnite;
    const int16_t outil = p.tools.Outil;
    const int16_t t = p.placement.TailleComp;
    switch (outil) {
    case PastilleRonde:
        p.tools.TaillePast = int16_t(v + 1);
        return AffichageTaille{2 * fu * p.tools.TaillePast, kTextePastilleRonde, kTexteDiametre, -1,
                               ApercuTaille::PastilleRonde};
    case PastilleCarree:
        p.tools.TaillePast = int16_t(v + 1);
        return AffichageTaille{2 * fu * p.tools.TaillePast, kTextePastilleCarree, kTexteLongueur,
                               kTexteLargeur, ApercuTaille::PastilleCarree};
    case Piste:
        p.tools.LargPiste = int16_t(v);
        return AffichageTaille{fu * p.tools.LargPiste, kTextePiste, kTexteLargeur, -1,
                               ApercuTaille::Piste};
    case Condensateur:
    case Quartz:
        p.tools.EcartCompR = int16_t(v);
        return AffichageTaille{fu * p.tools.EcartCompR, kTexteCondensateur, kTexteLongueur,
                               kTexteHauteur, ApercuTaille::Condensateur};
    // The radial electrolytic needs only a valid index, not a through-hole one, and Texte1 shows
    // the body length alone, with no LongFils added.
    case ChimiqueRadial: {
        if (!TailleValide(t))
            return std::nullopt;
        LongueurCourante(p) = int16_t(v);
        AffichageTaille a = DeuxFils(p, fu * LongueurCourante(p));
        a.apercu = ApercuTaille::ChimiqueRadial;
        return a;
    }
    default:
        break;
    }
    // Any other tool, or an SMD size current for an axial tool, leaves every variable untouched
    // and returns nothing.
    if (!EstOutilDeuxFils(outil) || !TailleTraversanteAxiale(t))
        return std::nullopt;
    LongueurCourante(p) = int16_t(v);
    // Texte1 adds the lead length: with fu = 1, LongFils = 10 and v = 40, it shows 50.
    return DeuxFils(p, fu * (p.parts.LongFils + LongueurCourante(p)));
}

// Capacitor and crystal diameters and two-lead widths are stored as halves, so Texte1 doubles
// them; w = 8 with fu = 1 shows 16. The radial electrolytic passes EstOutilDeuxFils and takes the
// generic two-lead path here.
std::optional<AffichageTaille> ChangeHauteur(Program& p, int w)
{
    const double fu = p.view.FacteurUnite;
    const int16_t outil = p.tools.Outil;
    if (EstOutilCondensateur(outil)) {
        p.tools.DiamCompR = int16_t(w);
        return AffichageTaille{2 * fu * p.tools.DiamCompR, kTexteCondensateur, kTexteLongueur,
                               kTexteHauteur, ApercuTaille::Condensateur};
    }
    if (!EstOutilDeuxFils(outil) || !TailleTraversanteAxiale(p.placement.TailleComp))
        return std::nullopt;
    LargeurCourante(p) = int16_t(w);
    return DeuxFils(p, 2 * fu * LargeurCourante(p));
}

// Option 1 has no size index, so it returns -1.
int16_t TailleCompOption(int option)
{
    switch (option) {
    case 0: return 0;
    case 2: return 6;
    case 3: return 7;
    case 4: return 8;
    default: return -1;
    }
}

void ClicTypeComposant(Program& p, int option)
{
    const int16_t t = TailleCompOption(option);
    // An option without an index changes neither OptionCMS nor TailleComp.
    if (t < 0)
        return;
    p.dialogs.OptionCMS = int16_t(option);
    p.placement.TailleComp = t;
}

// For the resistor, OptionCMS 0 gives 0 and any other value gives OptionCMS + 4, so option 2 gives
// 6 as TailleCompOption does. Tools 30 to 33 give 1 to 4, so ChimiqueRadial gives 4, which is
// kTailleChimiqueRadial.
int16_t TailleCompOutil(int16_t outil, int16_t optionCMS)
{
    if (outil == Resistance)
        return optionCMS == 0 ? int16_t(0) : int16_t(optionCMS + 4);
    if (outil >= Diode && outil <= ChimiqueRadial)
        return int16_t(outil - 29);
    return -1;
}

void DessineApercuTaille(Picture& im, const Program& p, ApercuTaille apercu)
{
    im.cls();
    im.setForeColor(kBlack);
    // An out-of-range TailleComp falls back to index 0, so the two array reads below stay in
    // bounds.
    const int16_t t = TailleValide(p.placement.TailleComp) ? p.placement.TailleComp : 0;
    const double l = p.parts.LongComp[size_t(t)];
    const double w = p.parts.LargComp[size_t(t)];
    switch (apercu) {
    case ApercuTaille::PastilleRonde:
        im.setFillStyle(kFillSolid);
        im.setFillColor(kBlack);
        im.circle(kCentreX, kCentreY, p.tools.TaillePast, kBlack);
        DessineTrouBlanc(im);
        break;
    case ApercuTaille::PastilleCarree: {
        const double r = p.tools.TaillePast;
        im.setFillStyle(kFillSolid);
        im.filledBox(kCentreX - r, kCentreY - r, kCentreX + r, kCentreY + r, kBlack);
        DessineTrouBlanc(im);
        break;
    }
    case ApercuTaille::Piste: {
        const int largeur = p.tools.LargPiste;
        // Integer halves, so that the bar is exactly LargPiste pixels wide.
        const int gauche = largeur / 2;
        // Example: LargPiste 5 gives halves 2 and 2, covering x 115 to 119, which is five pixels.
        // LargPiste 4 gives 2 and 1, covering x 115 to 118, which is four pixels.
        const int droite = (largeur - 1) / 2;
        im.filledBox(kCentreX - gauche, kHautPiste, kCentreX + droite, kBasPiste, kBlack);
        break;
    }
    case ApercuTaille::DeuxFils:
        im.setFillStyle(kFillTransparent);
        DessineDeuxFils(im, l, w, p.parts.LongFils);
        break;
    case ApercuTaille::ChimiqueRadial:
        im.setFillStyle(kFillTransparent);
        DessineRadial(im, l);
        break;
    case ApercuTaille::Condensateur:
        im.setFillStyle(kFillTransparent);
        DessineStade(im, p.tools.EcartCompR, p.tools.DiamCompR);
        break;
    }
    // Restored so the next drawing on Image2 finds a solid fill, whichever preview ran.
    im.setFillStyle(kFillSolid);
}

}  // namespace pelkor
