/*
 * Pure arithmetic that the plane, face and mask pictures share: the face filters, IC pad sizes
 * with a margin, screen pen widths rounded half to even, and the green ramp of the clearance
 * picture.
 */
#include "manufacturing/plane_geometry.h"

#include <cmath>
#include <cstddef>

namespace pelkor {

namespace {

constexpr int kFaceComponent = 1;
constexpr int kFaceRouterCopper = 2;
constexpr int kFaceRouterComponent = 3;

constexpr double kShadeStop = 120;
constexpr double kGreenTop = 150;

}  // namespace

bool PadOnFace(int face, int Fa)
{
    return face == Fa || (Fa == kFaceComponent && face == kFaceRouterComponent);
}

bool PartOnFace(int face, int Fa)
{
    return face == Fa || (Fa == kFaceComponent && face == kFaceRouterCopper);
}

IcPlanePads IcPadsWithMargin(int function, int M, double xPastDil, double yPastDil, double plccRadius,
                             double margin)
{
    return {FootprintOfIc(function, M), xPastDil + margin, yPastDil + margin, plccRadius + margin};
}

int RoundHalfEven(double v)
{
    // Under the default floating-point rounding mode nearbyint sends halves to the even neighbour:
    // 2.5 gives 2, 3.5 gives 4, -0.5 gives 0.
    return int(std::nearbyint(v));
}

int KnockOutPenWidth(double zoom, double isolMasse)
{
    return RoundHalfEven(2 * zoom * isolMasse + 1);
}

int TrackClearancePenWidth(double zoom, double width, double isolMasse)
{
    if (zoom * width < 1)
        return RoundHalfEven(2 * isolMasse + 1);
    return RoundHalfEven(zoom * (2 * isolMasse + width));
}

int TrackPenWidth(double zoom, double width)
{
    return zoom * width < 1 ? 1 : RoundHalfEven(zoom * width);
}

std::vector<int> IsolationGreens(int32_t yMin, int32_t yMax)
{
    std::vector<int> greens;
    if (yMax <= yMin)
        return greens;
    // Example: yMin 0, yMax 100 gives step 1.5; s reaches 120 after 80 rows and stops growing, so
    // green falls from 150 to CInt(150 - 60) = 90 and holds there.
    const double step = kGreenTop / (double(yMax) - yMin);
    greens.reserve(std::size_t(int64_t(yMax) - yMin));
    double s = 0;
    for (int64_t y = yMin; y < yMax; ++y) {
        greens.push_back(RoundHalfEven(kGreenTop - s / 2));
        if (s < kShadeStop)
            s += step;
    }
    return greens;
}

}  // namespace pelkor
