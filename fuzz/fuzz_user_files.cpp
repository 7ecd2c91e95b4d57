// Feeds arbitrary bytes to the readers of the files the program keeps in the
// user's folder: the settings file, the language choice and the recent-file
// list. A damaged file must leave the program with values it can run on
// (the start-up's defaults where the read failed), and what was read must go
// back to its file unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/recent_files.h"
#include "program/program.h"
#include "program/settings_file.h"

namespace {

using namespace pelkor;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

Program Started()
{
    Program p;
    SetStartupDefaults(p);
    return p;
}

// The values the program divides by, maps through or places the window
// with.
void checkRunnable(const Program& p)
{
    check(p.view.Zoom > 0 && std::isfinite(p.view.Zoom));
    check(p.view.PasGrille >= 1);
    for (double v : {p.settings.HautFenetre, p.settings.GaucheFenetre, p.settings.LargeurFenetre})
        check(std::isfinite(v));
}

void checkSettings(std::string_view bytes)
{
    Program p = Started();
    if (!ReadSettingsText(p, bytes))
        SetSettingsReadFailureDefaults(p);  // the start-up's failure path
    checkRunnable(p);

    // Written at Quit with the place the window reports, read and written
    // again: the same file.
    TakeWindowPlacement(p.settings, WindowPlacement{600, 900, 9480, 6405});
    const std::string text = SettingsText(p);
    Program again = Started();
    check(ReadSettingsText(again, text).ok);
    checkRunnable(again);
    check(SettingsText(again) == text);
}

void checkLanguageChoice(std::string_view bytes)
{
    Program p = Started();
    p.language.NumLangue = 3;
    ReadLanguageChoiceText(p.language, bytes);
    Program again = Started();
    ReadLanguageChoiceText(again.language, FormatSettingNumber(p.language.NumLangue) + "\r\n");
    check(again.language.NumLangue == p.language.NumLangue);
}

void checkRecentFiles(std::string_view bytes)
{
    Program p = Started();
    LectureNomsFichDepuis(p, bytes);
    const int n = p.document.NbFichiers;
    check(n >= 1 && n <= kNbFichiersMax);
    check(p.app.Nfichier.size() >= static_cast<size_t>(n) + 1);

    Program again = Started();
    LectureNomsFichDepuis(again, NomsFichText(p));
    check(again.document.NbFichiers == n);
    for (int i = 2; i <= n; ++i)
        check(again.app.Nfichier[static_cast<size_t>(i)] == p.app.Nfichier[static_cast<size_t>(i)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkSettings(bytes);
    checkLanguageChoice(bytes);
    checkRecentFiles(bytes);
    return 0;
}
