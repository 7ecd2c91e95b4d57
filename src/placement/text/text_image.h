// The image of a text being typed or edited: rendered white on black into
// the hidden picture Image3 (by PrepareImageTexte of the board view) and
// XOR-transferred onto Image1, so a second transfer at the same place gives
// the board back; the caret at the text's end; the turn of a selected text.
//
// Who calls what:
//   - pointer move with the text tool (6): DeplaceImageTexte;
//   - press of the text tool: after appending the record, TraceTexteSaisi
//     (x, y, TexteSaisi) with the raw point, then CacheCurseurTexte;
//   - arrow key with the text tool: AngleTexte from the key, TraceTexteSaisi
//     (XTexte, YTexte, TexteSaisi), then CreeCurseurTexte (XTexte, YTexte,
//     XTexte, YTexte, AngleTexte, HauteurTexte, OrigineVueX, OrigineVueY);
//   - arrow key on a selected text (edit tool): TexteAffiche 0, AngleTexte
//     from the key, RotationFantomeTexte, TraceTexteSaisi (frame x1, y1,
//     TexteSaisi), CreeCurseurTexte on the frame corners;
//   - edit tool: TraceTexteSaisi to adopt a selected text, CreeCurseurTexte
//     on its frame, PlaceCurseurTexte while it is dragged.
#pragma once

#include <cstdint>
#include <string>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

// The angle of the text tool for an arrow key (37 left 180, 38 up 90,
// 39 right 0, 40 down 270); -1 for any other key.
int16_t AngleTouche(int keyCode);

// The far corner of a text's frame from its anchor (x1, y1), its extent
// along the baseline w and its cell height h at `angle`; the anchor itself
// for an angle that is not a quarter turn.
struct CoinTexte {
    double x = 0, y = 0;
};
CoinTexte CoinOppose(double x1, double y1, double w, double h, int angle);

// XOR-transfers the whole of Image3 onto Image1 with its origin corner on
// the board point (x, y). Reads OrigineVueX/Y as they stand.
void TransfereImageTexte(BoardScreen& screen, const Program& p, double x, double y);

// Shows `text` at (x, y) in place of the image shown there (when
// TexteAffiche is 1; otherwise the text is taken as already on the board),
// sized from TexteSaisi; LargeurTexte, HauteurTexte measure `text`;
// TexteAffiche becomes 1. With a text selected by the edit tool, the far
// corner of CadreEdition follows.
void TraceTexteSaisi(BoardScreen& screen, Program& p, double x, double y, const std::string& text);

// Creates the caret for a text anchored at (xa, ya) ending at (xe, ye)
// (board points) at a quarter-turn angle, places and shows it; `hauteur`
// is the text height in points. Any other angle only shows the caret.
void CreeCurseurTexte(Picture& image1, const Program& p, double xa, double ya, double xe, double ye,
                      int angle, double hauteur, double origineX, double origineY);

// Moves the caret to the end of a text of `largeur` by `hauteur` points
// anchored at (x, y); nothing for an angle that is not a quarter turn.
void PlaceCurseurTexte(Picture& image1, const Program& p, double x, double y, double largeur,
                       double hauteur, int angle, double origineX, double origineY);

// Hides the caret (every press of the text tool, the redraw, the end of an
// edit selection, the pseudo-3D view).
void CacheCurseurTexte(Picture& image1);

// Pointer move with the text tool: the image follows the pointer to the
// nearest whole point and the caret goes to its end. A pointer beyond the
// 16-bit range leaves everything as it is.
void DeplaceImageTexte(BoardScreen& screen, Program& p, double x, double y);

// Arrow key on a text selected with the edit tool (after TexteAffiche 0 and
// AngleTexte from the key): the image at the old angle is taken off, the
// text is rendered and shown at AngleTexte from the same anchor, and its
// record takes the angle and the anchor.
void RotationFantomeTexte(Board& b, Program& p, BoardScreen& screen);

}  // namespace pelkor
