// Program-wide values that the board view reads or writes but that belong
// to its neighbours: the board extents of the document, the text-image
// values of the text tool, the edit selection and frame, the zone
// rectangle, and the hooks into the manufacturing views. (The ghost, the
// mouse point and CurseurImpose are in PlacementState.) They live here until their own subsystem takes them
// over; every field keeps its program name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pelkor {

// A rectangle in board points, corners as given (not normalised).
struct RectanglePoints {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The same with corners that may hold fractions (the edit frame: a D-sub's
// frame ends in a half point).
struct RectangleReel {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Views of a later subsystem that the 2D redraw hands over to. Each one
// checks its own item of the view group and draws its view completely.
struct ManufacturingViewHooks {
    std::function<void()> PlanMasse_Click;  // independent ground plane
    std::function<void()> VernisEp_Click;   // solder mask
    std::function<void()> PlanPerce_Click;  // drill plan
};

struct ViewLinks {
    // Board extents as CalculDimensionsCircuit last left them.
    int32_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;

    // The text image: what PrepareImageTexte renders into Image3.
    std::string TexteSaisi;
    int16_t GrasImageTexte = 0;    // -1 bold
    int16_t ItaliqueImageTexte = 0;  // -1 italic

    // Edit selection and frame, zone rectangle.
    int16_t TypeEdition = 0;       // CodeEdition of the element under edit, 0 none
    int32_t IndexEdition = 0;      // its table index, 0 none
    int32_t XEdition = 0, YEdition = 0;
    RectangleReel CadreEdition;
    RectanglePoints RectZone;

    ManufacturingViewHooks hooks;
};

}  // namespace pelkor
