// The edit handles: small squares on the edit frame (segment ends, box
// corners and edge middles, polygon vertices), drawn in the not-XOR pen so
// a second drawing takes them off; the test of which handle, or the move
// zone, lies under the pointer.
#pragma once

#include <cstdint>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

// Draws every handle of the element of kind TypeEdition (a second call
// takes them off). For a polygon it also sets CadreEdition to (XClic,
// YClic, XSouris, YSouris).
void TracePetitsCarres(Picture& image1, Program& p);
// Puts the handles on the screen when they are not.
void AffichePetitsCarres(Picture& image1, Program& p);
// Takes the handles down when they are shown. With the pointer on no
// handle and outside the move zone, and no turn or slider change under way,
// the edited element becomes the one to restore; with mode 1 it is then
// restored and the whole view redrawn, which ends the edit. True when it
// redrew the view.
bool EffacePetitsCarres(Board& b, Program& p, BoardScreen& screen, int mode);
// Which handle lies at the unsnapped point (X, Y): PoigneeEdition,
// CurseurEdition and the mouse pointer, PointPoignee, OrigineGlisse,
// SommetPoignee and the frame's extremes. Handles are caught 3 pixels each
// side of their point; the last handle that matches wins.
void TestPetitsCarres(Board& b, Program& p, Picture& image1, double X, double Y);

}  // namespace pelkor
