// The recent-file menu at the foot of the File menu and the file "NomsFich"
// that keeps it between runs. The menu's captions live in AppState::Nfichier
// (item 1 is the separator); DocumentState::NbFichiers counts the items,
// the separator included, so 1 means no remembered path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "program/program.h"

namespace pelkor {

inline constexpr const char* kRecentFileName = "NomsFich";
inline constexpr int kNbFichiersMax = 8;  // the separator and at most 7 paths

// Puts `nom` at the top of the menu (item 2) unless an item already has
// exactly that caption; with a full menu the oldest path drops out. A path
// the list file cannot hold (a character outside Windows-1252, a line end)
// is not remembered.
void AjoutFichierRecent(Program& p, const std::string& nom);

// A click on item k (2 .. NbFichiers): item k and item 2 exchange captions;
// returns the path of the item clicked, now at the top. Empty when k names
// no remembered path.
std::string EchangeFichierRecent(Program& p, int k);

// The bytes of "NomsFich": NbFichiers in number form, then the paths of
// items NbFichiers down to 2, each on its own line, CR LF line ends.
std::string NomsFichText(const Program& p);

// Writes folder/"NomsFich" through a temporary file. Throws FileError. An
// empty folder (no usable per-user folder) writes nothing.
void EcritureNomsFich(const Program& p, const std::filesystem::path& folder);

// Adds the paths of folder/"NomsFich", oldest first, with the rule of
// AjoutFichierRecent. A missing or damaged file adds what can be read and
// reports nothing. Paths are whole lines, so a comma in a path survives.
void LectureNomsFich(Program& p, const std::filesystem::path& folder);
void LectureNomsFichDepuis(Program& p, std::string_view bytes);

}  // namespace pelkor
