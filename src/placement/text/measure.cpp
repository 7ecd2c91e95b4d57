/*
 * Supplies the zoom that text sizes are scaled by, and a measurement that holds a reference to one
 * picture, so that picture must outlive the measurement.
 */
#include "placement/text/measure.h"

#include "program/program.h"
#include "view/text_rotation.h"

namespace pelkor {

double ZoomTexte(const Program& p)
{
    return p.view.Zoom > 0 ? p.view.Zoom : 1;
}

MesureTexte MesureSurImage(const DrawingSurface& image)
{
    return [&image](const std::string& text, const std::string& fontName, double sizePixels,
                    int16_t bold, int16_t italic) {
        return MesureTexteRotation(image, text, fontName, sizePixels, bold, italic);
    };
}

}  // namespace pelkor
