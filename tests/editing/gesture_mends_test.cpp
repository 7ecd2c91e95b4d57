// Sequences of edit-tool gestures on parts with tracks and connections on
// their pins: what one gesture leaves (a refused write-back, a key pressed
// with the button held, a pin dragged over the other) must be right for the
// next one, and the board must keep every end on a pin of its part.
#include "edit_fixture.h"
#include "part_pins.h"

#include <functional>
#include <string>
#include <vector>

#include "document/board_file.h"
#include "editing/attached/attached_types.h"
#include "editing/edit_tool.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;
namespace T = CodesTouches;

class GestureMendsTest : public EditTest {
protected:
    GestureMendsTest()
    {
        LieOutilEdition(p.placement.hooks);
        p.settings.LiaisonPiste = -1;  // tracks follow too
        p.view.PasGrille = 5;
        image1.resize(560, 400);
        image1.setZoomScale(1, -280, -220);
        p.view.OrigineVueX = 280;
        p.view.OrigineVueY = 220;
    }
    // Grabs (x, y) and drags through the points `via` to (tx, ty).
    void Drag(double x, double y, double tx, double ty, const std::vector<Point32>& via = {})
    {
        Hover(x, y);
        Press(x, y);
        for (const Point32& v : via)
            Move(v.x, v.y);
        Move(tx, ty);
        Release(tx, ty);
    }
    std::string Saved() const { return BoardFileText(b, BoardSettings{}); }
    // Selects the element of `kind` under (x, y), walking the hits with Space.
    void Select(double x, double y, int16_t kind)
    {
        Click(x, y);
        for (int n = 0; n < 10 && p.viewLinks.TypeEdition != kind; ++n)
            Key(CodesTouches::Espace);
        ASSERT_EQ(p.viewLinks.TypeEdition, kind);
    }

    // A track and a connection from every pin of `pins` outwards, away from
    // the middle of the pins, to points on no pin.
    void Wire(const std::vector<Point32>& pins)
    {
        double cx = 0, cy = 0;
        for (const Point32& pin : pins) {
            cx += double(pin.x) / double(pins.size());
            cy += double(pin.y) / double(pins.size());
        }
        for (const Point32& pin : pins) {
            const bool vertical = std::abs(pin.y - cy) >= std::abs(pin.x - cx);
            const int sx = pin.x >= cx ? 1 : -1, sy = pin.y >= cy ? 1 : -1;
            const int32_t dx = vertical ? 7 : 33 * sx, dy = vertical ? 33 * sy : 7;
            const int32_t ex = vertical ? 7 : 0, ey = vertical ? 0 : 7;
            Liaison(int16_t(pin.x), int16_t(pin.y), int16_t(pin.x + dx), int16_t(pin.y + dy));
            Piste(pin.x, pin.y, pin.x + dx - 2 * ex, pin.y + dy - 2 * ey);
        }
    }

public:
    // The parts of the sequences, with round pads on the pins of those that
    // carry them.
    int32_t TwoLead(int32_t x, int32_t y, int16_t orientation, int16_t body, int16_t lead)
    {
        const int32_t i = Resistance(x, y, orientation, body, lead);
        for (const Point32& pin : PinsOf(K::Composant, i))
            Pastille(pin.x, pin.y, 3);
        return i;
    }
    int32_t Capacitor(int32_t x, int32_t y, int16_t spacing, int16_t variant = 0)
    {
        RadialPart c;
        c.x = x;
        c.y = y;
        c.orientation = OrientRight;
        c.leadSpacing = spacing;
        c.bodyDiameter = 7;
        c.variant = variant;
        const int32_t i = AppendRecord(b.TabCompR, b.NbCompR, c);
        for (const Point32& pin : PinsOf(K::CompR, i))
            Pastille(pin.x, pin.y, 3);
        return i;
    }
    int32_t Ic(int32_t x, int32_t y, int16_t pins, int16_t function)
    {
        IcPart d;
        d.x = x;
        d.y = y;
        d.pins = pins;
        d.orientation = OrientRight;
        d.rowSpacing = 30;
        d.function = function;
        return AppendRecord(b.TabDip, b.NbDip, d);
    }
    int32_t Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        const int32_t i = AppendRecord(b.TabRect, b.NbRect, Rectangle{x1, y1, x2, y2, OrientRight,
                                                                      int16_t(RectConnectorBase + 10)});
        for (int32_t y = y1 + 10; y < y2; y += 10)
            for (int32_t x = x1 + 10; x < x2; x += 10)
                Pastille(x, y, 3);
        return i;
    }

