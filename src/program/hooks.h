// Calls from one subsystem into a later one (or into the main window) that
// cannot be direct without a dependency cycle: the 2D redraw hands over to
// the pseudo-3D redraw and the manufacturing views, the view menus ask for
// the placement ghost to be erased, and so on. The main window binds each
// hook to the routine that serves it; tests bind their own. An unbound hook
// does nothing.
#pragma once

#include <functional>

namespace pelkor {

class Printer;

struct Hooks {
    std::function<void()> RetraceCircuit;          // full 2D redraw
    std::function<void()> TraceImage3D;            // full pseudo-3D redraw
    std::function<void()> EffaceFantome;           // erase the placement ghost
    std::function<void(int face)> TraceFacePlanMasse;  // face with its ground plane
    std::function<void()> RafraichitInterface;     // mirror state onto menus and toolbars
    // The printed pseudo-3D page through the print mapping F, OX, OY; it ends
    // the printed document itself.
    std::function<void(Printer& printer, double F, double OX, double OY)> ImprimeImage3D;
};

// Calls a hook when it is bound.
template <class Hook, class... Args>
inline void Call(const Hook& hook, Args&&... args)
{
    if (hook) hook(std::forward<Args>(args)...);
}

// The redraw after a command: the pseudo-3D picture while that view is
// current (vue3d == -1), the 2D picture otherwise.
inline void RedessineVue(const Hooks& hooks, int vue3d)
{
    if (vue3d == -1)
        Call(hooks.TraceImage3D);
    else
        Call(hooks.RetraceCircuit);
}

}  // namespace pelkor
