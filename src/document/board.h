// The board document: seventeen tables of fixed records, one per element
// kind, each with a counter holding the next free index.
//
// Counter rule, the same for every table:
//   - index 0 is never used;
//   - NbXxx is the next free index (1 when the table is empty), so live
//     records are 1 .. NbXxx-1, in the order they were added or read;
//   - the table always holds at least records 0 .. NbXxx; record [NbXxx] is
//     a spare, all zero after an append grew the table.
// Append with AppendRecord(); loop with `for (i = 1; i < NbXxx; ++i)`.
//
// Deleting: mark the record with MarqueEfface() and, before the operation
// returns, run CompacteTableaux() (CompactePointsMasse() for ground-plane
// pads). The mark is a run-time flag, never a coordinate value, so no live
// element is ever taken for a deleted one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace pelkor {

// Orientation codes (the arrow-key codes that set them).
enum CodeOrientation : int16_t {
    OrientLeft = 37,
    OrientUp = 38,
    OrientRight = 39,  // default of new parts
    OrientDown = 40,
};

// Face codes.
enum CodeFace : int16_t {
    FaceCopper = 0,
    FaceComponent = 1,
    FaceRouterCopper = 2,     // copy made by the router, drawn with the copper side
    FaceRouterComponent = 3,  // copy made by the router, drawn with the component side
};

// Function of an IC record.
enum CodeFonctionDIL : int16_t {
    FunctionIc = 0,  // DIL; PLCC socket when pins > 43
    FunctionDipSwitch = 1,
    FunctionSil = 2,
};

// Kind of a circle record.
enum CodeTypeCercle : int16_t {
    CircleSilkscreen = 1,
    CircleBoardEdge = 2,
};

// Kind of a rectangle record; values above 11 are connector outlines whose
// pad pitch is kind - 8.
enum CodeTypeRect : int16_t {
    RectSilkscreen = 1,
    RectBoardEdge = 2,
    RectLyingHeatSink = 3,
    RectStandingHeatSink = 4,
    RectTransformer = 5,
    RectClockBox = 6,
    RectRelay = 7,
    RectConnectorBase = 8,  // 8 + pitch
    RectConverterBox = 9,
    RectBridge = 10,
    RectFuseHolder = 11,
};

// Variant of a TabCompR record.
enum CodeTypeCompR : int16_t {
    CompRUnknown = 0,  // from layouts without this field
    CompRCeramic = 1,
    CompRCrystal = 2,
};

// Every record carries a run-time `deleted` flag (never stored in any file):
// the deleted mark. Outside a deleting operation it is false everywhere.

struct Track {                 // TabPistes
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t width = 0;
    int16_t face = 0;
    bool deleted = false;
};

struct RoundPad {              // TabPastRondes
    int32_t x = 0, y = 0;
    int16_t radius = 0;
    int16_t face = 0;
    bool deleted = false;
};

struct SquarePad {             // TabPastCarrees
    int32_t x = 0, y = 0;
    int16_t halfSide = 0;
    int16_t face = 0;
    bool deleted = false;
};

struct DiscretePart {          // TabTrans
    int32_t x = 0, y = 0;
    int16_t kind = 0;          // CodeTrans
    int16_t face = 0;
    int16_t orientation = 0;
    int16_t linkedLabel = 0;   // run time
    bool deleted = false;
};

struct IcPart {                // TabDip
    int32_t x = 0, y = 0;
    int16_t pins = 0;
    int16_t face = 0;
    int16_t orientation = 0;
    int16_t rowSpacing = 0;
    int16_t linkedLabel = 0;   // run time
    int16_t function = 0;      // CodeFonctionDIL
    int16_t smd = 0;           // -1 surface-mounted, 0 through-hole
    bool deleted = false;
};

struct SubDConnector {         // TabSubD
    int32_t x = 0, y = 0;
    int16_t pins = 0;          // 9, 15 or 25
    int16_t face = 0;
    int16_t orientation = 0;
    int16_t padRadius = 0;
    bool deleted = false;
};

struct CopperRect {            // TabSurfRect
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t face = 0;
    bool deleted = false;
};

struct CopperTriangle {        // TabSurfTri: corners (x1,y1), (x1,y2), (x2,y2)
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t face = 0;
    bool deleted = false;
};

struct TwoLeadPart {           // TabComp
    int32_t x = 0, y = 0;
    int16_t bodyLength = 0;
    int16_t orientation = 0;
    int16_t bodyWidth = 0;
    int16_t leadLength = 0;
    int16_t sizeIndex = 0;     // CodeTailleComp
    int16_t linkedLabel = 0;   // run time
    bool deleted = false;
};

struct RadialPart {            // TabCompR: ceramic capacitor or crystal
    int32_t x = 0, y = 0;
    int16_t leadSpacing = 0;
    int16_t orientation = 0;
    int16_t bodyDiameter = 0;
    int16_t variant = 0;       // CodeTypeCompR
    int16_t linkedLabel = 0;   // run time
    bool deleted = false;
};

struct SilkLine {              // TabLignes
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool deleted = false;
};

struct Circle {                // TabCercles
    int32_t x = 0, y = 0;
    int16_t radius = 0;
    int16_t kind = 0;          // CodeTypeCercle
    bool deleted = false;
};

struct Rectangle {             // TabRect
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t orientation = 0;
    int16_t kind = 0;          // CodeTypeRect
    int16_t face = 0;          // run time
    int16_t linkedLabel = 0;   // run time
    bool deleted = false;
};

