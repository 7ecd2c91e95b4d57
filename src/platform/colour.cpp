/*
 * Converts between the program's &HBBGGRR integers and Qt colours, clamping each channel into
 * 0..255.
 */
#include "platform/colour.h"

#include "platform/vb_numerics.h"

#include <algorithm>

namespace pelkor {

namespace {
int clampChannel(double v)
{
    // NaN fails v >= 0 and gives 0; 300.0 gives 255, and -2.0 gives 0.
    if (!(v >= 0)) // also NaN
        return 0;
    return v > 255 ? 255 : int(v);
}
} // namespace

VbColor rgb(int red, int green, int blue)
{
    return VbColor(std::clamp(red, 0, 255) | (std::clamp(green, 0, 255) << 8)
                   | (std::clamp(blue, 0, 255) << 16));
}

VbColor rgbRound(double red, double green, double blue)
{
    return rgb(clampChannel(roundHalfEven(red)), clampChannel(roundHalfEven(green)),
               clampChannel(roundHalfEven(blue)));
}

QColor toQColor(VbColor c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

VbColor fromQColor(const QColor& c)
{
    // Converted to RGB first, so a colour held in another spec still yields its RGB channels.
    const QColor rgbColor = c.toRgb();
    return rgb(rgbColor.red(), rgbColor.green(), rgbColor.blue());
}

} // namespace pelkor
