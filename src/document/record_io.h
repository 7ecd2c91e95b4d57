// One description of every record's fields in file order, shared by the
// board file, the zone file and the undo snapshots, for writing and reading.
// Internal to the document library.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "document/board.h"
#include "document/text_items.h"

namespace pelkor::detail {

// What a layout carries and where its records break lines. Writers use the
// full layouts; the readers clear the flags of fields an older file lacks.
struct Layout {
    bool dipSpacing = true;           // IC row spacing
    bool dipFunction = true;          // IC function and SMD flag
    bool dipSpacingOwnLine = false;   // snapshot: row spacing on its own line
    bool subDRadius = true;           // D-sub pad radius
    bool subDRadiusOwnLine = false;   // snapshot: pad radius on its own line
    bool connectionState = false;     // connection columns 4 and 5
    bool triangleFaceOwnLine = false; // zone file: triangle face on its own line
    bool compSizeIndex = true;        // two-lead part size index
    bool compRVariant = true;         // capacitor variant
    bool circleKind = true;           // circle kind
    bool rectKind = true;             // rectangle kind and orientation
};

// Writes records; coordinates are written relative to (originX, originY).
class RecordWriter {
public:
    RecordWriter(ItemWriter& out, int64_t originX = 0, int64_t originY = 0)
        : out_(out), ox_(originX), oy_(originY) {}

    void L(int32_t v) { out_.number(v); }
    void I(int16_t v) { out_.number(v); }
    void X(int32_t v) { out_.number(checked(int64_t{v} - ox_, INT32_MIN, INT32_MAX, "x", v)); }
    void Y(int32_t v) { out_.number(checked(int64_t{v} - oy_, INT32_MIN, INT32_MAX, "y", v)); }
    void CX(int16_t v) { out_.number(checked(int64_t{v} - ox_, INT16_MIN, INT16_MAX, "connection end x", v)); }
    void CY(int16_t v) { out_.number(checked(int64_t{v} - oy_, INT16_MIN, INT16_MAX, "connection end y", v)); }
    // A text's coordinates and size are stored as 16-bit values.
    void TX(int32_t v) { out_.number(checked(int64_t{v} - ox_, INT16_MIN, INT16_MAX, "text x", v)); }
    void TY(int32_t v) { out_.number(checked(int64_t{v} - oy_, INT16_MIN, INT16_MAX, "text y", v)); }
    void Size(float v)
    {
        int64_t r = 0;
        if (!RoundToRange(v, INT16_MIN, INT16_MAX, r))
            throw FileError("Overflow: a text size of " + std::to_string(v) + " cannot be stored");
        out_.number(r);
    }
    void Str(const std::string& s) { out_.textLine(s); }
    void Eol() { out_.endLine(); }
    static constexpr bool reading = false;

private:
    int64_t checked(int64_t v, int64_t lo, int64_t hi, const char* what, int64_t original)
    {
        if (v < lo || v > hi)
            throw FileError(std::string("Overflow: an element with ") + what + " = " + std::to_string(original) +
                            " lies outside the range the file can store");
        return v;
    }

    ItemWriter& out_;
    int64_t ox_, oy_;
};

// Reads records; (dx, dy) is added to every coordinate, and the sum must fit
// its field.
class RecordReader {
public:
    RecordReader(ItemReader& in, int64_t dx = 0, int64_t dy = 0) : in_(in), dx_(dx), dy_(dy) {}

    void L(int32_t& v) { v = in_.int32(); }
    void I(int16_t& v) { v = in_.int16(); }
    void X(int32_t& v) { v = shifted(dx_, INT32_MIN, INT32_MAX); }
    void Y(int32_t& v) { v = shifted(dy_, INT32_MIN, INT32_MAX); }
    void CX(int16_t& v) { v = static_cast<int16_t>(shifted(dx_, INT16_MIN, INT16_MAX)); }
    void CY(int16_t& v) { v = static_cast<int16_t>(shifted(dy_, INT16_MIN, INT16_MAX)); }
    void TX(int32_t& v) { X(v); }
    void TY(int32_t& v) { Y(v); }
    void Size(float& v) { v = static_cast<float>(in_.number(-(int64_t{1} << 24), int64_t{1} << 24)); }
    void Str(std::string& s) { s = in_.text(); }
    void Eol() {}
    static constexpr bool reading = true;