protected:
    // The pins of the stored part (kind, i); a connector outline's are the
    // centres of its own pitch grid.
    std::vector<Point32> PinsOf(int16_t kind, int32_t i) const
    {
        std::vector<Point32> v;
        switch (kind) {
        case K::Composant: return BrochesComp(b.TabComp[size_t(i)]);
        case K::CompR: return BrochesCompR(b.TabCompR[size_t(i)]);
        case K::CircuitIntegre: return BrochesIc(b.TabDip[size_t(i)]);
        case K::Rectangle: {
            const Rectangle& r = b.TabRect[size_t(i)];
            const int pas = r.kind - RectConnectorBase;
            for (int32_t y = std::min(r.y1, r.y2) + pas; y < std::max(r.y1, r.y2); y += pas)
                for (int32_t x = std::min(r.x1, r.x2) + pas; x < std::max(r.x1, r.x2); x += pas)
                    v.push_back({x, y});
            break;
        }
        default:
            break;
        }
        return v;
    }

    // Every track end and connection end on a pin of (kind, i) now, and the
    // round pads on those pins.
    struct OnPins {
        std::vector<std::pair<int32_t, int>> connections, tracks;
        std::vector<int32_t> pads;
    };
    OnPins Attached(int16_t kind, int32_t i) const
    {
        const std::vector<Point32> pins = PinsOf(kind, i);
        auto onPin = [&pins](int32_t x, int32_t y) { return std::find(pins.begin(), pins.end(), Point32{x, y}) != pins.end(); };
        OnPins on;
        for (int32_t n = 1; n < b.NbLiaisons; ++n) {
            const Connection& c = b.TabLiaisons[size_t(n)];
            if (onPin(c.x1, c.y1)) on.connections.emplace_back(n, 0);
            if (onPin(c.x2, c.y2)) on.connections.emplace_back(n, 2);
        }
        for (int32_t n = 1; n < b.NbPistes; ++n) {
            const Track& t = b.TabPistes[size_t(n)];
            if (onPin(t.x1, t.y1)) on.tracks.emplace_back(n, 0);
            if (onPin(t.x2, t.y2)) on.tracks.emplace_back(n, 2);
        }
        for (int32_t n = 1; n < b.NbPastRondes; ++n)
            if (onPin(b.TabPastRondes[size_t(n)].x, b.TabPastRondes[size_t(n)].y))
                on.pads.push_back(n);
        return on;
    }
    // What lay on the part's pins before still does, and each of its pins
    // carries what it carried: the part and what it carries stay together.
    void ExpectTogether(int16_t kind, int32_t i, const OnPins& before) const
    {
        const OnPins now = Attached(kind, i);
        EXPECT_EQ(now.connections, before.connections);
        EXPECT_EQ(now.tracks, before.tracks);
        EXPECT_EQ(now.pads, before.pads);
    }
};

struct RefusedThenTurned {
    const char* name;
    int16_t kind;
    std::function<int32_t(GestureMendsTest&)> build;
    Point32 select, grab, to;
    int key;
    int16_t turnedTo;
};

