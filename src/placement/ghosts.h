// Placement ghosts and rubber bands, drawn in not-XOR mode (10): drawing a
// figure twice in the same colour gives the picture back, so a ghost is
// moved by drawing it at its old place and then at the new one.
#pragma once

#include <cstdint>

#include "platform/colour.h"

namespace pelkor {

struct Board;
struct Program;
class Picture;

// True for the tools whose press places an element that the pointer shows
// as a ghost (pads and components).
bool OutilAvecFantome(int outil);

// The ghost of the current tool at (x, y): face-coloured parts in `couleur`,
// outlines in black, in the caller's draw mode. Other tools draw nothing.
void TraceFantome(Program& p, Picture& image1, int32_t x, int32_t y, VbColor couleur);

// The IC ghost at XFantome, YFantome with the current IC parameters.
void FantomeCircuitIntegre(Program& p, Picture& image1, VbColor couleur);

// Takes the current tool's ghost off the screen if one is shown; leaves
// FantomeVisible 0 and draw mode 13.
void EffaceFantome(Program& p, Picture& image1);

// One pointer move of a ghost tool: erases the ghost shown, draws it at
// XSouris, YSouris (the ghost protocol).
void DeplaceFantome(Program& p, Picture& image1);

// The pad grid of a connector outline being drawn from the fixed corner
// (x1, y1) to the moving corner (x2, y2): circle outlines in c.
void TraceConnecteurMove(Program& p, Picture& image1, int32_t x1, int32_t y1, int32_t x2,
                         int32_t y2, VbColor c);

// One pointer move with the left button alone of a rubber-band tool (the
// zone tool draws its own): erases
// the band drawn last and draws it to XSouris, YSouris.
void DeplaceElastique(Program& p, Picture& image1);

// Arrow keys with a placement tool: the ghost is drawn with the old
// Orientation (erasing it), Orientation takes the key and the ghost is drawn
// again. When no ghost is shown only the orientation changes.
void RotationFantomeTrans(Program& p, Picture& image1, int key);
void RotationFantomeAxial(Program& p, Picture& image1, int key);
void RotationFantomeCondo(Program& p, Picture& image1, int key);
void RotationFantomeSubD(Program& p, Picture& image1, int key);
void RotationFantomeCircuit(Program& p, Picture& image1, int key, int dc);

}  // namespace pelkor
