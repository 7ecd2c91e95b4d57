// The board picture's key-down handler. (The key-press handler, with the
// working-face switch and the typing of texts, belongs to the text tools.)
#pragma once

namespace pelkor {

struct Board;
struct Program;
struct BoardScreen;

namespace CodesTouches {
inline constexpr int Espace = 32;
inline constexpr int Suppr = 46;
inline constexpr int Gauche = 37;
inline constexpr int Haut = 38;
inline constexpr int Droite = 39;
inline constexpr int Bas = 40;
}  // namespace CodesTouches

// KeyDown: Delete with the zone tool, Space, Delete and the arrows with the
// edit tool, the arrows with a placement tool (turning the ghost, the
// orientation of the next rectangle, the angle of the typed text). An error
// ends the key's work and is shown under Texte(29).
void Image1KeyDown(Board& b, Program& p, BoardScreen& screen, int keyCode, int shift);

}  // namespace pelkor
