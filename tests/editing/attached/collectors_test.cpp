/*
 * Tests the collectors that fill AttachedState's lists with the connection ends (rows of
 * TabLiaisons) and track ends lying on an element's pins or pads. Each entry is an AttachedEnd of
 * an index and an end, 0 for the first point and 2 for the second. Each list keeps an unused entry
 * at index 0: Nb() counts it, while iteration and empty() skip it. Some collectors also overwrite
 * the net of matched connection rows, with 1 for surface-mounted parts and 0 for through-hole
 * parts. The tests fix which points count as pins for pads, linked tracks, two-lead parts, ICs,
 * SILs, D-subs, discrete parts and connector outlines, and in what order the entries are listed.
 */
#include "editing/attached/collectors.h"

#include "attached_fixture.h"

namespace pelkor::test {
namespace {

using E = AttachedEnd;
using Ends = std::vector<AttachedEnd>;

class CollectorsTest : public AttachedTest {
protected:
    // Appends a two-lead part with the given orientation, body and lead lengths, and size index,
    // and returns its index.
    int32_t AddTwoLead(int32_t x, int32_t y, int16_t orientation, int16_t body, int16_t lead, int16_t size = 0)
    {
        TwoLeadPart c;
        c.x = x;
        c.y = y;
        c.orientation = orientation;
        c.bodyLength = body;
        c.leadLength = lead;
        c.sizeIndex = size;
        return AppendRecord(b.TabComp, b.NbComp, c);
    }
    // Appends an IC; smd and function let the same helper build surface-mounted DILs and SILs.
    int32_t AddIc(int32_t x, int32_t y, int16_t orientation, int16_t pins, int16_t rowSpacing, int16_t smd = 0,
                  int16_t function = FunctionIc)
    {
        IcPart ic;
        ic.x = x;
        ic.y = y;
        ic.orientation = orientation;
        ic.pins = pins;
        ic.rowSpacing = rowSpacing;
        ic.smd = smd;
        ic.function = function;
        return AppendRecord(b.TabDip, b.NbDip, ic);
    }
    int32_t AddDiscrete(int32_t x, int32_t y, int16_t kind, int16_t orientation)
    {
        DiscretePart t;
        t.x = x;
        t.y = y;
        t.kind = kind;
        t.orientation = orientation;
        return AppendRecord(b.TabTrans, b.NbTrans, t);
    }
    // A connection from each point to a far corner, one row per point.
    std::vector<int32_t> ConnectEach(const std::vector<Point32>& points)
    {
        std::vector<int32_t> rows;
        for (Point32 p : points)
            rows.push_back(Connect(p.x, p.y, -1000, -1000, 7));
        return rows;
    }
    // The points at which connection ends were listed, in list order.
    std::vector<Point32> ListedPoints(const AttachedList& list) const
    {
        std::vector<Point32> out;
        for (const AttachedEnd& e : list)
            out.push_back(End(e.index, e.end));
        return out;
    }
};

// ---- Pads and linked tracks -------------------------------------------------------------

TEST_F(CollectorsTest, PadCollectsEveryEndOnItsCentreOfBothFaces)
{
    // This row has both of its points on the pad, so it is listed twice, once per end.
    const int32_t both = Connect(50, 50, 50, 50);
    // One unit off the centre is enough to miss; only exact matches count.
    Connect(51, 50, 80, 80);
    const int32_t second = Connect(0, 0, 50, 50);
    const int32_t copper = AddTrack(50, 50, 90, 90, 0);
    const int32_t component = AddTrack(10, 10, 50, 50, 1);
    const int32_t loop = AddTrack(50, 50, 50, 50, 1);
    ChercheLiaisonsPoint(b, s, {50, 50});
    CherchePistesPoint(b, s, {50, 50});
    EXPECT_EQ(Entries(s.ListeLiaisonsPast), (Ends{{both, 0}, {both, 2}, {second, 2}}));
    // Tracks of both faces are listed, ordered by index and then by end.
    EXPECT_EQ(Entries(s.ListePistesPast), (Ends{{copper, 0}, {component, 2}, {loop, 0}, {loop, 2}}));

    // Each call replaces the previous contents; with nothing at the point only the spare entry
    // remains, so Nb() is 1.
    ChercheLiaisonsPoint(b, s, {500, 500});
    CherchePistesPoint(b, s, {500, 500});
    EXPECT_EQ(s.ListeLiaisonsPast.Nb(), 1);
    EXPECT_EQ(s.ListePistesPast.Nb(), 1);
}

TEST_F(CollectorsTest, MoreThanFiftyEndsOnOnePadAreAllListed)
{
    for (int i = 0; i < 80; ++i)
        Connect(50, 50, i, 0);
    ChercheLiaisonsPoint(b, s, {50, 50});
    // 80 ends plus the spare give 81.
    EXPECT_EQ(s.ListeLiaisonsPast.Nb(), 81);
    // Index 80 holds the last connection's first end, since entries start at index 1.
    EXPECT_EQ(s.ListeLiaisonsPast[80], (E{80, 0}));
}

TEST_F(CollectorsTest, LinkedTracksAreOtherTracksOfTheSameFaceOnTheGrabbedEnd)
{
    const int32_t edited = AddTrack(100, 100, 200, 100, 0);
    const int32_t atStart = AddTrack(100, 100, 100, 50, 0);
    const int32_t atEnd = AddTrack(250, 100, 200, 100, 0);
    const int32_t joinsBoth = AddTrack(100, 100, 200, 100, 0);
    AddTrack(100, 100, 100, 0, 1);  // other face
    // The frame's corners are the edited track's two points, (100,100) and (200,100).
    const Frame32 cadre{100, 100, 200, 100};
    struct Case {
        int mode;
        Ends expected;
    };
    const Case cases[] = {
        {1, {{atStart, 0}, {joinsBoth, 0}}},
        {2, {{atEnd, 2}, {joinsBoth, 2}}},
        {9, {{atStart, 0}, {atEnd, 2}, {joinsBoth, 0}, {joinsBoth, 2}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        CherchePistesLiees(b, s, edited, cadre, c.mode);
        EXPECT_EQ(Entries(s.ListePistesLiees), c.expected) << "mode " << c.mode;
    }
}

TEST_F(CollectorsTest, ModeNineListsAnEndTwiceWhenTheEditedTrackStartsAndEndsOnIt)
{
    const int32_t edited = AddTrack(100, 100, 100, 100, 0);
    const int32_t other = AddTrack(100, 100, 0, 0, 0);
    CherchePistesLiees(b, s, edited, {100, 100, 100, 100}, 9);
    // Mode 9 checks the first and second points in turn, and both fall on (100,100), so the other
    // track's first end appears twice.
    EXPECT_EQ(Entries(s.ListePistesLiees), (Ends{{other, 0}, {other, 0}}));
}

// ---- Two-lead parts ------------------------------------------------------------------------

TEST_F(CollectorsTest, TwoLeadPartCollectsExactlyOnItsTwoPinsAndMarksThem)
{
    // With orientation 39 pin 1 is at the part's position and pin 2 is body plus lead further
    // along x: 100 + 40 + 5 = 145.
    const int32_t part = AddTwoLead(100, 200, 39, 40, 5);
    const int32_t onPin2 = Connect(145, 200, 300, 300, 77);
    const int32_t near = Connect(140, 200, 300, 300, 77);
    const int32_t offByOne = Connect(145, 201, 300, 300, 77);
    const int32_t pinToPin = Connect(100, 200, 145, 200, 77);
    const int32_t track = AddTrack(145, 200, 100, 200, 1);
    // The pins come from the edited position and orientation given here, not from the record.
    const EditedPart edited{part, {100, 200}, 39};

    EXPECT_EQ(TwoLeadPins(b, TwoLeadTable::Comp, edited), (std::vector<Point32>{{100, 200}, {145, 200}}));
    ChercheLiaisonsComp(b, s, TwoLeadTable::Comp, edited);
    CherchePistesComp(b, s, TwoLeadTable::Comp, edited);
    EXPECT_EQ(Entries(s.ListeLiaisonsComp), (Ends{{onPin2, 0}, {pinToPin, 0}, {pinToPin, 2}}));
    EXPECT_EQ(Entries(s.ListePistesComp), (Ends{{track, 0}, {track, 2}}));
    // Matched rows of a through-hole part get net 0, while the near miss and the row one unit off
    // keep 77.
    EXPECT_EQ(Row(onPin2).net, 0);
    EXPECT_EQ(Row(pinToPin).net, 0);
    EXPECT_EQ(Row(near).net, 77);
    EXPECT_EQ(Row(offByOne).net, 77);
}

TEST_F(CollectorsTest, SurfaceMountedTwoLeadPartUsesItsFootprintPinsAndMarksRowsForTheRouter)
{
    // The surface-mounted sizes put pin 2 at the body length, without leads.
    const int32_t part = AddTwoLead(100, 200, 39, 40, 5, 6);
    const int32_t onPin2 = Connect(140, 200, 300, 300);
    const int32_t beyond = Connect(145, 200, 300, 300, 5);
    ChercheLiaisonsComp(b, s, TwoLeadTable::Comp, {part, {100, 200}, 39});
    EXPECT_EQ(Entries(s.ListeLiaisonsComp), (Ends{{onPin2, 0}}));
    EXPECT_EQ(Row(onPin2).net, 1);
    EXPECT_EQ(Row(beyond).net, 5);
}

TEST_F(CollectorsTest, CapacitorPinsFollowTheEditStateAndCoincidingPinsListAnEndOnce)
{
    RadialPart cap;
    cap.leadSpacing = 20;
    const int32_t part = AppendRecord(b.TabCompR, b.NbCompR, cap);
    // Orientation 38 puts the second pin one lead spacing below in y: 200 - 20 = 180.
    EXPECT_EQ(TwoLeadPins(b, TwoLeadTable::CompR, {part, {100, 200}, 38}),
              (std::vector<Point32>{{100, 200}, {100, 180}}));

    // Body and lead of 0 put both pins on (0,0); the row is still listed only once.
    const int32_t zeroLength = AddTwoLead(0, 0, 40, 0, 0);
    const int32_t row = Connect(0, 0, 50, 50);
    ChercheLiaisonsComp(b, s, TwoLeadTable::Comp, {zeroLength, {0, 0}, 40});
    EXPECT_EQ(Entries(s.ListeLiaisonsComp), (Ends{{row, 0}}));
}

TEST_F(CollectorsTest, TwoLeadPartWithNoOrientationListsNothingAndMarksNothing)
{
    const int32_t part = AddTwoLead(100, 200, 39, 40, 5);
    const int32_t row = Connect(100, 200, 0, 0, 55);
    AddTrack(100, 200, 0, 0);
    // Orientation 12 yields no pins, so nothing is listed and the row keeps net 55.
    ChercheLiaisonsComp(b, s, TwoLeadTable::Comp, {part, {100, 200}, 12});
    CherchePistesComp(b, s, TwoLeadTable::Comp, {part, {100, 200}, 12});
    EXPECT_TRUE(s.ListeLiaisonsComp.empty());
    EXPECT_TRUE(s.ListePistesComp.empty());
    EXPECT_EQ(Row(row).net, 55);
}

// ---- ICs ------------------------------------------------------------------------------------

TEST_F(CollectorsTest, DilPinsStandInTwoRowsListedInPinOrder)
{
    const int32_t ic = AddIc(100, 100, 39, 8, 30);
    // With orientation 39, pins 1-4 run along x at pitch 10 on y = 100, and pins 5-8 run on y =
    // 100 - 30.
    const std::vector<Point32> pins{{100, 100}, {110, 100}, {120, 100}, {130, 100},
                                    {100, 70},  {110, 70},  {120, 70},  {130, 70}};
    std::vector<Point32> reversed(pins.rbegin(), pins.rend());
    // The rows are created in reverse pin order, so the listed order proves the list follows pins,
    // not row indices.
    ConnectEach(reversed);
    Connect(140, 100, 0, 0, 9);
    int16_t largeur = 30;
    ChercheLiaisonsDIL(b, s, ic, largeur);
    EXPECT_EQ(ListedPoints(s.ListeLiaisonsDIL), pins);
    EXPECT_EQ(largeur, 30);
    for (int32_t r = 1; r <= 8; ++r)
        EXPECT_EQ(Row(r).net, 0);
    // Row 9 at (140,100) lies past pin 4, so it is not listed and keeps net 9.
    EXPECT_EQ(Row(9).net, 9);
}

TEST_F(CollectorsTest, SurfaceMountedDilHasPitchFiveAndMarksItsRows)
{
    // smd -1 halves the pitch to 5, so the pins are x = 100..115 on both rows and (130,100)
    // misses.
    const int32_t ic = AddIc(100, 100, 39, 8, 30, -1);
    const int32_t last = Connect(115, 70, 0, 0);
    const int32_t offPitch = Connect(130, 100, 0, 0, 6);
    const int32_t track = AddTrack(0, 0, 105, 100);
    int16_t largeur = 30;
    ChercheLiaisonsDIL(b, s, ic, largeur);
    CherchePistesDIL(b, s, ic, largeur);
    EXPECT_EQ(Entries(s.ListeLiaisonsDIL), (Ends{{last, 0}}));
    EXPECT_EQ(Entries(s.ListePistesDIL), (Ends{{track, 2}}));
    EXPECT_EQ(Row(last).net, 1);
    EXPECT_EQ(Row(offPitch).net, 6);
}

TEST_F(CollectorsTest, PlccSocketCollectsItsPadsGivesItsSideAndLeavesMarks)
{
    // Orientation 37 with 44 pins is handled as a PLCC socket, and largeur is set to 60 for it.
    const int32_t ic = AddIc(200, 200, 37, 44, 0);
    const std::vector<Point32> pins{{210, 200}, {200, 210}, {140, 150}, {150, 140}, {150, 200}};
    const std::vector<int32_t> rows = ConnectEach(pins);
    for (int32_t r : rows)
        b.TabLiaisons[size_t(r)].net = 42;
    const int32_t notAPin = Connect(140, 140, 0, 0);
    int16_t largeur = 0;
    ChercheLiaisonsDIL(b, s, ic, largeur);
    EXPECT_EQ(largeur, 60);
    // The five pin points give five entries plus the spare.
    EXPECT_EQ(s.ListeLiaisonsDIL.Nb(), 6);  // each once, (150, 200) too
    // This collector leaves the nets of the rows it finds as they were.
    for (int32_t r : rows)
        EXPECT_EQ(Row(r).net, 42);
    for (const AttachedEnd& e : s.ListeLiaisonsDIL)
        EXPECT_NE(e.index, notAPin);

    // An IC of 42 pins is a DIL with 21 positions per row.
    const int32_t dil = AddIc(0, 0, 39, 42, 30);
    Connect(200, 0, 0, 0);
    largeur = 30;
    ChercheLiaisonsDIL(b, s, dil, largeur);
    EXPECT_EQ(largeur, 30);
    EXPECT_EQ(ListedPoints(s.ListeLiaisonsDIL).back(), (Point32{200, 0}));
}

TEST_F(CollectorsTest, SilPinsRunAlongTheOrientationAndListInPinOrder)
{
    struct Case {
        int16_t orientation;
        std::vector<Point32> pins;
    };
    const Case cases[] = {
        {39, {{100, 100}, {110, 100}, {120, 100}, {130, 100}}},
        {38, {{100, 100}, {100, 90}, {100, 80}, {100, 70}}},
    };
    for (const Case& c : cases) {
        Board fresh;
        b = fresh;
        const int32_t sil = AddIc(100, 100, c.orientation, 4, 0, -1, FunctionSil);
        const std::vector<int32_t> rows = ConnectEach(c.pins);
        for (int32_t r : rows)
            b.TabLiaisons[size_t(r)].net = 33;
        // Neither of these points is a pin in either orientation.
        Connect(105, 100, 0, 0);
        Connect(140, 100, 0, 0);
        const int32_t pin3ToPin1 = Connect(c.pins[2].x, c.pins[2].y, c.pins[0].x, c.pins[0].y);
        LectureSILNet(b, s, sil);
        // Entries follow pin order, and within a pin they follow row order. The row joining pin 3
        // to pin 1 therefore appears at pin 1 by its second end and at pin 3 by its first.
        EXPECT_EQ(Entries(s.ListeLiaisonsDIL),
                  (Ends{{rows[0], 0}, {pin3ToPin1, 2}, {rows[1], 0}, {rows[2], 0}, {pin3ToPin1, 0}, {rows[3], 0}}))
            << "orientation " << c.orientation;
        for (int32_t r : rows)
            EXPECT_EQ(Row(r).net, 0) << "a SIL is never marked surface-mounted";
    }
}

TEST_F(CollectorsTest, SilWithoutPinsListsNothing)
{
    const int32_t sil = AddIc(100, 100, 39, 0, 0, 0, FunctionSil);
    Connect(100, 100, 0, 0);
    AddTrack(100, 100, 0, 0);
    LectureSILNet(b, s, sil);
    LectureSILPiste(b, s, sil);
    // With no pins only the spare entry remains in each list.
    EXPECT_EQ(s.ListeLiaisonsDIL.Nb(), 1);
    EXPECT_EQ(s.ListePistesDIL.Nb(), 1);
}

// ---- D-subs -------------------------------------------------------------------------------

TEST_F(CollectorsTest, SubDRowsByOrientation)
{
    SubDConnector sub;
    sub.pins = 9;
    const int32_t index = AppendRecord(b.TabSubD, b.NbSubD, sub);
    struct Case {
        int16_t orientation;
        std::vector<Point32> pins;
    };
    const Case cases[] = {
        {39, {{100, 200}, {111, 200}, {122, 200}, {133, 200}, {144, 200}, {105, 210}, {116, 210}, {127, 210}, {138, 210}}},
        {40, {{100, 200}, {100, 211}, {100, 222}, {100, 233}, {100, 244}, {90, 205}, {90, 216}, {90, 227}, {90, 238}}},
    };
    for (const Case& c : cases) {
        // The track table is cut back to its spare so each case starts with no tracks.
        b.TabPistes.resize(1);
        b.NbPistes = 1;
        for (auto it = c.pins.rbegin(); it != c.pins.rend(); ++it)
            AddTrack(it->x, it->y + 1, it->x, it->y, 1);  // second end on the pin, first one point off
        CherchePistesSubD(b, s, {index, {100, 200}, c.orientation});
        std::vector<Point32> listed;
        for (const AttachedEnd& e : s.ListePistesSubD) {
            EXPECT_EQ(e.end, 2);
            listed.push_back({TrackAt(e.index).x2, TrackAt(e.index).y2});
        }
        EXPECT_EQ(listed, c.pins) << "orientation " << c.orientation;
    }
}

// ---- Discrete parts -----------------------------------------------------------------------

TEST_F(CollectorsTest, PushButtonHasSevenCandidatePoints)
{
    const int32_t part = AddDiscrete(100, 200, 25, 39);
    // The part's centre and (111,200) are not among the candidates, so the two extra connections
    // must stay unlisted.
    const std::vector<Point32> candidates{{110, 200}, {110, 190}, {110, 210}, {100, 210},
                                          {100, 190}, {90, 210},  {90, 190}};
    const std::vector<int32_t> rows = ConnectEach(candidates);
    Connect(111, 200, 0, 0);
    Connect(100, 200, 0, 0);
    ChercheLiaisonsTrans(b, s, part, 39);
    std::vector<int32_t> listed;
    for (const AttachedEnd& e : s.ListeLiaisonsTrans)
        listed.push_back(e.index);
    EXPECT_EQ(listed, rows);
}

TEST_F(CollectorsTest, DiscreteCandidatesByKindAndOrientation)
{
    struct Case {
        int16_t kind, orientation;
        Point32 end;
        bool attached;
    };
    // The orientation passed to the collector decides the candidates, not the record's 39. Kind 4
    // with orientation 39 reaches the centre and four of the points 10 away, but never (110,110).
    const Case cases[] = {
        {4, 39, {100, 100}, true},  {4, 39, {100, 90}, true},  {4, 39, {100, 110}, true},
        {4, 39, {90, 110}, true},   {4, 39, {90, 90}, true},   {4, 39, {110, 110}, false},
        {4, 40, {110, 110}, false}, {21, 40, {110, 110}, true},  // searched one step further, as 37
        {21, 40, {90, 90}, false},  {4, 12, {100, 100}, false},
    };
    for (const Case& c : cases) {
        Board fresh;
        b = fresh;
        const int32_t part = AddDiscrete(100, 100, c.kind, 39);
        AddTrack(c.end.x, c.end.y, 0, 0, 1);
        CherchePistesTrans(b, s, part, c.orientation);
        EXPECT_EQ(!s.ListePistesTrans.empty(), c.attached)
            << "kind " << c.kind << " orientation " << c.orientation << " end " << c.end.x << ',' << c.end.y;
    }
}

TEST_F(CollectorsTest, DiscretePartsMarkSurfaceMountedKindsOnly)
{
    const int32_t smd = AddDiscrete(100, 100, 12, 39);
    const int32_t to92 = AddDiscrete(300, 100, 2, 39);
    const int32_t onSmd = Connect(105, 100, 0, 0, 8);
    const int32_t onTo92 = Connect(305, 100, 0, 0, 8);
    const int32_t both = Connect(100, 105, 300, 105, 8);
    ChercheLiaisonsTrans(b, s, smd, 39);
    // Kind 12 is marked surface-mounted, so every row touching it gets net 1, including the row
    // that also reaches the other part.
    EXPECT_EQ(Row(onSmd).net, 1);
    EXPECT_EQ(Row(both).net, 1);
    EXPECT_EQ(Row(onTo92).net, 8);
    ChercheLiaisonsTrans(b, s, to92, 39);
    // Kind 2 sets net 0 on its rows, overwriting the 1 just given to the shared row; the last
    // collector run decides.
    EXPECT_EQ(Row(onTo92).net, 0);
    EXPECT_EQ(Row(both).net, 0);
    EXPECT_EQ(Row(onSmd).net, 1);
    // The list holds only the second call's ends; the first call's entries are gone.
    EXPECT_EQ(Entries(s.ListeLiaisonsTrans), (Ends{{onTo92, 0}, {both, 2}}));
}

// ---- Connector outlines ---------------------------------------------------------------------

TEST_F(CollectorsTest, ConnectorOutlineCollectsEndsOnPadsStrictlyInsideInPadOrder)
{
    const Frame32 frame{100, 100, 160, 120};
    AddRoundPad(130, 110);
    AddRoundPad(100, 110);  // on the left edge: outside for the collectors
    AddRoundPad(110, 110);
    SquarePad square{150, 110, 3, 0};
    AppendRecord(b.TabPastCarrees, b.NbPastCarrees, square);
    const int32_t toFirst = Connect(0, 0, 110, 110);
    const int32_t onSecond = Connect(130, 110, 0, 0);
    Connect(100, 110, 0, 0);
    Connect(150, 110, 0, 0);
    const int32_t between = AddTrack(110, 110, 130, 110);
    // Only round pads strictly inside the frame count. The square pad at (150,110) is inside, yet
    // its connection is not listed.
    ChercheLiaisonsRect(b, s, frame, 8 + 20);
    CherchePistesRect(b, s, frame, 8 + 20);
    // Entries follow the round-pad table order: pad 1 at (130,110), then pad 3 at (110,110).
    EXPECT_EQ(Entries(s.ListeLiaisonsPast), (Ends{{onSecond, 0}, {toFirst, 2}}));
    EXPECT_EQ(Entries(s.ListePistesPast), (Ends{{between, 2}, {between, 0}}));
}

TEST_F(CollectorsTest, SelectingAnyOtherRectangleEmptiesThePadLists)
{
    AddRoundPad(110, 110);
    Connect(110, 110, 0, 0);
    AddTrack(110, 110, 0, 0);
    ChercheLiaisonsPoint(b, s, {110, 110});
    CherchePistesPoint(b, s, {110, 110});
    ASSERT_FALSE(s.ListeLiaisonsPast.empty());
    // Any other rectangle kind lists nothing and clears the pad lists filled by the point
    // collectors.
    ChercheLiaisonsRect(b, s, {100, 100, 160, 120}, RectSilkscreen);
    CherchePistesRect(b, s, {100, 100, 160, 120}, RectSilkscreen);
    EXPECT_TRUE(s.ListeLiaisonsPast.empty());
    EXPECT_TRUE(s.ListePistesPast.empty());
}

}  // namespace
}  // namespace pelkor::test
