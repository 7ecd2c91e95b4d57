/*
 * Checks the uninstall program at three levels: uninstallerCall, which builds the st6unst command;
 * the Form1 window, driven with injected starter and reporter callbacks; and the built executable,
 * run as a child process against a stub uninstaller. The Form1 tests record every call, report and
 * finished code in fixture fields. They send activation events by hand and then assert on what was
 * recorded. The end-to-end test copies both executables into a temporary tree whose folder names
 * hold blanks, then reads back the file the stub leaves.
 */
#include "test_support.h"
#include "uninstall/form1.h"
#include "uninstall/uninstaller_call.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace uninstall;
using namespace uninstall_test;

namespace {

struct CallCase {
    const char* windowsFolder;
    const char* programFolder;
    const char* expectedProgram;
    const char* expectedLog;
};

} // namespace

TEST(UninstallerCall, IsTheUninstallerWithDashNAndTheLogPathAsOneArgument)
{
    // Each row pairs a windows folder and a program folder with the expected program and log
    // paths. The second row shows a trailing separator is not doubled: "/opt/win/" still gives
    // "/opt/win/st6unst". The last row uses the root folder on both sides.
    const CallCase cases[] = {
        {"/opt/win", "/opt/Parvelonix", "/opt/win/st6unst", "/opt/Parvelonix/ST6UNST.LOG"},
        {"/opt/win/", "/opt/Parvelonix/", "/opt/win/st6unst", "/opt/Parvelonix/ST6UNST.LOG"},
        {"/home/u/win dir/", "/home/u/Program Files/Parvelonix 2008",
         "/home/u/win dir/st6unst", "/home/u/Program Files/Parvelonix 2008/ST6UNST.LOG"},
        {"/", "/", "/st6unst", "/ST6UNST.LOG"},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.programFolder);
        const ProgramCall call = uninstallerCall(c.windowsFolder, c.programFolder);
        EXPECT_EQ(call.program, QString(c.expectedProgram));
        // The log path must be a single list element even when it holds blanks, so a folder like
        // "Parvelonix 2008" is never split into two arguments.
        EXPECT_EQ(call.arguments, QStringList({"-n", c.expectedLog}));
    }
}

TEST(UninstallerCall, RelativeFolderNeverLeadsToAPathSearch)
{
    // A relative windows folder and an empty program folder must still give an absolute program
    // path and an absolute log argument.
    const ProgramCall call = uninstallerCall("win", "");
    EXPECT_TRUE(QDir::isAbsolutePath(call.program)) << call.program.toStdString();
    EXPECT_TRUE(QDir::isAbsolutePath(call.arguments.value(1)));
}

TEST(RepertoireWindows, IsTheConfiguredFolderAsGivenElseTheProgramFolder)
{
    ensureApplication();
    {
        ScopedEnvironment windows(kWindowsFolderVariable, "/srv/win dir/");
        EXPECT_EQ(RepertoireWindows(), QString("/srv/win dir/"));
    }
    {
        // An empty value counts as unset here: the expected folder falls back to the application's
        // own folder.
        ScopedEnvironment windows(kWindowsFolderVariable, "");
        EXPECT_EQ(RepertoireWindows(), QCoreApplication::applicationDirPath());
    }
}

namespace {

// Runs Form1 with a recording starter instead of a real process.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    // failure is the text the fake starter returns. An empty string leads to exit code 0. A
    // non-empty one is expected inside the reported message.
    std::unique_ptr<Form1> makeForm(QString failure)
    {
        auto form = std::make_unique<Form1>(
            [this, failure](const ProgramCall& call) {
                calls.append(call);
                return failure;
            },
            [this](QWidget* window, const QString& message) {
                reports.append(message);
                // Records whether the window was still shown when the report was made, which the
                // failure test requires.
                visibleWhenReported = window->isVisible();
            });
        QObject::connect(form.get(), &Form1::finished, [this](int code) { exitCodes.append(code); });
        return form;
    }

    // Sends the activation event directly, so the test controls exactly when, and how often,
    // activation happens.
    static void activate(QWidget& form)
    {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activation);
    }

    // Every Form1 test runs with this windows folder, and the expected program paths below depend
    // on it.
    ScopedEnvironment windows_{kWindowsFolderVariable, "/srv/win dir/"};
    QList<ProgramCall> calls;
    QStringList reports;
    bool visibleWhenReported = false;
    QList<int> exitCodes;
};

} // namespace

