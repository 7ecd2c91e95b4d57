// The rules of the "Dimensions" dialog, apart from its widgets: what each
// bar sets for the current tool, what the dialog then shows, the type
// options, the toolbar presets and the preview drawing.
#pragma once

#include <cstdint>
#include <optional>

namespace pelkor {

struct Program;
class Picture;

// Tool codes the dialog serves.
namespace OutilsTaille {
inline constexpr int16_t PastilleRonde = 1;
inline constexpr int16_t PastilleCarree = 2;
inline constexpr int16_t Piste = 3;
inline constexpr int16_t Resistance = 23;
inline constexpr int16_t Condensateur = 24;
inline constexpr int16_t Diode = 30;
inline constexpr int16_t ChimiqueAxial = 31;
inline constexpr int16_t Self = 32;
inline constexpr int16_t ChimiqueRadial = 33;
inline constexpr int16_t Quartz = 34;
}  // namespace OutilsTaille

// Size indexes (CodeTailleComp) the type options give.
inline constexpr int16_t kTailleChimiqueRadial = 4;
inline constexpr int16_t kPremiereTailleCMS = 5;

enum class ApercuTaille : uint8_t {
    PastilleRonde,
    PastilleCarree,
    Piste,
    DeuxFils,        // leads and body box
    ChimiqueRadial,  // body circle and two rings
    Condensateur,    // stadium around both pins
};

// What the dialog shows after a bar set a variable.
struct AffichageTaille {
    double texte1 = 0;     // Texte1, in display units
    int16_t texte2 = 0;    // Texte slot naming the element
    int16_t label1 = 0;    // Texte slot of Label1
    int16_t label2 = -1;   // Texte slot of Label2, -1 empty
    ApercuTaille apercu = ApercuTaille::PastilleRonde;
};

bool EstOutilDeuxFils(int16_t outil);        // 23, 30 .. 33
bool EstOutilCondensateur(int16_t outil);    // 24, 34

// The horizontal bar moved to v: sets the tool's variable; nothing when the
// tool has no rule (or an SMD size is current for the axial tools).
std::optional<AffichageTaille> ChangeTaille(Program& p, int v);
// The vertical bar moved to w.
std::optional<AffichageTaille> ChangeHauteur(Program& p, int w);

// The size index a type option gives: 0 for "Traversant", 6, 7, 8 for the
// SMD options 2, 3, 4; -1 for an index that has no option.
int16_t TailleCompOption(int option);
// Click on type option i: OptionCMS := i, TailleComp from the option.
void ClicTypeComposant(Program& p, int option);
// Size index a component-toolbar tool chooses for the next two-lead part:
// the resistor from OptionCMS, tools 30 .. 33 by their code; -1 for others.
int16_t TailleCompOutil(int16_t outil, int16_t optionCMS);

// Clears the preview and draws the element in black, one pixel per board
// point, leaving the fill style solid.
void DessineApercuTaille(Picture& image, const Program& p, ApercuTaille apercu);

}  // namespace pelkor
