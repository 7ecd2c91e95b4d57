// Small pieces shared by the zone operations: the inside test, the face
// filters, the check of a record index, and writes that refuse a value
// outside the range of the field they go to.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "program/zone_state.h"

namespace pelkor {

// The zone's inside test: a point on a side or a corner is inside.
inline bool DansZone(const RectangleZone& r, int64_t x, int64_t y)
{
    return r.xmin <= x && x <= r.xmax && r.ymin <= y && y <= r.ymax;
}

// Copper filter: the face shown, or every face when both are shown.
inline bool FiltreCuivre(int16_t face, int16_t vueFaces)
{
    return face == vueFaces || vueFaces == 2;
}

// Part filter: also the router copies of face 2 while the component side
// is shown.
inline bool FiltreComposant(int16_t face, int16_t vueFaces)
{
    return FiltreCuivre(face, vueFaces) || (face == 2 && vueFaces == 1);
}

// A live record of the table: a list entry must name one before it is used.
template <class Record>
bool RecordVivant(const std::vector<Record>& table, int32_t counter, int32_t index)
{
    return index >= 1 && index < counter && static_cast<size_t>(index) < table.size() &&
           !table[static_cast<size_t>(index)].deleted;
}

template <class T>
bool TientDans(int64_t v)
{
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

// The zone operations compute new coordinates in 64 bits and hand each to
// a writer: first to VerifieBornes, which only notes a value that does not
// fit its field (a connection end holds 16 bits), then, when every value
// fits, to EcritValeurs. So an operation is done whole or not at all.
struct VerifieBornes {
    static constexpr bool ecrit = false;
    bool ok = true;
    template <class T>
    void operator()(T&, int64_t v) { ok = ok && TientDans<T>(v); }
};

struct EcritValeurs {
    static constexpr bool ecrit = true;
    template <class T>
    void operator()(T& champ, int64_t v) { champ = static_cast<T>(v); }
};

// Writes and checks at once, for a pass that must see its own writes (it
// runs on a scratch copy).
struct EcritEtVerifie {
    static constexpr bool ecrit = true;
    bool ok = true;
    template <class T>
    void operator()(T& champ, int64_t v)
    {
        if (TientDans<T>(v))
            champ = static_cast<T>(v);
        else
            ok = false;
    }
};

// Runs op(writer) with the checking writer, then, when nothing overflowed,
// with the writing one. False: nothing was changed.
template <class Op>
bool AppliqueDansBornes(Op&& op)
{
    VerifieBornes verif;
    op(verif);
    if (!verif.ok)
        return false;
    EcritValeurs ecrit;
    op(ecrit);
    return true;
}

}  // namespace pelkor