    ItemReader& items() { return in_; }

private:
    int64_t shifted(int64_t d, int64_t lo, int64_t hi)
    {
        const int64_t v = in_.number(INT32_MIN, INT32_MAX) + d;
        if (v < lo || v > hi)
            in_.fail("Overflow: a coordinate of " + std::to_string(v) + " does not fit its field");
        return v;
    }

    ItemReader& in_;
    int64_t dx_, dy_;
};

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, Track>
{
    v.X(r.x1); v.Y(r.y1); v.X(r.x2); v.Y(r.y2); v.I(r.width); v.I(r.face); v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, RoundPad>
{
    v.X(r.x); v.Y(r.y); v.I(r.radius); v.I(r.face); v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, SquarePad>
{
    v.X(r.x); v.Y(r.y); v.I(r.halfSide); v.I(r.face); v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, DiscretePart>
{
    v.X(r.x); v.Y(r.y); v.I(r.kind); v.I(r.face); v.I(r.orientation); v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, IcPart>
{
    v.X(r.x); v.Y(r.y); v.I(r.pins); v.I(r.face); v.I(r.orientation);
    if (lay.dipSpacingOwnLine) v.Eol();
    if (lay.dipSpacing) v.I(r.rowSpacing);
    v.Eol();
    if (lay.dipFunction) { v.I(r.function); v.Eol(); v.I(r.smd); v.Eol(); }
}

template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, SubDConnector>
{
    v.X(r.x); v.Y(r.y); v.I(r.pins); v.I(r.face); v.I(r.orientation);
    if (lay.subDRadiusOwnLine) v.Eol();
    if (lay.subDRadius) v.I(r.padRadius);
    v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, CopperRect>
{
    v.X(r.x1); v.Y(r.y1); v.X(r.x2); v.Y(r.y2); v.I(r.face); v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, CopperTriangle>
{
    v.X(r.x1); v.Y(r.y1); v.X(r.x2); v.Y(r.y2);
    if (lay.triangleFaceOwnLine) v.Eol();
    v.I(r.face); v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, TwoLeadPart>
{
    v.X(r.x); v.Y(r.y); v.I(r.bodyLength); v.I(r.orientation); v.I(r.bodyWidth); v.I(r.leadLength);
    if (lay.compSizeIndex) v.I(r.sizeIndex);
    v.Eol();
}

// Orientation is stored before the lead spacing.
template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, RadialPart>
{
    v.X(r.x); v.Y(r.y); v.I(r.orientation); v.I(r.leadSpacing); v.I(r.bodyDiameter);
    if (lay.compRVariant) v.I(r.variant);
    v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, SilkLine>
{
    v.X(r.x1); v.Y(r.y1); v.X(r.x2); v.Y(r.y2); v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, Connection>
{
    v.CX(r.x1); v.CY(r.y1); v.CX(r.x2); v.CY(r.y2);
    if (lay.connectionState) { v.I(r.state); v.I(r.net); }
    v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, Circle>
{
    v.X(r.x); v.Y(r.y); v.I(r.radius);
    if (lay.circleKind) v.I(r.kind);
    v.Eol();
}

// Kind is stored before the orientation.
template <class V, class R> void io(V& v, R& r, const Layout& lay) requires std::is_same_v<std::remove_const_t<R>, Rectangle>
{
    v.X(r.x1); v.Y(r.y1); v.X(r.x2); v.Y(r.y2);
    if (lay.rectKind) { v.I(r.kind); v.I(r.orientation); }
    v.Eol();
}

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, BoardText>
{
    v.TX(r.x); v.TY(r.y); v.Size(r.size); v.I(r.bold); v.I(r.italic); v.I(r.angle); v.Eol();
    v.Str(r.text);
    v.Str(r.font);
}

template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, GroundPad>
{
    v.X(r.x); v.Y(r.y); v.I(r.radius); v.I(r.face); v.Eol();
}

// Point count, then the points 1 to count-1, all on one line. A count of 1
// or less holds no point.
template <class V, class R> void io(V& v, R& r, const Layout&) requires std::is_same_v<std::remove_const_t<R>, Polygon>
{
    if constexpr (V::reading) {
        auto& in = v.items();
        const int64_t count = in.number(INT16_MIN, INT16_MAX);
        if (count < 1 || count > kPolygonPoints)
            in.fail("Invalid polygon point count " + std::to_string(count) + " (1 to 51)");
        r.count = static_cast<int16_t>(count);
    } else {
        if (r.count > kPolygonPoints)
            throw FileError("Overflow: a board edge polygon with " + std::to_string(r.count) +
                            " points cannot be stored");
        v.I(std::max<int16_t>(r.count, 1));
    }
    for (int i = 1; i < r.count; ++i) {
        v.X(r.points[static_cast<size_t>(i)].x);
        v.Y(r.points[static_cast<size_t>(i)].y);
    }
    v.Eol();
}

// Numbers and texts in one record of a layout, for the smallest size the
// records of a count can take in a file.
struct ItemCount {
    int numbers = 0;
    int texts = 0;
};

class ItemCounter {
public:
    void L(int32_t) { ++c.numbers; }
    void I(int16_t) { ++c.numbers; }
    void X(int32_t) { ++c.numbers; }
    void Y(int32_t) { ++c.numbers; }
    void CX(int16_t) { ++c.numbers; }
    void CY(int16_t) { ++c.numbers; }
    void TX(int32_t) { ++c.numbers; }
    void TY(int32_t) { ++c.numbers; }
    void Size(float) { ++c.numbers; }
    void Str(const std::string&) { ++c.texts; }
    void Eol() {}
    static constexpr bool reading = false;
    ItemCount c;
};

template <class R>
ItemCount itemsPerRecord(const Layout& lay)
{
    ItemCounter counter;
    const R blank{};
    io(counter, blank, lay);
    return counter.c;
}

// Writes records 1 .. counter-1 of a table.
template <class R>
void writeTable(RecordWriter& w, const std::vector<R>& table, int32_t counter, const Layout& lay)
{
    for (int32_t i = 1; i < counter; ++i)
        io(w, table[static_cast<size_t>(i)], lay);
}

// Reads records 1 .. counter-1 of a table sized beforehand.
template <class R>
void readTable(RecordReader& r, std::vector<R>& table, int32_t counter, const Layout& lay)
{
    for (int32_t i = 1; i < counter; ++i)
        io(r, table[static_cast<size_t>(i)], lay);
}

// Calls f(table, counter) for the seventeen sections of the board file and
// of the snapshots, in file order.
template <class B, class F>
void forEachFileSection(B& b, F&& f)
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
    f(b.TabLiaisons, b.NbLiaisons);
    f(b.TabCercles, b.NbCercles);
    f(b.TabRect, b.NbRect);
    f(b.TabTextes, b.NbTextes);
    f(b.TabPastMasse, b.NbPastMasse);
    f(b.TabPolygones, b.NbPolygones);
}

// Refuses counts before any table is sized for them, in two ways:
//   - the rest of the file must be able to hold the records: a number takes
//     at least two bytes (digit and separator), a text at least its line end;
//   - the tables must fit a memory budget that grows with the file's size,
//     so a file of N bytes never costs more than a small multiple of N. A
//     record can be far larger in memory than in the file (a polygon of no
//     point is two bytes there and holds room for 51 points).
class SizeBudget {
public:
    static constexpr uint64_t kMemoryPerFileByte = 16;
    static constexpr uint64_t kMemoryAllowance = uint64_t{1} << 20;

    explicit SizeBudget(ItemReader& in) : in_(in) {}

    template <class R>
    void add(int32_t counter, const Layout& lay)
    {
        const ItemCount per = itemsPerRecord<R>(lay);
        need_ += static_cast<uint64_t>(counter - 1) * static_cast<uint64_t>(2 * per.numbers + per.texts);
        memory_ += (static_cast<uint64_t>(counter) + 1) * sizeof(R);
    }
    void addNumbers(int32_t counter, int numbersPerRecord)
    {
        need_ += static_cast<uint64_t>(counter - 1) * static_cast<uint64_t>(2 * numbersPerRecord);
    }
    void check() const
    {
        if (need_ > in_.remaining() + 1)
            in_.fail("Input past end of file: the counts need more records than the file holds");
        if (memory_ > kMemoryPerFileByte * in_.size() + kMemoryAllowance)
            in_.fail("Out of memory: the counts need more memory than a file of this size may take");
    }

private:
    ItemReader& in_;
    uint64_t need_ = 0;
    uint64_t memory_ = 0;
};

template <class R>
void sizeTable(std::vector<R>& table, int32_t counter)
{
    table.assign(static_cast<size_t>(counter) + 1, R{});
}

}  // namespace pelkor::detail
