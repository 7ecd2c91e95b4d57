// State of the edit tool.
#pragma once

#include <cstdint>
#include <vector>

namespace pelkor {

// One entry of the edit tool's hit list: an element's CodeEdition and its
// table index (-1 once the element was deleted, until the next compaction).
struct Touche {
    int16_t kind = 0;
    int32_t index = 0;
};

// A point in board points that may hold a fraction.
struct PointEdition {
    double x = 0, y = 0;
};

// Slots of the hit list before it grows (slot 0 unused).
inline constexpr int kSlotsTouches = 51;

struct EditState {
    int16_t OrientationEdit = 0;  // of the rectangle being drawn or the element being edited
    double TailleRepere = 0;      // half side of an edit handle (2 / Zoom)
    int16_t PoigneesCachees = 0;  // 1: the handles are not on screen
    int16_t MargeRectZone = 0;    // half side of the zone set around a click by a delete or a font change

    // Hit list of the last press: slots 1 .. NbTouches-1; it grows past 50
    // hits instead of refusing them. IndexTouche is the slot being edited,
    // ToucheEdition its copy for the Del key.
    std::vector<Touche> ListeTouches = std::vector<Touche>(kSlotsTouches);
    int32_t NbTouches = 1;
    int32_t IndexTouche = 1;
    int32_t ToucheEdition = 1;

    // Sizes of the edited pad, circle, text or track, and their values before
    // the last slider change.
    float TailleEdition = 0, TailleEditionAvant = 0;
    double LargPisteEdition = 0, LargPisteEditionAvant = 0;

    // Handle test results: CodePoignee, pointer shape (0: on no handle and
    // outside the move zone), grabbed point, start of a move, grabbed vertex.
    int16_t PoigneeEdition = 0;
    int16_t CurseurEdition = 0;
    PointEdition PointPoignee, OrigineGlisse;
    int32_t SommetPoignee = 0;
    double XMinPoly = 0, YMinPoly = 0, XMaxPoly = 0, YMaxPoly = 0;

    // Displacement of the current drag step, read by the movers of attached ends.
    int32_t DeltaGlisseX = 0, DeltaGlisseY = 0;
    // Unsnapped point of the last press (then the last drag point of a
    // circle move), and of the last press that ran the hit test.
    PointEdition OrigineGlisseCercle, PointClic;

    int16_t OrientationAvant = 0;    // before the last arrow-key turn
    // The element RetraceEdit restores, and the board's renumbering count
    // when it was noted: a record that moved since is not drawn.
    int16_t TypeRetrace = 0;
    int32_t IndexRetrace = 0;
    uint64_t RenumerotationRetrace = 0;
    int16_t ModificationEnCours = 0;  // 1 while a turn or the slider changes the element
    // A left press of the edit tool not yet released: while it holds a
    // handle or the element, the edit keys wait for the release.
    bool BoutonTenu = false;
    int16_t EditionTournee = 0;       // 1: handles taken down for a turn not finished

    // Geometry of the edited part.
    int16_t LongueurEdition = 0;      // body length or lead spacing
    int16_t FilEdition = 0;           // lead length
    int16_t LargeurCompEdition = 0;   // body width or diameter
    int16_t TailleCompEdition = 0;    // CodeTailleComp
    int16_t NbBrochesEdition = 0;     // IC pins
    int16_t NbBrochesSubDEdition = 0; // D-sub pins
    int16_t TypeTransEdition = 0;     // CodeTrans
    int16_t CMSEdition = 0;           // -1 surface-mounted
    int16_t NbBrochesCadre = 0;       // pins of the IC or D-sub whose ghost was drawn last

    // Pads on pin 1 and pin 2 of the edited two-lead part or capacitor.
    int32_t PastRondeComp1 = 0, PastRondeComp2 = 0;
    int32_t PastCarreeComp1 = 0, PastCarreeComp2 = 0;
};

}  // namespace pelkor
