// Board view state: zoom, grid, display unit, scrolling, view modes, and the
// check marks of the view, grid and unit menus. The main window mirrors the
// check marks and the face icons onto its menus and toolbar (state -> UI);
// the view handlers only change this state.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace pelkor {

// The nine mutually exclusive items of the view menu: exactly one is checked.
enum class VueAffichage : int16_t {
    FCuivre,                    // copper face only
    FComp,                      // component face only
    FCuiComp,                   // both faces
    FaceCuivrePlandeMasse,      // copper face with its ground plane
    FaceComposantsPlandeMasse,  // component face with its ground plane
    PlanMasse,                  // independent ground plane
    Serigraph,                  // silkscreen only
    VernisEp,                   // solder mask
    PlanPerce,                  // drill plan
};

// The three items of the grid menu.
enum class ChoixGrille : int16_t {
    Pas254,   // step 10
    Pas127,   // step 5
    Pas0254,  // step 1
};

struct ViewState {
    double Zoom = 0;              // screen pixels per board point: 0.5, 1 .. 6
    int16_t PasGrille = 0;        // grid step in points: 10, 5 or 1
    double FacteurUnite = 0;      // display units per point (0.254: millimetres)
    int32_t DernierDefilementX = 0;  // last scroll bar values
    int32_t DernierDefilementY = 0;
    int16_t Vue3D = 0;            // -1 pseudo-3D view, 0 the 2D view
    int16_t VueFaces = 0;         // face filter of the 2D view: 0 copper, 1 component, 2 both
    int16_t IsolMasse = 0;        // ground-plane clearance of the manufacturing views
    // Steps of the pseudo-3D pictures: the shade step of the gradient being
    // drawn (single precision, as the shade) and the angle step of the
    // cylinder sweeps, in radians. Each picture sets them before use.
    float PasDegrade = 0;
    double PasAngle = 0;

    // Board distance from the picture's left and top edges to the board
    // origin (-ScaleLeft, -ScaleTop of the board picture).
    float OrigineVueX = 0;
    float OrigineVueY = 0;
    // 0 after the system repainted the board picture, 1 after the redraw
    // that follows.
    int16_t ImagePeinte = 0;

    // Menu check marks as the form is designed; the start-up and the
    // handlers change them.
    VueAffichage VueCochee = VueAffichage::FCuiComp;
    bool AffNetList = true;                       // "&Liaisons (NetList)"
    ChoixGrille GrilleCochee = ChoixGrille::Pas254;
    bool MillimetresCoche = true;                 // false: "1/10 &pouce" is checked

    // Working-face icons of the top toolbar: the copper icon shows until a
    // face is chosen.
    bool Dessin3Visible = true;
    bool Dessin4Visible = false;

    // Small and large change of the size bar of the "Dimensions" dialog:
    // the grid items set them to the grid step (0: the dialog's own).
    int16_t PasDefilementDimensions = 0;
};

inline bool Coche(const ViewState& v, VueAffichage item) { return v.VueCochee == item; }

}  // namespace pelkor
