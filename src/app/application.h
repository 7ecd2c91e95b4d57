#pragma once

#include <string>

namespace pelkor {

// Runs the editor: the manifest check, the main form's start-up and the
// event loop. Returns the process exit code.
int runEditor(int argc, char* argv[]);

// The command-line text: the arguments after the program name, joined by
// blanks, taken whole as one path.
std::string CommandLineText(int argc, char* argv[]);

}  // namespace pelkor
