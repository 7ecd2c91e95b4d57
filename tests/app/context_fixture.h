// A Program, a Board, an undo ring and scripted prompts around one
// EditorContext, with counters on the redraw hooks, for testing the
// commands without the main window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/editor_context.h"
#include "app_test_support.h"
#include "program/language.h"

namespace pelkor::test {

struct ContextFixture {
    std::filesystem::path home = FreshFolder();
    Program p;
    Board board;
    UndoRing ring{home};
    ScriptedPrompts prompts;
    EditorContext ctx{p, board, ring, prompts, home, home, {}, {}, {}};
    int retrace = 0;
    int trace3d = 0;
    int grille = 0;
    std::vector<std::string> dialogues;

    ContextFixture()
    {
        SetStartupDefaults(p);
        TexteFrancais(p.language);
        p.hooks.RetraceCircuit = [this] { ++retrace; };
        p.hooks.TraceImage3D = [this] { ++trace3d; };
        ctx.commands.TraceGrille = [this] { ++grille; };
        ctx.commands.MontreDialogue = [this](std::string_view form) { dialogues.emplace_back(form); };
    }
};

}  // namespace pelkor::test
