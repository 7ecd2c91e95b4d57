/*
 * Keeps a square block of the picture under the mouse, and softens the picture by blending each
 * pixel with the one up and to its left.
 */
#include "platform/tarvex32.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/board_view.h"

namespace pelkor {

namespace {

constexpr int kBlocCurseur = 100;

struct Canaux {
    int rouge, vert, bleu;
};

// A pixel read outside the picture (-1) gives red 255, green 0, blue 0.
Canaux Decompose(VbColor c)
{
    // Red is the low byte, then green, then blue.
    return {c & 255, (c / 256) & 255, (c / 65536) & 255};
}

int Moyenne(int a, int b)
{
    // Halves round to even: 3 and 4 give 3.5, which becomes 4.
    return int(roundHalfEven((a + b) / 2.0));
}

}  // namespace

void SauveBlocCurseur(Picture& image1, Program& p)
{
    OrigineDepuisEchelle(image1, p.view);
    // The origin is refreshed first so the mouse point maps to current pixels; the block is 100 by
    // 100.
    SaveClipboard(image1, PixelX(p.view, p.placement.XSouris), PixelY(p.view, p.placement.YSouris),
                  kBlocCurseur, kBlocCurseur);
}

void antialias(Picture& image1)
{
    const int64_t xs = int64_t(2 * image1.scaleWidth()), ys = int64_t(2 * image1.scaleHeight());
    // Pixel (x, y) has already been rewritten on an earlier pass, so each blend carries the
    // previous one along the diagonal.
    for (int64_t x = 0; x <= xs; ++x)
        for (int64_t y = 0; y <= ys; ++y) {
            const Canaux a = Decompose(image1.pixel(int(x), int(y)));
            const Canaux b = Decompose(image1.pixel(int(x + 1), int(y + 1)));
            image1.setPixel(int(x + 1), int(y + 1),
                            rgb(Moyenne(b.rouge, a.rouge), Moyenne(b.vert, a.vert),
                                Moyenne(b.bleu, a.bleu)));
        }
}

}  // namespace pelkor
