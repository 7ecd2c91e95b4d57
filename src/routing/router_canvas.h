// What a router run draws on the board picture while it works, in board
// points: connection lines, the path of each routed connection and its
// vertices. The Qt layer draws them on the picture; the default draws
// nothing (tests, benchmarks).
#pragma once

#include <cstdint>

namespace pelkor::routing {

class RouterCanvas {
public:
    virtual ~RouterCanvas() = default;
    // The run draws in copy mode (13).
    virtual void SetCopyMode() {}
    virtual void Line(double x1, double y1, double x2, double y2, int32_t colour)
    {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)colour;
    }
    virtual void FilledBox(double x1, double y1, double x2, double y2, int32_t colour)
    {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)colour;
    }
};

inline constexpr int32_t kCouleurBlanc = 0xFFFFFF;
inline constexpr int32_t kCouleurChemin = 0xFF00FF;   // path of a routed connection
inline constexpr int32_t kCouleurSommet = 0xFF0000;   // its track vertices

}  // namespace pelkor::routing
