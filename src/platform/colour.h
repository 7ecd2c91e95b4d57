#pragma once

#include <QColor>

#include <cstdint>

namespace pelkor {

// A colour as the program stores it: &HBBGGRR (red in the low byte).
// -1 is used by pixel reads for "outside the picture".
using VbColor = std::int32_t;

inline constexpr VbColor kBlack = 0x000000;
inline constexpr VbColor kWhite = 0xFFFFFF;

// RGB(r, g, b) with each channel clamped to 0..255.
VbColor rgb(int red, int green, int blue);

// RGB of real channels: each rounded to the nearest integer (halves to even),
// then clamped to 0..255.
VbColor rgbRound(double red, double green, double blue);

inline constexpr int redOf(VbColor c) { return c & 0xFF; }
inline constexpr int greenOf(VbColor c) { return (c >> 8) & 0xFF; }
inline constexpr int blueOf(VbColor c) { return (c >> 16) & 0xFF; }

QColor toQColor(VbColor c);
VbColor fromQColor(const QColor& c);

// The 0xAARRGGBB pixel of a QImage::Format_RGB32 image for a colour, and back.
inline constexpr std::uint32_t toPixel(VbColor c)
{
    return 0xFF000000u | (std::uint32_t(redOf(c)) << 16) | (std::uint32_t(greenOf(c)) << 8)
        | std::uint32_t(blueOf(c));
}
inline constexpr VbColor fromPixel(std::uint32_t p)
{
    return VbColor(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

} // namespace pelkor
