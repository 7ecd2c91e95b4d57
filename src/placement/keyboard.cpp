/*
 * Sends a key pressed on the board picture to the current tool. The zone and edit tools pass their
 * keys to hooks, and placement tools use the arrows to turn their ghost or change an orientation.
 * Image1KeyDown wraps the whole dispatch, so an exception becomes a message instead of leaving the
 * handler.
 */
#include "placement/keyboard.h"

#include <exception>

#include "document/board.h"
#include "placement/ghosts.h"
#include "placement/text_entry.h"
#include "placement/tool_codes.h"
#include "platform/picture.h"
#include "view/screen_mapping.h"
#include "program/program.h"

namespace pelkor {

namespace {

namespace T = CodesOutils;

// Index into p.language.Texte of the caption for error messages.
constexpr int kTexteErreur = 29;

bool EstFleche(int key) { return key >= CodesTouches::Gauche && key <= CodesTouches::Bas; }

void RotationPlacement(Program& p, BoardScreen& screen, int key)
{
    Picture& image1 = screen.Image1;
    // The rotation helpers draw the ghost twice, and only not-XOR makes the first drawing erase
    // the ghost already shown.
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setDrawWidth(1);
    const int outil = p.tools.Outil;
    if (outil == T::Transistor)
        RotationFantomeTrans(p, image1, key);
    else if (outil == T::CircuitIntegre)
        RotationFantomeCircuit(p, image1, key, p.placement.DILCMS);
    else if (T::EstComposantAxial(outil))
        RotationFantomeAxial(p, image1, key);
    else if (T::EstCondensateur(outil))
        RotationFantomeCondo(p, image1, key);
    else if (outil == T::SubD)
        RotationFantomeSubD(p, image1, key);
    else if (outil == T::Rectangle)
        p.edit.OrientationEdit = int16_t(key);
    else if (outil == T::Texte)
        TourneTexteSaisi(p, screen, key);
}

void ToucheBas(Board& b, Program& p, BoardScreen& screen, int key)
{
    const int outil = p.tools.Outil;
    PlacementHooks& hooks = p.placement.hooks;
    if (outil == T::Zone) {
        if (key == CodesTouches::Suppr && hooks.SuppressionZone)
            hooks.SuppressionZone(b, p, screen);
    } else if (outil == T::Edition) {
        // Other keys never reach the edit hook, even when it is set.
        if ((key == CodesTouches::Espace || key == CodesTouches::Suppr || EstFleche(key))
            && hooks.ToucheEdition)
            hooks.ToucheEdition(b, p, screen, key);
    } else if (EstFleche(key)) {
        RotationPlacement(p, screen, key);
    }
}

}  // namespace

void Image1KeyDown(Board& b, Program& p, BoardScreen& screen, int keyCode, int)
{
    try {
        ToucheBas(b, p, screen, keyCode);
    } catch (const std::exception& e) {
        // What was done before the error stays done.
        if (p.placement.hooks.MessageErreur)
            p.placement.hooks.MessageErreur(e.what(), p.language.Texte[kTexteErreur]);
    }
}

}  // namespace pelkor
