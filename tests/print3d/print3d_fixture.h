// The pseudo-3D page as the print job runs it: a print state for mode 20,
// the page mapping the job hands over, and readers of the page it prints.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "print3d/print3d.h"
#include "printing/print_fixture.h"
#include "view3d/shading.h"

namespace pelkor::test {

// The drawn figures of a display list (not the state changes), in order.
inline bool EstFigure(const DrawOp& op)
{
    switch (op.kind) {
    case DrawOp::Kind::Line:
    case DrawOp::Kind::Box:
    case DrawOp::Kind::FilledBox:
    case DrawOp::Kind::Circle:
    case DrawOp::Kind::Arc:
    case DrawOp::Kind::PSet: return true;
    default: return false;
    }
}

inline std::vector<DrawOp> Figures(const DisplayList& ops)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
        if (EstFigure(op))
            out.push_back(op);
    return out;
}

// Two op sequences draw the same figures; with `etat`, in the same printer
// state (pen, fill style, fill colour) as well.
inline void ExpectSameOps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b, bool etat = true)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_DOUBLE_EQ(a[i].x1, b[i].x1);
        EXPECT_DOUBLE_EQ(a[i].y1, b[i].y1);
        EXPECT_DOUBLE_EQ(a[i].x2, b[i].x2);
        EXPECT_DOUBLE_EQ(a[i].y2, b[i].y2);
        EXPECT_DOUBLE_EQ(a[i].r, b[i].r);
        EXPECT_EQ(a[i].color, b[i].color);
        if (etat) {
            EXPECT_EQ(a[i].state.drawWidth, b[i].state.drawWidth);
            EXPECT_EQ(a[i].state.fillStyle, b[i].state.fillStyle);
            EXPECT_EQ(a[i].state.fillColor, b[i].state.fillColor);
        }
    }
}

class Print3DFixture : public PrintFixture {
protected:
    static constexpr int kModeImage3D = 20;

    // The page as the print job asks for it, at `scale` with the board's
    // extents `offset` board points from the page corner.
    void imprimePage(double scale = 1, double offset = 0)
    {
        prepare(kModeImage3D, scale, offset, offset);
        const PrintMapping m = CalculeMappingsImpression(p.print);
        p.print.EchelleImage = m.F;
        p.print.OrigineXImage = m.OX;
        p.print.OrigineYImage = ArrondiBorne32(m.OY);
        PrintContext pc = context();
        ImprimeImage3D(pc, m.F, m.OX, m.OY);
    }

    // The overlay's placement without a page: board point (u, v) at page
    // pixel (6 u, 6 v) at 600 dpi, pen and state as the overlay sets them.
    PrintContext placementNeutre(double scale = 1)
    {
        if (!printer)
            useRecorder();
        PrintState& s = p.print;
        s.EchelleImpression = scale;
        s.ResolutionImprimante = kDpi;
        s.OrigineX = 0;
        s.OrigineY = 0;
        s.FacteurPlume = 1440.0 / (s.FacteurPistes * kDpi);
        const PrintMapping m = CalculeMappingsImpression(s);
        s.EchelleImage = m.F;
        s.OrigineXImage = m.OX;
        s.OrigineYImage = 0;
        return context();
    }
    double F() const { return p.print.EchelleImage; }

    // Filled boxes of the page, in order, and those of one colour.
    std::vector<DrawOp> boites() const { return ops(DrawOp::Kind::FilledBox); }
    std::vector<DrawOp> boites(VbColor c) const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : boites())
            if (op.color == c)
                out.push_back(op);
        return out;
    }
    // The index on the page of the first op matching `pred`, or -1.
    template <class Pred>
    long premier(Pred&& pred) const
    {
        const DisplayList& page = recorder->pages().at(0);
        auto it = std::find_if(page.begin(), page.end(), pred);
        return it == page.end() ? -1 : long(it - page.begin());
    }
};

}  // namespace pelkor::test
