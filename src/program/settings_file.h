// The settings file "Pelkor8.ini": 23 values, one per line, each followed
// by CR LF, in a fixed order and nothing else. Beside it, "Pelkor8.lng"
// keeps the language choice between runs.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "program/program.h"

namespace pelkor {

inline constexpr const char* kSettingsFileName = "Pelkor8.ini";
inline constexpr const char* kLanguageFileName = "Pelkor8.lng";
inline constexpr int kSettingsValueCount = 23;

// Place and size of the main window in twips, as the window reports them.
struct WindowPlacement {
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
};

// Outcome of a read or a write; `error` is the text to show the user.
struct SettingsResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// An empty folder stands for a per-user folder that cannot be used: nothing
// is read (the start values stand) and nothing is written.
//
// Reads the language choice, then the 23 values from folder/"Pelkor8.ini",
// then corrects them. Fails when the file is missing, holds fewer than 23
// values, or line 14 or 19 is not a number of its size; the values read
// before the failure are kept. Apart from the corrections of a complete
// read, values are kept as read and written back unchanged; only what would
// make the program fail is replaced: a text where a number belongs, a
// number its variable cannot hold, a grid step below 1 (start-up values)
// and a zoom of 0 or less (2). A fraction read for an integer variable
// rounds half to even.
SettingsResult LectureIni(Program& p, const std::filesystem::path& folder);

// Writes folder/"Pelkor8.ini" and the language choice beside it, each
// through a temporary file renamed over the old one, so a failed write
// leaves the previous file whole. `normalWindow` is the main window's place
// and size when it is not maximised; when maximised, pass nothing and the
// last normal place and size are written.
SettingsResult EcritureIni(Program& p, const std::filesystem::path& folder,
                           const std::optional<WindowPlacement>& normalWindow);

// The parts of the two procedures, for tests and for callers that hold the
// text themselves.
SettingsResult ReadSettingsText(Program& p, std::string_view text);
std::string SettingsText(const Program& p);
void TakeWindowPlacement(SettingsState& s, const WindowPlacement& w);
// Sets l.NumLangue from folder/"Pelkor8.lng"; a missing or unreadable file
// leaves it as it is.
void ReadLanguageChoice(LanguageState& l, const std::filesystem::path& folder);
void ReadLanguageChoiceText(LanguageState& l, std::string_view text);
SettingsResult WriteLanguageChoice(const LanguageState& l, const std::filesystem::path& folder);

// A number in the file's form: sign character (blank or "-"), digits, one
// trailing blank; a fraction has no zero before its point (" .5 ").
std::string FormatSettingNumber(double v);

}  // namespace pelkor
