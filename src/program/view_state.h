// Board view state: zoom, grid, display unit, scrolling, view modes.
#pragma once

#include <cstdint>

namespace pelkor {

struct ViewState {
    double Zoom = 0;              // screen pixels per board point: 0.5, 1 .. 6
    int16_t PasGrille = 0;        // grid step in points: 10, 5 or 1
    double FacteurUnite = 0;      // display units per point (0.254: millimetres)
    int32_t DernierDefilementX = 0;  // last scroll bar values
    int32_t DernierDefilementY = 0;
    int16_t Vue3D = 0;            // -1 pseudo-3D view, 0 the 2D view
    int16_t VueFaces = 0;
    int16_t IsolMasse = 0;        // ground-plane clearance of the manufacturing views
};

}  // namespace pelkor
