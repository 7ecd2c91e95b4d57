// The pseudo-3D page as the print job runs it: a print state for mode 20,
// the page mapping the job hands over, and readers of the page it prints.
#pragma once

#include <algorithm>
#include <vector>

#include "print3d/print3d.h"
#include "printing/print_fixture.h"
#include "view3d/shading.h"

namespace pelkor::test {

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
