#pragma once

namespace pelkor {

// Runs the editor: creates the application object, the main form and the
// event loop. Returns the process exit code.
int runEditor(int argc, char* argv[]);

} // namespace pelkor