struct BoardText {             // TabTextes
    int32_t x = 0, y = 0;
    float size = 0;            // font size at zoom 1, fraction kept
    int16_t bold = 0;          // -1 on, 0 off
    int16_t italic = 0;        // -1 on, 0 off
    int16_t angle = 0;         // 0, 90, 180, 270
    std::string text;          // UTF-8
    std::string font;          // font family name, UTF-8
    bool deleted = false;
};

struct PolyPoint {
    int32_t x = 0, y = 0;
};

// Points 1 .. count-1 hold the outline (closed back to point 1); point 0 is
// unused; count is the next free point, so at most 50 points (count 51).
constexpr int kPolygonPoints = 51;

struct Polygon {               // TabPolygones
    std::array<PolyPoint, kPolygonPoints> points{};
    int16_t count = 0;
    bool deleted = false;
};

struct GroundPad {             // TabPastMasse
    int32_t x = 0, y = 0;
    int16_t radius = 0;
    int16_t face = 0;
    bool deleted = false;
};

// A connection row of six 16-bit columns. Only x1..y2 go into the board
// file; the undo snapshots keep all six.
struct Connection {            // TabLiaisons
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t state = 0;         // column 4: 0 not routed, 1 copper side, 2 component side
    int16_t net = 0;           // column 5: 0 free, 1 SMD-pin mark, else net number
    bool deleted = false;
};

struct Board {
    std::vector<Track> TabPistes;
    std::vector<RoundPad> TabPastRondes;
    std::vector<SquarePad> TabPastCarrees;
    std::vector<DiscretePart> TabTrans;
    std::vector<IcPart> TabDip;
    std::vector<SubDConnector> TabSubD;
    std::vector<CopperRect> TabSurfRect;
    std::vector<CopperTriangle> TabSurfTri;
    std::vector<TwoLeadPart> TabComp;
    std::vector<RadialPart> TabCompR;
    std::vector<SilkLine> TabLignes;
    std::vector<Circle> TabCercles;
    std::vector<Rectangle> TabRect;
    std::vector<BoardText> TabTextes;
    std::vector<Polygon> TabPolygones;
    std::vector<GroundPad> TabPastMasse;
    std::vector<Connection> TabLiaisons;

    int32_t NbPistes = 1;
    int32_t NbPastRondes = 1;
    int32_t NbPastCarrees = 1;
    int32_t NbTrans = 1;
    int32_t NbDip = 1;
    int32_t NbSubD = 1;
    int32_t NbSurfRect = 1;
    int32_t NbSurfTri = 1;
    int32_t NbComp = 1;
    int32_t NbCompR = 1;
    int32_t NbLignes = 1;
    int32_t NbCercles = 1;
    int32_t NbRect = 1;
    int32_t NbTextes = 1;
    int32_t NbPolygones = 1;
    int32_t NbPastMasse = 1;
    int32_t NbLiaisons = 1;

    // Raised every time records may change index (compaction, erase,
    // reading a board or an undo snapshot). Appends do not raise it. Holders of indices into the tables (hit lists, zone lists) compare it
    // with the value they saw to know their indices are stale.
    uint64_t renumbering = 0;

    // Start-up state: every counter 1, every table sized to records 0..2.
    Board();
};

// Empties every table: all counters 1 (NbRect included, so no phantom
// rectangle is left), every table sized to records 0..1, all zero. The
// caller redraws (both faces, 2D).
void EffaceTout(Board& board);

// Sets the deleted mark of a record (run-time flag, see above).
template <class Record>
inline void MarqueEfface(Record& record) { record.deleted = true; }

// Appends `record` at index `counter`, raises the counter and grows the
// table so it holds records 0..counter with a zeroed spare at the end.
// Returns the index written.
template <class Record>
inline int32_t AppendRecord(std::vector<Record>& table, int32_t& counter, const Record& record)
{
    if (table.size() < static_cast<size_t>(counter) + 1)
        table.resize(static_cast<size_t>(counter) + 1);
    const int32_t index = counter;
    table[static_cast<size_t>(index)] = record;
    table[static_cast<size_t>(index)].deleted = false;
    ++counter;
    if (table.size() < static_cast<size_t>(counter) + 1)
        table.resize(static_cast<size_t>(counter) + 1);
    table[static_cast<size_t>(counter)] = Record{};
    return index;
}

// Calls f(table, counter) for each of the seventeen tables, in table order
// (TabPistes first, TabLiaisons last).
template <class F>
inline void ForEachTable(Board& b, F&& f)
{
    f(b.TabPistes, b.NbPistes);
    f(b.TabPastRondes, b.NbPastRondes);
    f(b.TabPastCarrees, b.NbPastCarrees);
    f(b.TabTrans, b.NbTrans);
    f(b.TabDip, b.NbDip);
    f(b.TabSubD, b.NbSubD);
    f(b.TabSurfRect, b.NbSurfRect);
    f(b.TabSurfTri, b.NbSurfTri);
    f(b.TabComp, b.NbComp);
    f(b.TabCompR, b.NbCompR);
    f(b.TabLignes, b.NbLignes);
    f(b.TabCercles, b.NbCercles);
    f(b.TabRect, b.NbRect);
    f(b.TabTextes, b.NbTextes);
    f(b.TabPolygones, b.NbPolygones);
    f(b.TabPastMasse, b.NbPastMasse);
    f(b.TabLiaisons, b.NbLiaisons);
}

}  // namespace pelkor
