// Fixed colours of the pseudo-3D picture.
#pragma once

#include "platform/colour.h"

namespace pelkor::palette3d {

inline constexpr VbColor kFond = 0x808080;          // background, grey 128
inline constexpr VbColor kCuivreFace0 = 0x6000;     // copper and pads of the copper side
inline constexpr VbColor kCuivreFace1 = 0x4000;     // copper and pads of the component side
inline constexpr VbColor kGrisClair = 0xC0C0C0;     // pins, light edges, outlines
inline constexpr VbColor kEncoche = 0x303030;       // inner notch of an IC

// The pad colour of a part by its face.
inline constexpr VbColor CouleurPastillePartie(int face)
{
    return face != 0 ? kCuivreFace1 : kCuivreFace0;
}

}  // namespace pelkor::palette3d
