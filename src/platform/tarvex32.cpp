#include "platform/tarvex32.h"

#include "platform/picture.h"

namespace pelkor {

int LineGrid(Picture&, int, int, int, int, int, int, int, int) { return 0; }
int SaveClipboard(Picture&, int, int, int, int) { return 0; }
int LoadEspace(Picture&, int, int, int, int) { return 0; }
int RazDC() { return 0; }

} // namespace pelkor
