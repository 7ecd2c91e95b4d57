// A board print as the print command sets it up: a program after its
// start-up defaults with the French texts, a printer at 600 dots per inch
// on a recorder or on page images, and the print state the dialog's OK
// leaves for a scale and page offsets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/board.h"
#include "platform/printer.h"
#include "printing/print_context.h"
#include "program/language.h"
#include "program/program.h"

namespace pelkor::test {

inline constexpr int kDpi = 600;

struct Message {
    std::string text;
    std::string title;
};

class PrintFixture : public ::testing::Test {
protected:
    PrintFixture()
    {
        SetStartupDefaults(p);
        TexteFrancais(p.language);
        p.parts.XPastDIL = 3;
        p.parts.YPastDIL = 3;
        p.view.IsolMasse = 2;
    }

    // A printer on a recorder (default) or on page images of `page` pixels.
    void useRecorder(QSize page = {4960, 7016})
    {
        auto out = std::make_unique<RecordingPageOutput>(page, kDpi);
        recorder = out.get();
        images = nullptr;
        printer = std::make_unique<Printer>(std::move(out));
    }
    void useImages(QSize page)
    {
        auto out = std::make_unique<PageImageOutput>(page, kDpi);
        images = out.get();
        recorder = nullptr;
        printer = std::make_unique<Printer>(std::move(out));
    }

    // What the dialog's OK computes, for `mode` at `scale` with the
    // extents box `offset` board points from the page corner.
    void prepare(int mode, double scale = 1, double offsetH = 0, double offsetV = 0)
    {
        if (!printer)
            useRecorder();
        PrintState& s = p.print;
        s.TypeImpression = int16_t(mode);
        s.ResultatImpression = 1;
        s.EchelleImpression = scale;
        s.ResolutionImprimante = kDpi;
        s.DecalageH = offsetH;
        s.DecalageV = offsetV;
        PrintContext c = context();
        CalculDimensions(c);
        s.OrigineX = s.DecalageH - scale * p.viewLinks.XMin;
        s.OrigineY = ArrondiBorne32(s.DecalageV - scale * p.viewLinks.YMin);
        s.FacteurPlume = 1440.0 / (s.FacteurPistes * s.ResolutionImprimante);
    }

    PrintContext context()
    {
        return PrintContext{*printer, board, p, {}, [this](const std::string& text, const std::string& title) {
                                messages.push_back({text, title});
                            }};
    }

    // Recorded operations of a kind on a page.
    std::vector<DrawOp> ops(DrawOp::Kind kind, size_t page = 0) const
    {
        std::vector<DrawOp> out;
        if (page < recorder->pages().size())
            for (const DrawOp& op : recorder->pages()[page])
                if (op.kind == kind)
                    out.push_back(op);
        return out;
    }

    // The colour of a page image's pixel.
    VbColor pixel(int x, int y, size_t page = 0) const { return fromPixel(images->pages().at(page).pixel(x, y)); }

    template <class Record, class Table>
    static void add(Table& table, int32_t& counter, const Record& r)
    {
        AppendRecord(table, counter, r);
    }

    Board board;
    Program p;
    std::unique_ptr<Printer> printer;
    RecordingPageOutput* recorder = nullptr;
    PageImageOutput* images = nullptr;
    std::vector<Message> messages;
};

}  // namespace pelkor::test
