/*
 * Checks how the print command uses the system's print queues, through a fake PrintSystem handed
 * to PrintCommand. Each test drives the dialog from a zero-delay timer, so the choice is made and
 * OK clicked while Imprimer has the dialog shown. The fake records every queue a document was
 * handed to and the first bytes of each document it took. Its present and refusing lists can be
 * changed while the dialog is open, so a queue can vanish or start refusing between listing and
 * submission. Error messages reach the fixture's messages through the messageErreur callback.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTimer>

#include "platform/print_system.h"
#include "print_fixture.h"
#include "printing/print_command.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

// Queues that can refuse jobs or vanish, as a print server's can; keeps
// what each queue took.
class FakePrintSystem : public PrintSystem {
public:
    // One accepted submission: the queue and the first five bytes of the file it was given.
    struct Job {
        QString queue;
        QByteArray start;  // the first bytes of the document handed over
    };

    QStringList present;
    QStringList refusing;
    // Filled before any check in submit, so it also holds queues that were absent or refused.
    QStringList asked;  // every queue a document was handed to
    std::vector<Job> taken;

    QStringList queues() const override { return present; }

    // Checks run in order: absent queue, then refusing queue, then an unreadable file. A Job is
    // recorded only when all three pass. The third argument is ignored.
    void submit(const QString& queue, const QString& pdfFile, const QString&) override
    {
        asked << queue;
        if (!present.contains(queue))
            throw PrinterError(queue + QStringLiteral(": The printer or class does not exist."));
        if (refusing.contains(queue))
            throw PrinterError(queue + QStringLiteral(": The printer or class is not accepting jobs."));
        QFile file(pdfFile);
        if (!file.open(QIODevice::ReadOnly))
            throw PrinterError(QStringLiteral("No document"));
        // Five bytes is the length of "%PDF-", which the tests compare against.
        taken.push_back({queue, file.read(5)});
    }
};

class SystemQueues : public PrintFixture {
protected:
    SystemQueues()
    {
        // Gives the board a single track so the document has content, and sets the view bounds to
        // a 140 by 40 box around the origin.
        add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
        p.viewLinks.XMin = -20;
        p.viewLinks.YMin = -20;
        p.viewLinks.XMax = 120;
        p.viewLinks.YMax = 20;
    }

    QStringList listed()
    {
        // Reads the queue list as shown, from the dialog's combo box named Imprimantes.
        auto* list = command.dialog().findChild<QComboBox*>("Imprimantes");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }

    // The print command, with `whileOpen` run while its dialog is shown,
    // then OK.
    bool printWith(const std::function<void()>& whileOpen)
    {
        // A zero-delay timer fires only once the event loop runs, which is inside Imprimer, so
        // whileOpen sees the dialog shown; the reference capture stays valid because Imprimer
        // returns only after that.
        QTimer::singleShot(0, [&] {
            whileOpen();
            command.dialog().okClick();
        });
        PrintCommandLinks links;
        links.messageErreur = [this](const std::string& text, const std::string& title) {
            messages.push_back({text, title});
        };
        return command.Imprimer(board, links);
    }

    static std::shared_ptr<FakePrintSystem> TwoQueues()
    {
        auto s = std::make_shared<FakePrintSystem>();
        s->present = {"bureau", "atelier"};
        return s;
    }

    // Each test gets its own fake with bureau and atelier. The command shares this pointer, so
    // later edits to the lists are seen by the dialog and by submission.
    std::shared_ptr<FakePrintSystem> system = TwoQueues();
    PrintCommand command{p, nullptr, {}, system};
};

// The list is rebuilt on each activate, with PDF always first, followed by the queues in the order
// the system gives them.
TEST_F(SystemQueues, TheDialogListsTheQueuesAsTheyAreAtEachShowing)
{
    command.dialog().activate();
    EXPECT_EQ(listed(), QStringList({"PDF", "bureau", "atelier"}));
    command.dialog().choisitImprimante("atelier");
    system->present = {"bureau", "labo"};
    command.dialog().activate();
    EXPECT_EQ(listed(), QStringList({"PDF", "bureau", "labo"}));
    // The chosen queue is gone: not another queue in its place.
    EXPECT_EQ(command.dialog().imprimanteChoisie(), "PDF");
    command.dialog().choisitImprimante("bureau");
    // Same queues in a new order: the choice is kept by name, not by position.
    system->present = {"labo", "bureau"};
    command.dialog().activate();
    EXPECT_EQ(command.dialog().imprimanteChoisie(), "bureau");
}

TEST_F(SystemQueues, AQueueThatTakesTheDocumentGetsItAsAPdf)
{
    EXPECT_TRUE(printWith([this] { command.dialog().choisitImprimante("atelier"); }));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(system->taken.size(), 1u);
    EXPECT_EQ(system->taken[0].queue, "atelier");
    // The fake keeps only the start of the file, so this checks only that a PDF was handed over.
    EXPECT_EQ(system->taken[0].start, "%PDF-");
}

TEST_F(SystemQueues, ARefusedOrVanishedQueueShowsThePrinterErrorAndNothingIsPrinted)
{
    struct Case {
        const char* what;
        std::function<void(FakePrintSystem&)> change;
    };
    const Case cases[] = {
        {"refuses jobs", [](FakePrintSystem& s) { s.refusing << "bureau"; }},
        {"is deleted", [](FakePrintSystem& s) { s.present.removeAll("bureau"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by both cases, so the fake, its record and the messages are reset
        // each time round.
        system->present = {"bureau", "atelier"};
        system->refusing.clear();
        system->asked.clear();
        messages.clear();
        EXPECT_FALSE(printWith([&] {
            command.dialog().choisitImprimante("bureau");
            // Applied after the choice and before OK, so the dialog listed bureau but the queue
            // changes before submission.
            c.change(*system);
        }));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Erreur imprimante");
        EXPECT_NE(messages[0].text.find("bureau"), std::string::npos);
        EXPECT_EQ(system->asked, QStringList({"bureau"}));  // no other queue in its place
        EXPECT_TRUE(system->taken.empty());
        // Neither case may leave a document begun on the printer.
        EXPECT_FALSE(command.dialog().printer().documentStarted());
    }
}

}  // namespace
