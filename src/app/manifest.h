// The manifest beside the executable, which the desktop of the original
// platform needed for the modern look of its common controls. The start-up
// writes it once when it is missing and then starts the program afresh.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pelkor {

// The 22 lines of the manifest, each ended by CR LF.
std::string ManifestText();

enum class ManifestCheck {
    Present,       // the manifest exists: go on
    NoExecutable,  // the program runs under another name or from elsewhere: go on
    WriteFailed,   // the folder is not writable: go on without it
    RestartFailed, // written, but the program could not be started again: go on
    Restart,       // written and the program started again: this instance ends
};

// `executable` is the running program's path; the manifest is that path
// with ".manifest" appended. `expectedName` is the program's own file name
// ("Pelkor"). `restart` starts the executable again without arguments and
// returns false when it could not; then this instance goes on.
ManifestCheck InitialiseXPControls(const std::filesystem::path& executable, const std::string& expectedName,
                                   const std::function<bool(const std::filesystem::path&)>& restart);

}  // namespace pelkor