TEST_F(GestureMendsTest, AfterARefusedWriteBackATurnStartsFromTheStoredPart)
{
    const std::vector<RefusedThenTurned> cases = {
        {"two-lead part stretched to a negative length", K::Composant,
         [](GestureMendsTest& t) { return t.TwoLead(-150, 0, OrientRight, 40, 10); },
         {-125, 0}, {-150, 0}, {-90, 0}, T::Haut, OrientUp},
        {"two-lead part narrowed to width 0", K::Composant,
         [](GestureMendsTest& t) { return t.TwoLead(-200, -190, OrientRight, 40, 10); },
         {-175, -190}, {-175, -198}, {-175, -190}, T::Bas, OrientDown},
        {"capacitor stretched to spacing -2", K::CompR,
         [](GestureMendsTest& t) { return t.Capacitor(30, -190, 20); },
         {40, -190}, {57, -190}, {25, -190}, T::Haut, OrientUp},
        {"DIL dragged to 0 pins", K::CircuitIntegre,
         [](GestureMendsTest& t) { return t.Ic(-100, -100, 16, FunctionIc); },
         {-65, -115}, {0, 0}, {-100, 0}, T::Haut, OrientUp},
        {"SIL dragged to 0 pins", K::CircuitIntegre,
         [](GestureMendsTest& t) { return t.Ic(-190, -60, 4, FunctionSil); },
         {-175, -60}, {-155, -55}, {-195, -55}, T::Gauche, OrientLeft},
        {"connector outline dragged to zero width", K::Rectangle,
         [](GestureMendsTest& t) { return t.Outline(100, 100, 160, 120); },
         {105, 102}, {160, 110}, {100, 110}, T::Bas, OrientDown},
    };
    for (const RefusedThenTurned& c : cases) {
        SCOPED_TRACE(c.name);
        b = Board();
        Click(250, 170);  // nothing there: no edit
        const int32_t i = c.build(*this);
        Wire(PinsOf(c.kind, i));
        Liaison(250, -150, 260, -140);  // belongs to nothing
        const OnPins before = Attached(c.kind, i);
        ASSERT_FALSE(before.connections.empty());
        Select(c.select.x, c.select.y, c.kind);
        Point32 grab = c.grab, to = c.to;
        if (grab == Point32{0, 0}) {
            // The far corner of the frame, taken back onto pin 1's column.
            const RectangleReel& f = p.viewLinks.CadreEdition;
            grab = {int32_t(f.x2), int32_t(f.y2)};
            to.y = grab.y;
        }
        const std::string stored = Saved();
        Drag(grab.x, grab.y, to.x, to.y);
        ASSERT_EQ(Saved(), stored) << "the write-back refuses";
        Key(c.key);
        Click(250, 170);
        if (c.kind == K::Rectangle) {
            EXPECT_EQ(b.TabRect[size_t(i)].orientation, c.turnedTo);
        }
        ExpectTogether(c.kind, i, before);
        EXPECT_EQ(b.TabLiaisons[size_t(b.NbLiaisons - 1)].x1, 250);
    }
}

TEST_F(GestureMendsTest, AfterARefusedWriteBackTheNextDragStartsFromTheStoredPart)
{
    // R1 stretched past its other pin, refused; its handles are back on the
    // stored frame, so pin 2's handle stretches it from the stored shape.
    const int32_t r1 = TwoLead(-200, -190, OrientRight, 40, 10);
    Wire(PinsOf(K::Composant, r1));
    const OnPins before = Attached(K::Composant, r1);
    Click(-175, -190);
    Drag(-200, -190, -140, -190);
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x1, -200);
    Drag(-150, -190, -100, -190);
    const TwoLeadPart& c = b.TabComp[size_t(r1)];
    EXPECT_EQ(c.x, -200);
    EXPECT_EQ(c.bodyLength, 90);
    ExpectTogether(K::Composant, r1, before);

    // A crystal dragged onto its own pin 1, then by the handle of pin 2:
    // its pins keep their order.
    const int32_t q1 = Capacitor(30, -100, 20, 1);
    Wire(PinsOf(K::CompR, q1));
    const OnPins avantQ = Attached(K::CompR, q1);
    Click(250, 170);
    Select(40, -100, K::CompR);
    Drag(57, -100, 30, -100);
    Drag(57, -100, 75, -100);
    EXPECT_EQ(b.TabCompR[size_t(q1)].x, 30);
    EXPECT_EQ(b.TabCompR[size_t(q1)].leadSpacing, 38);
    ExpectTogether(K::CompR, q1, avantQ);
}

