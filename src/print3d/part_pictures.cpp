// The part pictures print nothing yet: the page and its overlay call them
// in their places, and each will print its parts there.
#include "print3d/part_pictures.h"

namespace pelkor {

void ImprimeImageDIL(PrintContext&, int) {}
void ImprimeImageSIL(PrintContext&, int) {}
void ImprimeImageInterDIP(PrintContext&) {}
void ImprimeImageTrans(PrintContext&, double, double, double) {}
void ImprimeImageSubD(PrintContext&, int, int, double, double, double, double, double) {}
void ImprimeImagePont(PrintContext&, double, double, double, double, double, double, double) {}
void ImprimeImageFusible(PrintContext&, double, double, double, double, double, double, double) {}
void ImprimeImageDisque(PrintContext&, double, double, double, double, double, double) {}

}  // namespace pelkor
