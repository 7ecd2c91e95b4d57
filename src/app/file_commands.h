// The File menu's commands on whole boards (new, open, save, save as, the
// recent-file items, the command-line open), the zone file save and insert,
// and undo and redo.
#pragma once

#include <span>
#include <string>

#include "app/editor_context.h"
#include "document/zone_file.h"

namespace pelkor {

// A path counts as chosen when it sorts after the dialog's pattern ("*.ci",
// "*.zci") comparing character codes: the pattern itself, an empty name and
// a quoted command line do not.
bool NomChoisi(const std::string& name, const std::string& pattern);

// Open: the file dialog (unless a recent item or the command line named the
// file), then the read into fresh tables. A cancelled dialog or a failed
// read keeps the board and NomFichier as they were.
void Ouvrir(EditorContext& ctx);
// Save under NomFichier; false when nothing was written.
bool Enregistrer(EditorContext& ctx);
// Save As: the save dialog, then Save; false when cancelled or failed.
bool EnregistrerSous(EditorContext& ctx);
// A click on recent-file item k (2 or more).
void OuvreFichierRecent(EditorContext& ctx, int k);
// The start-up's open of the board named on the command line (the whole
// text as one path).
void OuvreLigneCommande(EditorContext& ctx, const std::string& commandLine);

// New board: the erase dialog, then the chosen tables emptied.
void DemandeEffacement(EditorContext& ctx);
// The part after the dialog: acts on the results in AppState::effacement.
void AppliqueEffacement(EditorContext& ctx);

// Zone file save (the zone tool's release with "Enregistrer" ticked) and
// insertion (its click with "Ajouter" ticked).
void EnregistreZone(EditorContext& ctx, std::span<const ZoneEntry> entries, int32_t xClic, int32_t yClic);
void LectureZone(EditorContext& ctx, int32_t deplacementX, int32_t deplacementY);

// Undo and redo: step the ring and reload the board from the slot reached.
void AnnuleEtape(EditorContext& ctx);
void RetablitEtape(EditorContext& ctx);

}  // namespace pelkor
