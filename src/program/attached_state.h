// The track ends and connection ends attached to the edited element: one
// list of connection ends and one of track ends per family of edited
// element, one list of the tracks meeting a dragged track's end, and the
// rubber band that shows where a part's connections pull. They are filled
// when an element becomes the edited element and read while it is dragged,
// stretched or turned.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pelkor {

// One end of one element: a row of TabLiaisons or a track of TabPistes, and
// the end lying on the pin: 0 = the first end (columns 0 and 1, x1 y1),
// 2 = the second end (columns 2 and 3, x2 y2). Readers take any code other
// than 0 as the second end.
struct AttachedEnd {
    int32_t index = 0;
    int16_t end = 0;
    friend bool operator==(const AttachedEnd&, const AttachedEnd&) = default;
};

// Where an end or a pad lay when the drag in progress began.
struct PlaceAvantGlissement {
    int32_t index = 0;  // connection row, track or round pad
    int16_t end = 0;    // the end's code (0 or 2); 0 for a pad
    int32_t x = 0, y = 0;
};

// Entries are numbered from 1; Nb() is the next free number, so an empty
// list has Nb() == 1 and entries 1 .. Nb() - 1 are live, in the order they
// were collected. The list grows as needed: it has no upper limit.
class AttachedList {
public:
    int32_t Nb() const { return static_cast<int32_t>(entries_.size()); }
    bool empty() const { return entries_.size() <= 1; }
    // Entry i, 1 <= i < Nb().
    const AttachedEnd& operator[](int32_t i) const { return entries_[static_cast<size_t>(i)]; }
    // The live entries, in order.
    const AttachedEnd* begin() const { return entries_.data() + 1; }
    const AttachedEnd* end() const { return entries_.data() + entries_.size(); }

    void Reset() { entries_.assign(1, AttachedEnd{}); }
    void Append(int32_t index, int16_t end) { entries_.push_back({index, end}); }

private:
    std::vector<AttachedEnd> entries_ = std::vector<AttachedEnd>(1);  // entry 0 unused
};

struct AttachedState {
    // Round or square pad, and the round pads inside a connector outline.
    AttachedList ListeLiaisonsPast, ListePistesPast;
    // The round pads of the edited connector outline (indexes), taken at
    // selection: a move carries these and none that it passes over.
    std::vector<int32_t> PastillesConnecteur;
    // A resize of that outline since the last write-back: there its pads
    // give way to the pad grid of its new corners. The ghost grid of the
    // drag in progress, as last drawn (x1, y1, x2, y2), while shown.
    bool ConnecteurRedimensionne = false;
    bool GrilleFantomeAffichee = false;
    std::array<int32_t, 4> GrilleFantome{};
    // Two-lead part, ceramic capacitor or crystal.
    AttachedList ListeLiaisonsComp, ListePistesComp;
    // IC: DIL, PLCC, DIP switch, SIL.
    AttachedList ListeLiaisonsDIL, ListePistesDIL;
    // D-sub connector.
    AttachedList ListeLiaisonsSubD, ListePistesSubD;
    // Discrete part.
    AttachedList ListeLiaisonsTrans, ListePistesTrans;
    // Ends of the other tracks on the grabbed end or ends of the edited track.
    AttachedList ListePistesLiees;

    // What the drag in progress carries besides the edited element (its
    // listed ends, a connector outline's own pads) as it lay at the press:
    // a write-back that refuses the dragged shape puts it back.
    std::vector<PlaceAvantGlissement> LiaisonsAvantGlissement, PistesAvantGlissement;
    std::vector<PlaceAvantGlissement> PastillesAvantGlissement;

    // The rubber band of the edited part: its far end (the centre of its
    // square) and the start of its line as last drawn. Meaningful only while
    // the connection list of the edited part's family has entries.
    int32_t XElastique = 0, YElastique = 0;
    int32_t XElastiqueDepart = 0, YElastiqueDepart = 0;
};

}  // namespace pelkor
