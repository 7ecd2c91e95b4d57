/*
 * Handles one typed character for the board picture. Space may first switch the working face.
 * Then, with the text tool or a text selected by the edit tool, the character is applied to
 * TexteSaisi, the image is redrawn at (XTexte, YTexte) and the caret moves to the text's new end.
 * The first key of a new text with the text tool sets up the font, the line height and the caret
 * before the key is applied. In the edit case the selected record's text follows TexteSaisi, and
 * the selection squares are erased before the redraw and shown again after it.
 */
#include "placement/text/text_keys.h"

#include <cstddef>

#include "document/board.h"
#include "document/text_items.h"
#include "placement/text/measure.h"
#include "placement/text/text_font.h"
#include "placement/text/text_image.h"
#include "program/program.h"
#include "view/board_view.h"

namespace pelkor {

namespace {

constexpr int kOutilTexte = 6;
constexpr int kOutilEdition = 17;
constexpr int kTexteEdite = 13;
constexpr int kEspace = 32;
constexpr int kRetourArriere = 8;
constexpr int kVirgule = 44;
constexpr int kPoint = 46;
constexpr int kGuillemet = 34;
constexpr int kGuillemetStocke = 31;  // a double quote would end a text item of the board file

bool EditionTexte(const Program& p)
{
    return p.tools.Outil == kOutilEdition && p.viewLinks.TypeEdition == kTexteEdite;
}

// Removes the last character of a UTF-8 text.
void RetireDernierCaractere(std::string& texte)
{
    // Continuation bytes (10xxxxxx) are dropped first and then the lead byte, so a two-byte
    // character loses both of its bytes.
    while (!texte.empty() && (static_cast<unsigned char>(texte.back()) & 0xC0) == 0x80)
        texte.pop_back();
    if (!texte.empty())
        texte.pop_back();
}

// The first key of a new text: the tool's font from the font dialog, the
// line height measured on the letter A, the caret.
void DebuteTexte(Program& p, BoardScreen& screen)
{
    AppliquePoliceTexte(p, screen.Image1);
    FontSpec f = screen.Image3.font();
    f.size = ZoomTexte(p) * p.tools.TailleTexte;
    screen.Image3.setFont(f);
    p.viewLinks.GrasImageTexte = p.tools.GrasTexte;
    p.viewLinks.ItaliqueImageTexte = p.tools.ItaliqueTexte;
    const TextState& t = p.text;
    // Measuring "A" sets HauteurTexte, which the caret length uses. The trace also shows the "A"
    // image and sets TexteAffiche to 1, so the trace after the key takes that image off again.
    TraceTexteSaisi(screen, p, t.XTexte, t.YTexte, "A");
    OrigineDepuisEchelle(screen.Image1, p.view);
    CreeCurseurTexte(screen.Image1, p, t.XTexte, t.YTexte, t.XTexte, t.YTexte, p.tools.AngleTexte,
                     t.HauteurTexte, p.view.OrigineVueX, p.view.OrigineVueY);
    screen.Image1.showCaret();
}

BoardText* TexteEdite(Board& b, const Program& p)
{
    const int32_t index = p.viewLinks.IndexEdition;
    if (index < 1 || index >= b.NbTextes || size_t(index) >= b.TabTextes.size())
        return nullptr;
    BoardText& record = b.TabTextes[size_t(index)];
    return record.deleted ? nullptr : &record;
}

}  // namespace

bool AppliqueTouche(std::string& texte, int keyAscii)
{
    if (keyAscii == kRetourArriere) {
        if (texte.empty())
            return false;
        RetireDernierCaractere(texte);
        return true;
    }
    // Space, control codes and codes above 255 are refused.
    if (keyAscii <= kEspace || keyAscii > 255)
        return false;
    int code = keyAscii;
    if (code == kVirgule)
        code = kPoint;
    else if (code == kGuillemet)
        code = kGuillemetStocke;
    // The single Windows-1252 byte is stored as UTF-8, which keeps TexteSaisi in the encoding
    // RetireDernierCaractere expects.
    texte += Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
    return true;
}

void Image1KeyPress(Board& b, Program& p, BoardScreen& screen, int keyAscii)
{
    if (keyAscii == kEspace)
        ChangeFaceTravail(p);
    const bool edition = EditionTexte(p);
    if (p.tools.Outil != kOutilTexte && !edition)
        return;
    std::string& texte = p.viewLinks.TexteSaisi;
    if (p.tools.Outil == kOutilTexte && texte.empty())
        DebuteTexte(p, screen);
    // The result is ignored: the text is redrawn and the caret placed even when nothing changed.
    AppliqueTouche(texte, keyAscii);
    if (edition)
        Call(p.text.hooks.EffacePetitsCarres, 0);
    TextState& t = p.text;
    TraceTexteSaisi(screen, p, t.XTexte, t.YTexte, texte);
    if (edition) {
        if (BoardText* record = TexteEdite(b, p))
            record->text = texte;
        Call(p.text.hooks.AffichePetitsCarres);
    }
    PlaceCurseurTexte(screen.Image1, p, t.XTexte, t.YTexte, t.LargeurTexte, t.HauteurTexte,
                      p.tools.AngleTexte, p.view.OrigineVueX, p.view.OrigineVueY);
}

}  // namespace pelkor
