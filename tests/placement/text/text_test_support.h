// Small builders shared by the text tool tests.
#pragma once

#include <string>
#include <vector>

#include "document/board.h"
#include "placement/text/measure.h"
#include "program/program.h"

namespace pelkor::test {

inline Program ProgrammeDemarre()
{
    Program p;
    SetStartupDefaults(p);
    return p;
}

inline BoardText Texte(int32_t x, int32_t y, std::string text, float size = 6, int16_t angle = 0)
{
    BoardText t;
    t.x = x;
    t.y = y;
    t.size = size;
    t.angle = angle;
    t.text = std::move(text);
    t.font = "Arial";
    return t;
}

inline int32_t Ajoute(Board& b, const BoardText& t) { return AppendRecord(b.TabTextes, b.NbTextes, t); }

// A fixed measurement: every character is `parCaractere` pixels wide, the
// cell `hauteur` pixels high, whatever the font. Records the bold flag of
// each call.
struct MesureFixe {
    int parCaractere = 17;
    int hauteur = 9;
    std::vector<int16_t> gras;

    MesureTexte fonction()
    {
        return [this](const std::string& text, const std::string&, double, int16_t bold, int16_t) {
            gras.push_back(bold);
            return TextExtent{parCaractere * int(text.size()), hauteur};
        };
    }
};

}  // namespace pelkor::test
