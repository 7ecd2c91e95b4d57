// The board picture's pointer handlers: press, move and release, with the
// button code (1 left, 2 right, 4 middle; for a move the mask of the buttons
// held), the shift state (not read) and the pointer in board points. The main
// window calls them from the picture's mouse events.
#pragma once

#include <cstdint>
#include <optional>

namespace pelkor {

struct Board;
struct Program;
struct BoardScreen;

namespace BoutonsSouris {
inline constexpr int Gauche = 1;
inline constexpr int Droit = 2;
inline constexpr int Milieu = 4;
}  // namespace BoutonsSouris

void Image1MouseDown(Board& b, Program& p, BoardScreen& screen, int button, int shift, double x, double y);
void Image1MouseMove(Board& b, Program& p, BoardScreen& screen, int button, int shift, double x, double y);
void Image1MouseUp(Board& b, Program& p, BoardScreen& screen, int button, int shift, double x, double y);

// The undo step that follows every release with a tool: the next slot of
// the ring (10 becomes 1) receives the whole board.
void EnregistreAnnulation(const Board& b, Program& p);

// True while one of the manufacturing views (independent ground plane,
// drill plan, solder mask) is shown: placement presses do nothing there
// except the ground-plane pads.
bool VueFabrication(const Program& p);

}  // namespace pelkor
