// Orientation of a footprint. Every footprint is described for orientation
// 39 (right) as offsets from its anchor; the three other orientations are the
// same drawing turned about the anchor by a quarter, a half and three quarters
// of a turn clockwise on screen (y grows downward). This header holds that one
// rule, so no package repeats its figure four times. No Qt.
#pragma once

namespace pelkor {

// A point or an offset in board points. Real, because some packages put
// corners on half points (D-sub outlines, SMD pads, heat-sink fins).
struct BoardXY {
    double x = 0;
    double y = 0;
    friend bool operator==(const BoardXY&, const BoardXY&) = default;
};

// The orientation codes, the arrow-key codes that set them.
inline constexpr int kOrientLeft = 37;
inline constexpr int kOrientUp = 38;
inline constexpr int kOrientRight = 39;
inline constexpr int kOrientDown = 40;

inline constexpr bool IsOrientation(int R) { return R >= kOrientLeft && R <= kOrientDown; }

// Quarter turns clockwise from orientation 39: 39 -> 0, 40 -> 1, 37 -> 2,
// 38 -> 3; -1 for a value that is no orientation.
inline constexpr int QuarterTurns(int R)
{
    switch (R) {
    case kOrientRight: return 0;
    case kOrientDown: return 1;
    case kOrientLeft: return 2;
    case kOrientUp: return 3;
    default: return -1;
    }
}

// The orientation a quarter turn clockwise from R (37 -> 38 -> 39 -> 40 -> 37);
// any other value is returned unchanged.
inline constexpr int NextOrientationClockwise(int R)
{
    return IsOrientation(R) ? (R == kOrientDown ? kOrientLeft : R + 1) : R;
}

// The offset (dx, dy) of orientation 39 turned by q quarter turns clockwise:
// (-dy, dx), (-dx, -dy), (dy, -dx) for q = 1, 2, 3.
inline constexpr BoardXY TurnOffset(int q, double dx, double dy)
{
    switch (q & 3) {
    case 1: return {-dy, dx};
    case 2: return {-dx, -dy};
    case 3: return {dy, -dx};
    default: return {dx, dy};
    }
}

// An anchor and an orientation: maps offsets of orientation 39 to board
// points. A frame built from a value that is no orientation is not valid;
// its mapping then leaves offsets unturned, and callers test valid() first.
class OrientedFrame {
public:
    constexpr OrientedFrame(int R, double Xn, double Yn)
        : q_(QuarterTurns(R)), anchor_{Xn, Yn}
    {
    }
    constexpr bool valid() const { return q_ >= 0; }
    constexpr int quarterTurns() const { return q_ < 0 ? 0 : q_; }
    constexpr BoardXY anchor() const { return anchor_; }
    constexpr BoardXY operator()(double dx, double dy) const
    {
        const BoardXY t = TurnOffset(quarterTurns(), dx, dy);
        return {anchor_.x + t.x, anchor_.y + t.y};
    }

private:
    int q_;
    BoardXY anchor_;
};

} // namespace pelkor
