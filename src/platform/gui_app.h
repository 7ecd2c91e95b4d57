#pragma once

namespace pelkor {

// Makes sure a QApplication exists (fonts and widgets need one). For tests,
// benchmarks and tools that have no main window; the program makes its own.
void ensureGuiApplication();

} // namespace pelkor
