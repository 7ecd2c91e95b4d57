#pragma once

class QObject;

namespace pelkor {

// Makes sure a QApplication exists (fonts and widgets need one). For tests,
// benchmarks and tools that have no main window; the program makes its own.
void ensureGuiApplication();

// From now on, as long as `owner` lives, Return or Enter on a focused push
// button clicks it, as on the platform the program was made for, whether or
// not the button is its dialog's default.
void answerReturnOnFocusedButtons(QObject* owner);

} // namespace pelkor