TEST_F(GestureMendsTest, AnArrowKeyWithTheButtonHeldWaitsForTheRelease)
{
    struct Case {
        const char* name;
        int16_t kind;
        std::function<int32_t(GestureMendsTest&)> build;
        Point32 select, grab, middle, to;
        int key;
    };
    const std::vector<Case> cases = {
        {"two-lead part", K::Composant, [](GestureMendsTest& t) { return t.TwoLead(-200, -190, OrientRight, 40, 10); },
         {-175, -190}, {-150, -190}, {-165, -190}, {-200, -190}, T::Droite},
        {"two-lead part, Up", K::Composant, [](GestureMendsTest& t) { return t.TwoLead(-200, -190, OrientRight, 40, 10); },
         {-175, -190}, {-150, -190}, {-165, -190}, {-200, -190}, T::Haut},
        {"capacitor", K::CompR, [](GestureMendsTest& t) { return t.Capacitor(30, -190, 20); },
         {40, -190}, {57, -190}, {65, -190}, {25, -190}, T::Droite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b = Board();
        Click(250, 170);
        const int32_t i = c.build(*this);
        Wire(PinsOf(c.kind, i));
        const OnPins before = Attached(c.kind, i);
        Select(c.select.x, c.select.y, c.kind);
        const std::string stored = Saved();
        Hover(c.grab.x, c.grab.y);
        Press(c.grab.x, c.grab.y);
        Move(c.middle.x, c.middle.y);
        Key(c.key);
        Move(c.to.x, c.to.y);
        Release(c.to.x, c.to.y);
        // Both drags end in a shape the write-back refuses.
        EXPECT_EQ(Saved(), stored);
        ExpectTogether(c.kind, i, before);
        // At rest, the key turns the part again.
        Key(c.key);
        ExpectTogether(c.kind, i, before);
    }
}

TEST_F(GestureMendsTest, AConnectorOutlineResizedWithAKeyHeldKeepsToItsOwnPads)
{
    const int32_t o = Outline(160, -110, 210, -70);
    Wire(PinsOf(K::Rectangle, o));
    // Pads of other elements near where the outline is dragged.
    const int32_t r1 = TwoLead(-200, -190, OrientRight, 40, 10);
    Pastille(190, -150, 3);
    Pastille(200, -170, 3);
    const std::vector<RoundPad> others(b.TabPastRondes.begin() + b.NbPastRondes - 4,
                                       b.TabPastRondes.begin() + b.NbPastRondes);
    Select(165, -108, K::Rectangle);
    Key(T::Haut);
    const Rectangle& r = b.TabRect[size_t(o)];
    ASSERT_EQ(r.orientation, OrientUp);
    const OnPins before = Attached(K::Rectangle, o);
    Hover(180, -110);
    Press(180, -110);
    Move(190, -145);
    Key(T::Gauche);
    Move(205, -185);
    Release(205, -185);
    EXPECT_EQ(r.orientation, OrientUp);
    // The other pads stay where they were, and the outline holds one pad on
    // each point of its grid.
    auto padsAt = [&](int32_t x, int32_t y) {
        return std::count_if(b.TabPastRondes.begin() + 1, b.TabPastRondes.begin() + b.NbPastRondes,
                             [&](const RoundPad& pad) { return pad.x == x && pad.y == y; });
    };
    const std::vector<Point32> grid = PinsOf(K::Rectangle, o);
    for (const RoundPad& pad : others) {
        const bool onGrid = std::find(grid.begin(), grid.end(), Point32{pad.x, pad.y}) != grid.end();
        EXPECT_EQ(padsAt(pad.x, pad.y), onGrid ? 2 : 1) << pad.x << "," << pad.y;
    }
    for (const Point32& g : grid)
        EXPECT_GE(padsAt(g.x, g.y), 1) << g.x << "," << g.y;
    EXPECT_EQ(b.NbPastRondes - 1, int32_t(others.size() + grid.size()));
    (void)before;
    EXPECT_EQ(b.TabComp[size_t(r1)].x, -200);
}

TEST_F(GestureMendsTest, EndsOfTheMovingPinFollowItOverTheOtherPin)
{
    struct Case {
        const char* name;
        int32_t x, y;
        int16_t orientation, lead;
        Point32 select, grab, over, to;
    };
    const std::vector<Case> cases = {
        {"R1, handle 8 through pin 1", -200, -190, OrientRight, 10, {-175, -190}, {-150, -190}, {-200, -190}, {-250, -190}},
        {"R3, corner along its axis", -90, 110, OrientUp, 5, {-90, 90}, {-98, 65}, {-98, 110}, {-98, 155}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b = Board();
        Click(250, 170);
        const int32_t i = TwoLead(c.x, c.y, c.orientation, 40, c.lead);
        Wire(PinsOf(K::Composant, i));
        const OnPins before = Attached(K::Composant, i);
        const std::vector<Point32> pinsBefore = PinsOf(K::Composant, i);
        Select(c.select.x, c.select.y, K::Composant);
        Drag(c.grab.x, c.grab.y, c.to.x, c.to.y, {c.over});
        ExpectTogether(K::Composant, i, before);
        // The pin that moved carries the ends it carried at the press.
        const std::vector<Point32> pins = PinsOf(K::Composant, i);
        ASSERT_EQ(pins.size(), 2u);
        EXPECT_EQ(pins[0], pinsBefore[0]);
        const Connection& onPin2 = b.TabLiaisons[2];
        EXPECT_EQ((Point32{onPin2.x1, onPin2.y1}), pins[1]);
    }
}

TEST_F(GestureMendsTest, ATurnTheWriteBackRefusesLeavesTheBoardAsItWas)
{
    // A part read from a file with no body length: the write-back refuses
    // every shape of it, turned or not.
    const int32_t i = TwoLead(-200, -190, OrientRight, 0, 20);
    Wire(PinsOf(K::Composant, i));
    BoardText label;
    label.x = -180;
    label.y = -170;
    label.size = 8;
    label.text = "R1";
    label.font = "Arial";
    b.TabComp[size_t(i)].linkedLabel = int16_t(AppendRecord(b.TabTextes, b.NbTextes, label));
    Select(-190, -191, K::Composant);
    const std::string stored = Saved();
    Key(T::Haut);
    EXPECT_EQ(Saved(), stored);
    EXPECT_EQ(p.edit.OrientationEdit, OrientRight);
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    // The next turn starts from the stored part again.
    Key(T::Bas);
    EXPECT_EQ(Saved(), stored);
}

TEST_F(GestureMendsTest, RestoringThePartEditedBeforeLeavesTheEditedPartsPadsItsOwn)
{
    // Space on a lone hit restores the part edited before (the two-lead
    // part): its pads must not become those the capacitor's turn carries.
    const int32_t r1 = TwoLead(-200, -190, OrientRight, 40, 10);
    const int32_t c1 = Capacitor(30, -190, 20);
    const OnPins avantR = Attached(K::Composant, r1);
    Select(-175, -190, K::Composant);
    Click(250, 170);
    Select(40, -190, K::CompR);
    Key(T::Espace);
    Key(T::Bas);
    Click(250, 170);
    EXPECT_EQ(Attached(K::Composant, r1).pads, avantR.pads);
    EXPECT_EQ(Attached(K::CompR, c1).pads.size(), 2u);
}

TEST_F(GestureMendsTest, APressOnBareBoardAfterSpaceOnALoneHitShowsNoHandles)
{
    const int32_t r1 = TwoLead(-200, -190, OrientRight, 40, 10);
    Select(-175, -190, K::Composant);
    Key(T::Espace);  // one hit: the part gets its normal look
    Click(250, 170);
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
    // The next press on the part selects it afresh, and Del deletes it.
    Select(-175, -190, K::Composant);
    Key(T::Suppr);
    Click(250, 170);
    EXPECT_TRUE(b.NbComp == 1 || b.TabComp[size_t(r1)].deleted);
}

}  // namespace
}  // namespace pelkor::test
