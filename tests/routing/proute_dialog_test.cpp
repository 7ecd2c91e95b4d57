/*
 * Drives the routing parameters dialog through its modal loop: each test queues clicks with
 * WhenShown, then calls BoutonRoutage or montre, which show the dialog and act on the button
 * pressed. Closing the dialog or pressing Annuler must leave the board and options unchanged; OK
 * must store the ticked options and run the router, which reports its percentage through
 * RouterLinks. retranslate must set the captions for each language.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "board_builder.h"
#include "routing/proute_dialog.h"

namespace pelkor::routing {
namespace {

using namespace test;

// A QApplication must exist before any widget; it is made once and kept for the whole process,
// with static argc and argv that Qt refers to while it runs.
void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_routing";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Runs `action` once the dialog's modal loop is running.
void WhenShown(PRouteDialog& dialog, std::function<void(PRouteDialog&)> action)
{
    // A zero-delay timer fires only once an event loop turns, here the modal loop the dialog
    // starts; with the dialog as context, Qt drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, action] { action(dialog); });
}

TEST(PRouteDialog, CloseBoxIsAnnulerAndStartsNoRun)
{
    EnsureApplication();
    Board b;
    AddConnection(b, 100, 100, 200, 100);
    Program p = StartedProgram();
    int redraws = 0;
    // Counts board redraws: even a cancelled dialog redraws once.
    p.hooks.RetraceCircuit = [&] { ++redraws; };
    PRouteDialog dialog(p.router);
    WhenShown(dialog, [](PRouteDialog& d) { d.close(); });
    const BilanRoutage r = BoutonRoutage(dialog, b, p, {});
    // Nothing is routed: the result stays -1, the connection keeps its end and NbPistes stays 1,
    // with no track added.
    EXPECT_FALSE(r.routed);
    EXPECT_EQ(p.router.ResultatRoutage, -1);
    EXPECT_EQ(b.TabLiaisons[1].x1, 100);
    EXPECT_EQ(b.NbPistes, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(p.router.PasseRoutage, 1);
}

TEST(PRouteDialog, OkKeepsTheChosenOptionsAndRuns)
{
    EnsureApplication();
    Board b;
    AddConnection(b, 100, 100, 200, 100);
    Program p = StartedProgram();
    PRouteDialog dialog(p.router);
    // The pads box starts disabled and DF enables it, so the later click on PastFace2 can tick it.
    EXPECT_FALSE(dialog.control("PastFace2")->isEnabled());
    WhenShown(dialog, [](PRouteDialog& d) {
        static_cast<QAbstractButton*>(d.control("DF"))->click();
        static_cast<QAbstractButton*>(d.control("PastFace2"))->click();
        // The Check3D1 click is what leaves EffacementPistes false below, and Command3D1 closes
        // the dialog with OK, which starts the run.
        static_cast<QAbstractButton*>(d.control("Check3D1"))->click();
        static_cast<QAbstractButton*>(d.control("Command3D1"))->click();
    });
    std::string status;
    RouterLinks links;
    links.setStatusText = [&](const std::string& s) { status = s; };
    const BilanRoutage r = BoutonRoutage(dialog, b, p, links);
    EXPECT_TRUE(r.routed);
    EXPECT_EQ(p.router.options.Couches, CouchesDouble);
    EXPECT_TRUE(p.router.options.PastFace2);
    EXPECT_FALSE(p.router.options.EffacementPistes);
    EXPECT_EQ(p.router.ResultatRoutage, 0);
    // The status line is Texte[46], which ends in a space, followed by the percentage written with
    // its own leading space, hence two spaces before 100%.
    EXPECT_EQ(status, "Pourcentage de liaisons routées :  100%");

    // Annuler leaves the options as they were; single-sided disables the
    // pads box but keeps its tick; RAZ restarts the run counter.
    WhenShown(dialog, [](PRouteDialog& d) {
        static_cast<QAbstractButton*>(d.control("SF", 0))->click();
        EXPECT_FALSE(d.control("PastFace2")->isEnabled());
        EXPECT_TRUE(static_cast<QAbstractButton*>(d.control("PastFace2"))->isChecked());
        static_cast<QAbstractButton*>(d.control("Command3D3"))->click();
        static_cast<QAbstractButton*>(d.control("Command3D2"))->click();
    });
    // montre returns false when the dialog is left with Annuler, and the options ticked in the
    // meantime are dropped.
    EXPECT_FALSE(dialog.montre());
    EXPECT_EQ(p.router.options.Couches, CouchesDouble);
    EXPECT_EQ(p.router.PasseRoutage, 1);
}

TEST(PRouteDialog, CaptionsByLanguage)
{
    EnsureApplication();
    RouterState s;
    PRouteDialog dialog(s);
    // Returns a button's text, or else the title of the group box the control must then be.
    auto text = [&](const char* c, int i = -1) {
        QWidget* w = dialog.control(c, i);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        return static_cast<QGroupBox*>(w)->title();
    };
    // English sets the title and the SF caption, yet Command3D2 and PastFace2 keep their French
    // text.
    dialog.retranslate(Langue::Anglais);
    EXPECT_EQ(dialog.windowTitle(), "Routing parameters");
    EXPECT_EQ(text("SF", 1), "Single layer (components)");
    EXPECT_EQ(text("Command3D2"), "Annuler");
    EXPECT_EQ(text("PastFace2"), QString::fromUtf8("Placement des pastilles face 1 et 2"));
    dialog.retranslate(Langue::Espagnol);
    EXPECT_EQ(text("Frame3D2"), QString::fromUtf8("Opciónes"));
    EXPECT_EQ(text("Command3D2"), "Cancelar");
    dialog.retranslate(Langue::Francais);
    EXPECT_EQ(text("Check3D2"), QString::fromUtf8("Liaisons non routées prioritaires"));
    EXPECT_EQ(text("Command3D2"), "Cancelar");  // only the Spanish texts name it
    EXPECT_EQ(text("Command3D3"), "RAZ");
}

}  // namespace
}  // namespace pelkor::routing
