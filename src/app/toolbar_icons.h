// The pictures of the toolbar buttons, drawn by the program: 16 x 16 for the
// top toolbar, 22 x 22 for the two others.
#pragma once

#include <QIcon>

namespace pelkor {

// Image `image` (from 1) of the image list of toolbar 1, 2 or 3.
QIcon ToolbarIcon(int toolbar, int image);
// The working-face pictures Dessin3 (copper side) and Dessin4 (component side).
QIcon FaceIcon(bool componentSide);

}  // namespace pelkor
