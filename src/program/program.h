// The program-wide variables, grouped by the subsystem that owns them and
// gathered in one Program object that the main window owns. Tests make
// their own instances. A default-constructed Program holds 0 and empty
// texts everywhere, as before the start-up; the start-up sets its
// defaults with the functions below.
#pragma once

#include "program/app_state.h"
#include "program/attached_state.h"
#include "program/colours.h"
#include "program/dialog_state.h"
#include "program/document_state.h"
#include "program/edit_state.h"
#include "program/hooks.h"
#include "program/language_state.h"
#include "program/part_sizes.h"
#include "program/placement_state.h"
#include "program/print_state.h"
#include "program/router_state.h"
#include "program/settings_state.h"
#include "program/text_state.h"
#include "program/tool_state.h"
#include "program/view_links.h"
#include "program/view_state.h"
#include "program/window_state.h"
#include "program/zone_state.h"

namespace pelkor {

struct Program {
    SettingsState settings;
    Colours colours;
    ViewState view;
    ViewLinks viewLinks;
    ToolState tools;
    PartSizes parts;
    EditState edit;
    ZoneState zone;
    RouterState router;
    PrintState print;
    DocumentState document;
    MainWindowState window;
    LanguageState language;
    Hooks hooks;
    AppState app;
    PlacementState placement;
    DialogState dialogs;
    TextState text;
    AttachedState attached;
};

// The name of a new, unsaved board.
inline constexpr const char* kNomFichierNouveau = "Circuit1.Ci";

// Start-up defaults, one function per start-up step that sets them:
void SetEarlyDefaults(Program& p);        // before the texts and dialogs (grid 10, zoom 1, colours, part sizes...)
void SetTextToolDefaults(Program& p);     // "Arial", 6, neither bold nor italic
void SetNewDocumentName(Program& p);      // NomFichier := "Circuit1.Ci"
void SetDefaultsAfterEmptyTables(Program& p);  // pins of the next IC and D-sub, empty recent-file menu, preferences
// All of the above in start-up order: a Program as the start-up leaves it
// before the settings file is read.
void SetStartupDefaults(Program& p);

// Defaults taken when the settings file cannot be read: colours, pad sizes,
// zoom, grid and display unit as at a first start (YPastDIL 4 here).
void SetSettingsReadFailureDefaults(Program& p);

}  // namespace pelkor
