// What every print routine works on: the printer object, the board, the
// program state (print state, colours, part sizes) and the two services a
// print asks of the main window.
#pragma once

#include <QPoint>

#include <functional>
#include <string>

#include "document/board.h"
#include "platform/printer.h"
#include "program/program.h"

namespace pelkor {

struct PrintContext {
    Printer& printer;
    Board& board;
    Program& p;
    // Brings XMin, YMin, XMax, YMax of p.viewLinks up to date; unbound, the
    // extents are computed without texts.
    std::function<void()> calculDimensions;
    // A message box with the exclamation icon and OK: text, title.
    std::function<void(const std::string& text, const std::string& title)> messageErreur;
};

// CalculDimensionsCircuit for a print.
void CalculDimensions(PrintContext& pc);

// The printer pixel of board point (x, y) through the printer-pixel mapping
// of the print state; far points are kept inside 32 bits (off the page).
QPoint PixelImpression(const PrintState& s, double x, double y);

// Board point (u, v) through the print mapping, in twips.
inline double TwipsX(const PrintMapping& m, double u) { return m.OX + m.F * u; }
inline double TwipsY(const PrintMapping& m, double v) { return m.OY + m.F * v; }

// The three values every layer print takes.
inline PrintMapping Mapping(double F, double OX, double OY) { return {F, OX, OY}; }

}  // namespace pelkor
