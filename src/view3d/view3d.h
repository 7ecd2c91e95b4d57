// The pseudo-3D screen picture: the shaded board, its ground planes, copper
// and pads, and the bodies of the parts. Every routine reads the element
// tables and never writes a record; it changes only view and drawing state
// (extents, OrigineVueX/Y, PasDegrade, PasAngle, the edit selection, and
// the drawing state of the surface it draws on).
//
// The main window binds p.hooks.TraceImage3D to TraceImage3D. The part
// pictures draw on any DrawingSurface whose user scale is in board points
// (Image1 on screen; a recorder in tests and benchmarks).
#pragma once

#include <cstdint>

#include "document/board.h"
#include "platform/drawing_surface.h"
#include "view/screen_mapping.h"

namespace pelkor {

struct Program;

// ---- the redraw ------------------------------------------------------------------------
// Repaints Image1 as the shaded board in a fixed order: background, board
// edges (or the extents), ground planes of the ticked ground-plane view,
// face-0 copper and pads, part pads and the face-0 IC bodies, face-1 copper
// and pads, SIL parts, D-sub pads, and last the component overlay. Clears
// the edit selection and Image3. Leaves LargeurDIL (the next IC's row
// spacing) and Orientation alone.
void TraceImage3D(const Board& board, Program& p, BoardScreen& screen);

// The ground plane of face Fa (0 copper side, any other the component side)
// over the extents, which must be in order: a green gradient with the
// clearances of every pad, part, IC and D-sub and of the tracks of face Fa
// cut out in CouleurVernis. Leaves the fill style transparent, width 1.
void TraceImagePMasseFace(DrawingSurface& image1, const Board& board, Program& p, int Fa);

// ---- enclosures and connectors (rectangles of TabRect by kind) ------------------------
// Silkscreen circles (kind 1): white outlines, a grey disc inside those of
// radius 5. Leaves the fill style transparent when there is one.
void TraceImageCercles(DrawingSurface& image1, const Board& board);
// Clock or HF can (kind 6), converter block (9), bridge rectifier (10),
// fuse holder (11): gradient and bevel over (Xn, Yn)-(Xnf, Ynf).
void TraceImageBoitier(DrawingSurface& image1, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
                       int32_t Ynf);
void TraceImageBoitierNoir(DrawingSurface& image1, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
                           int32_t Ynf);
void TraceImagePont(DrawingSurface& image1, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
                    int32_t Ynf);
// The bridge rectifier's body darkening by `pas` a point (4 on the screen,
// 1 on paper).
void TraceImagePontPas(DrawingSurface& image1, Program& p, float pas, int32_t Xn, int32_t Yn,
                       int32_t Xnf, int32_t Ynf);
void TraceImageFusible(DrawingSurface& image1, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
                       int32_t Ynf);
// Connector strip at the pitch PasConnecteur: a screw terminal block (20
// or more) with a screw on every round pad strictly inside, else a pin
// header with square pin ends.
void TraceImageConnecteur(DrawingSurface& image1, const Board& board, Program& p, int32_t Xn,
                          int32_t Yn, int32_t Xnf, int32_t Ynf);
// A screw head of radius r with its slot at (x, y).
void TraceImageDisque(DrawingSurface& image1, Program& p, double x, double y, double r);

// ---- parts ------------------------------------------------------------------------------
// Two-lead parts (TabComp): leads and shaded bodies, colour bands read from
// the value texts, radial cans, SMD blocks.
void TraceImageComp(DrawingSurface& image1, const Board& board, Program& p);
// ICs of function 0 (DIL below 44 pins, PLCC from 44): through-hole ones on
// every call, SMD ones on the call whose Fa is their face.
void TraceImageDIL(DrawingSurface& image1, const Board& board, Program& p, int Fa);
// SIL parts whose face is Fa: a shaded cylinder along the pins, pin-1 dot.
void TraceImageSIL(DrawingSurface& image1, const Board& board, Program& p, int Fa);
// Ceramic capacitors and crystals (TabCompR): chord-shaded rounded bodies.
void TraceImageCompR(DrawingSurface& image1, const Board& board, Program& p);
// DIP switches: red body, levers, then their numbers and "ON".
void TraceImageInterDip(DrawingSurface& image1, const Board& board, Program& p, int Fa);
// The switch numbers and "ON" of one DIP switch in white; F is not read.
void TraceImageInterDILNum(DrawingSurface& image1, const Program& p, int R, int M, int32_t Xn,
                           int32_t Yn, int L, int F, int DC);

// Heat sinks (kinds 3 lying and 4 standing) with fins by orientation R;
// nothing for an R outside 37..40.
void TraceImageRadiateurCouche(DrawingSurface& image1, Program& p, double x1, double y1, double x2,
                               double y2, int R);
void TraceImageRadiateurDebout(DrawingSurface& image1, Program& p, double x1, double y1, double x2,
                               double y2, int R);
// Relay (kind 7) and transformer (kind 5) boxes.
void TraceImageRelais(DrawingSurface& image1, Program& p, double x1, double y1, double x2, double y2);
void TraceImageTransfo(DrawingSurface& image1, Program& p, double x1, double y1, double x2, double y2);
// D-sub connector bodies and discrete-part pictures.
void TraceImageSubD(DrawingSurface& image1, const Board& board, Program& p);
// One D-sub body of M pins, pin 1 at (Xn, Yn), orientation R (nothing for
// an R outside 37..40).
void TraceImageUneSubD(DrawingSurface& image1, Program& p, int R, int M, double Xn, double Yn);
void TraceImageTrans(DrawingSurface& image1, const Board& board, Program& p);

// ---- the overlay and the polygonal board edges -------------------------------------------
// Polygonal board edges: each a green gradient masked to the polygon
// through Image3, outlined in CouleurVernis; sets f to 1 for each one drawn
// (a polygon of fewer than two points is not drawn). Leaves the fore colour
// CouleurVernis; the redraw clears Image3 afterwards.
void TraceImageContourPolygone(BoardScreen& screen, const Board& board, Program& p, int& f);
// The component overlay, drawn last by TraceImage3D: circles, capacitors,
// silkscreen lines, component-side ICs and DIP switches, D-subs,
// rectangles by kind, discrete parts, two-lead parts, texts.
void TraceImageComposants(const Board& board, Program& p, BoardScreen& screen);
// Every rectangle by kind (a kind above 11 is a connector of pitch kind - 8,
// which goes to PasConnecteur); width 1 and copy pen.
void TraceImageRectangles(DrawingSurface& image1, const Board& board, Program& p);
// Silkscreen lines in white.
void TraceImageLignes(DrawingSurface& image1, const Board& board);
// Texts, dark grey over near-white ground and white elsewhere, sampled
// 3 points into the text's cell.
void TraceImageTextes(Picture& image1, const Board& board, const Program& p);

}  // namespace pelkor
