#include "platform/tarvex32.h"

#include "platform/picture.h"

#include <algorithm>

namespace pelkor {

int LineGrid(Picture& picture, int left, int top, int right, int bottom, int step, int minorGrey,
             int majorGrey, int majorEvery)
{
    if (step < 1 || right < left || bottom < top)
        return 0;
    // The grid has its own pen: copy mode, one pixel, solid; the caller's
    // drawing state is left as it was.
    const DrawState saved = picture.state();
    DrawState pen;
    picture.setState(pen);
    const VbColor minor = rgb(minorGrey, minorGrey, minorGrey);
    const VbColor major = rgb(majorGrey, majorGrey, majorGrey);
    auto colourOf = [&](int index) {
        return majorEvery > 0 && index % majorEvery == 0 ? major : minor;
    };
    const int lastX = std::min(right, picture.pixelWidth() - 1);
    const int lastY = std::min(bottom, picture.pixelHeight() - 1);
    // Minor lines first, major lines over them, so crossings show the major grey.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0, x = left; x <= lastX; ++i, x += step)
            if ((colourOf(i) == major) == (pass == 1))
                picture.linePixels(x, top, x, lastY, colourOf(i));
        for (int i = 0, y = top; y <= lastY; ++i, y += step)
            if ((colourOf(i) == major) == (pass == 1))
                picture.linePixels(left, y, lastX, y, colourOf(i));
    }
    picture.setState(saved);
    return 0;
}

int SaveClipboard(Picture&, int, int, int, int)
{
    return 0;
}

int LoadEspace(Picture&, int, int, int, int)
{
    return 0;
}

int RazDC()
{
    return 0;
}

} // namespace pelkor
