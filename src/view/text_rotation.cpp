/*
 * Builds per-call screen fonts and writes, measures and frames rotated texts. PoliceEcran converts
 * a size in pixels and an angle in degrees into a LogicalFont. TraceTexteRotation and
 * MesureTexteRotation both use it, so measuring and drawing agree. PrepareImageTexte measures
 * TexteSaisi, sizes Image3 in board points and gives it a scale whose origin is the corner where
 * the text starts. TraceTexte can then draw at (0, 0) and blit the picture's whole scale.
 */
#include "view/text_rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/screen_mapping.h"

namespace pelkor {

namespace {

constexpr int kFontWeightBold = 600;
constexpr int kCellHeightPerSize100 = 144;  // cell height = 1.44 x size

// True when a text starting at (px, py) cannot reach the surface in any
// direction: no glyph is wider than twice the cell height.
bool HorsSurface(const DrawingSurface& s, int32_t px, int32_t py, const LogicalFont& font,
                 size_t bytes)
{
    // A font with no positive height is assumed to have a 64-pixel cell for this test.
    const int64_t cell = font.height > 0 ? font.height : 64;
    // With a 29-pixel cell, 5 bytes and width 0, the reach is 29 x 12 = 348 pixels around the
    // surface.
    const int64_t reach = cell * (2 * int64_t(bytes) + 2) + std::max(font.width, 0) * int64_t(bytes);
    return px < -reach || py < -reach || px > s.pixelWidth() + reach || py > s.pixelHeight() + reach;
}

}  // namespace

std::optional<LogicalFont> PoliceEcran(const std::string& fontName, double size, int16_t width,
                                       int16_t bold, int16_t italic, int16_t underline,
                                       int16_t strikeOut, int16_t angle)
{
    int16_t height = 0, escapement = 0;
    // With size 25, the cell height is 144 x 25 / 100 = 36 pixels. An angle of 90 gives escapement
    // 900.
    if (!tryCInt(kCellHeightPerSize100 * size / 100.0, height) || !tryCInt(10.0 * angle, escapement))
        return std::nullopt;
    LogicalFont f;
    f.faceName = QString::fromStdString(fontName);
    f.height = std::abs(int(height));
    f.width = width;
    f.escapement = escapement;
    // Only -1 counts as bold or italic. Underline and strike-out accept any nonzero value.
    f.weight = bold == -1 ? kFontWeightBold : 0;
    f.italic = italic == -1;
    f.underline = underline != 0;
    f.strikeOut = strikeOut != 0;
    return f;
}

void TraceTexteRotation(DrawingSurface& picture, const std::string& text, int16_t& angle,
                        const std::string& fontName, double size, int16_t width, int16_t bold,
                        int16_t italic, int16_t underline, int16_t strikeOut, int32_t x, int32_t y)
{
    // Done before any early return, so the caller sees 360 even when nothing is drawn.
    if (angle == 0)
        angle = 360;
    const auto font = PoliceEcran(fontName, size, width, bold, italic, underline, strikeOut, angle);
    if (!font)
        return;
    if (text.empty())
        return;
    // The current position is set even if the text is later found off the surface.
    picture.setCurrentX(x);
    picture.setCurrentY(y);
    const int32_t px = ArrondiPixel(picture.toDeviceX(x)), py = ArrondiPixel(picture.toDeviceY(y));
    if (HorsSurface(picture, px, py, *font, text.size()))
        return;
    picture.textOut(px, py, *font, QString::fromStdString(text));
}

TextExtent MesureTexteRotation(const DrawingSurface& picture, const std::string& text,
                               const std::string& fontName, double size, int16_t bold,
                               int16_t italic)
{
    const auto font = PoliceEcran(fontName, size, 0, bold, italic, 0, 0, 0);
    // A refused font gives a cell height of 0. An empty text keeps the font's height.
    if (!font || text.empty())
        return TextExtent{0, font ? font->height : 0};
    return picture.measureText(*font, QString::fromStdString(text));
}

bool PrepareImageTexte(Picture& image3, Program& p, int16_t& angle)
{
    // A zero, negative or NaN zoom is treated as 1.
    const double zoom = p.view.Zoom > 0 ? p.view.Zoom : 1;
    ViewLinks& links = p.viewLinks;
    TextExtent e = MesureTexteRotation(image3, links.TexteSaisi, p.tools.PoliceTexte,
                                       zoom * p.tools.TailleTexte, links.GrasImageTexte,
                                       links.ItaliqueImageTexte);
    if (e.cx == 0)
        e.cx = 2;
    if (e.cy == 0)
        e.cy = 2;
    // A 57-pixel extent at Zoom 2 gives 28.5, which rounds to 28, plus 2: 30 points.
    double w = roundHalfEven(e.cx / zoom) + 2;
    double h = roundHalfEven(e.cy / zoom) + 2;
    const bool turned = angle == 90 || angle == 270;
    if (turned)
        std::swap(w, h);

    RectangleReel& frame = links.CadreEdition;
    const bool leftward = angle == 180 || angle == 270;
    const bool upward = angle == 90 || angle == 180;
    // At 180 degrees the frame runs left and up from x1, y1. At 270 it runs left and down, with w
    // and h already swapped.
    frame.x2 = frame.x1 + int32_t(leftward ? -w : w);
    frame.y2 = frame.y1 + int32_t(upward ? -h : h);

    const double pixelsW = roundHalfEven(zoom * w), pixelsH = roundHalfEven(zoom * h);
    image3.setPersistent(true);
    // The limit is inclusive: 4096 x 4096 = 2^24 pixels is still accepted.
    if (pixelsW * pixelsH > double(kMaxImageTextePixels)) {
        image3.resize(1, 1);
        image3.cls();
        return false;
    }
    image3.resize(int(pixelsW), int(pixelsH));
    // A whole fresh map, whose origin is the corner where the text starts:
    // the pseudo-3D polygon edges leave Image3 with a shifted one.
    image3.setScaleMap(ScaleMap{});
    // For leftward text, the scale runs from w down to 0, so point 0 is the right edge where the
    // text starts. The same holds vertically for upward text.
    image3.setScale(leftward ? w : 0, upward ? h : 0, leftward ? -w : w, upward ? -h : h);
    image3.cls();
    return true;
}

}  // namespace pelkor
