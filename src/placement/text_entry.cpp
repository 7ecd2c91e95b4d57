/*
 * Two steps of the text tool: dropping the typed text as a new board record, and turning it with
 * an arrow key. DeposeTexte appends a record built from the tool's font settings and TexteSaisi,
 * then empties TexteSaisi and clears Image3, so the next key starts a new text. TourneTexteSaisi
 * sets AngleTexte from the key and re-renders the text at its anchor.
 */
#include "placement/text_entry.h"

#include "document/board.h"
#include "placement/text/text_image.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/screen_mapping.h"

namespace pelkor {

void DeposeTexte(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    std::string& texte = p.viewLinks.TexteSaisi;
    int16_t xt = 0, yt = 0;
    // An empty text, or a point outside the 16-bit range, adds no record; the caret is still
    // hidden.
    if (!texte.empty() && tryCInt(x, xt) && tryCInt(y, yt)) {
        OrigineDepuisEchelle(screen.Image1, p.view);
        BoardText t;
        t.x = xt;
        t.y = yt;
        t.size = p.tools.TailleTexte;
        t.bold = p.tools.GrasTexte;
        t.italic = p.tools.ItaliqueTexte;
        t.angle = p.tools.AngleTexte;
        t.text = texte;
        t.font = p.tools.PoliceTexte;
        AppendRecord(b.TabTextes, b.NbTextes, t);
        TraceTexteSaisi(screen, p, x, y, texte);
        texte.clear();
        screen.Image3.cls();
    }
    CacheCurseurTexte(screen.Image1);
}

void TourneTexteSaisi(Program& p, BoardScreen& screen, int keyCode)
{
    const int16_t angle = AngleTouche(keyCode);
    if (angle < 0)
        return;
    p.tools.AngleTexte = angle;
    const TextState& t = p.text;
    TraceTexteSaisi(screen, p, t.XTexte, t.YTexte, p.viewLinks.TexteSaisi);
    CreeCurseurTexte(screen.Image1, p, t.XTexte, t.YTexte, t.XTexte, t.YTexte, angle, t.HauteurTexte,
                     p.view.OrigineVueX, p.view.OrigineVueY);
}

}  // namespace pelkor