TEST_F(Form1Test, ShowsItsCaptionAndLabel)
{
    const auto form = makeForm({});
    EXPECT_EQ(form->windowTitle(), QString("Unstall"));
    const auto* label = form->findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("D\xc3\xa9sinstallation de Parvelonix"));
}

TEST_F(Form1Test, ActivationStartsTheUninstallerOnceHidesAndEnds)
{
    const auto form = makeForm({});
    form->show();
    activate(*form);
    // The second activation checks that the handover happens only once: calls must still hold one
    // entry.
    activate(*form);

    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].program, QString("/srv/win dir/st6unst"));
    // The log lies in the application's own folder, not in the windows folder.
    EXPECT_EQ(calls[0].arguments,
              QStringList({"-n", QDir(QCoreApplication::applicationDirPath()).filePath("ST6UNST.LOG")}));
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Form1Test, FailedStartIsReportedWithTheWindowShownThenEnds)
{
    const auto form = makeForm("No such file or directory");
    form->show();
    activate(*form);
    activate(*form);  // closing the message box activates the window again

    EXPECT_EQ(calls.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("/srv/win dir/st6unst")) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains("No such file or directory"));
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_EQ(exitCodes, QList<int>{1});
}

TEST(StartDetachedProgram, ReportsAMissingProgram)
{
    const QTemporaryDir folder;
    // The program path points into an empty temporary folder, so the start cannot find it. Only a
    // non-empty reason is required, not its wording.
    const QString reason = startDetachedProgram({folder.filePath("st6unst"), {"-n", "x"}});
    EXPECT_FALSE(reason.isEmpty());
}

namespace {

QStringList waitForRecords(const QDir& records)
{
    // Polls every 20 ms for up to 30 seconds. The stub runs detached and may write its record
    // after the uninstall program has already ended.
    const QDeadlineTimer deadline(30000);
    QStringList found;
    while (found.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(20);
        found = records.entryList({"call-*"}, QDir::Files);
        // Names still ending in .part have not been renamed yet, so only complete records are
        // counted.
        found.removeIf([](const QString& name) { return name.endsWith(".part"); });
    }
    return found;
}

bool copyExecutable(const QString& from, const QString& to)
{
    // Execute permission for owner and user is added to the copy's permissions, so the copy can be
    // started.
    return QFile::copy(from, to)
        && QFile::setPermissions(to, QFile::permissions(to) | QFile::ExeOwner | QFile::ExeUser);
}

} // namespace

// The built program, copied into a folder with a blank, hands over to a stub
// uninstaller through a folder given with a trailing separator, and ends.
TEST(UninstallProgram, StartsTheStubUninstallerWithDashNAndItsOwnLogThenEnds)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir base(root.path());
    ASSERT_TRUE(base.mkpath("Parvelonix 2008") && base.mkpath("win dir") && base.mkpath("records"));
    // The canonical form is used because the stub's record is compared with this path as an exact
    // string.
    const QString programFolder = QDir(base.filePath("Parvelonix 2008")).canonicalPath();
    const QString program = QDir(programFolder).filePath("uninstall");
    ASSERT_TRUE(copyExecutable(UNINSTALL_PROGRAM, program));
    ASSERT_TRUE(copyExecutable(STUB_UNINSTALLER, base.filePath("win dir/st6unst")));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert(kWindowsFolderVariable, base.filePath("win dir") + "/");
    environment.insert("STUB_RECORD_DIR", base.filePath("records"));
    QProcess uninstall;
    uninstall.setProcessEnvironment(environment);
    uninstall.start(program, {});
    ASSERT_TRUE(uninstall.waitForFinished(30000)) << "uninstall did not end";
    EXPECT_EQ(uninstall.exitStatus(), QProcess::NormalExit);
    // Standard error is printed with the failure, to show why the program ended with a non-zero
    // code.
    EXPECT_EQ(uninstall.exitCode(), 0) << uninstall.readAllStandardError().toStdString();

    const QDir records(base.filePath("records"));
    const QStringList calls = waitForRecords(records);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(QString::fromUtf8(readFile(records.filePath(calls[0]))),
              "-n\n" + programFolder + "/ST6UNST.LOG\n");
}
