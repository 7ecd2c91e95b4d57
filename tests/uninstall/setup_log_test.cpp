/*
 * Tests reading a setup log and removing what it lists. parseSetupLog turns log text into files or
 * an error. planRemoval resolves each entry against the log's folder and refuses entries that
 * leave it. removeLoggedFiles carries out a plan and reports what was removed, missing, failed or
 * stayed. runSetupUninstaller joins these behind question, information and failure callbacks and
 * returns an exit code. The fixture builds a temporary install folder with a file beside it that
 * must never change, and several tests alter the disk while the question is shown, between
 * planning and removal.
 */
#include "test_support.h"
#include "uninstall/setup_log.h"
#include "uninstall/setup_uninstaller.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace uninstall;
using namespace uninstall_test;

namespace {

// A setup log as the install step writes it.
QByteArray logText(const QStringList& entries)
{
    QByteArray text = "ST6UNST-LOG 1\n# Files installed with Parvelonix 2008, relative to this folder.\n";
    for (const QString& entry : entries)
        text += "File=" + entry.toUtf8() + '\n';
    // The log always closes with the end line, so a log built here is whole unless a test cuts it.
    return text + "ST6UNST-END\n";
}

struct ParseCase {
    const char* name;
    QByteArray text;
    QStringList files;  // expected, when accepted
    bool accepted;
    // Defaults to empty, which contains() always matches, so a case that names no reason checks
    // only acceptance and files.
    const char* reason = "";  // part of the refusal, where it tells which rule refused
};

void expectParsed(const ParseCase& c)
{
    SCOPED_TRACE(c.name);
    const ParsedSetupLog log = parseSetupLog(c.text);
    EXPECT_EQ(log.error.isEmpty(), c.accepted) << log.error.toStdString();
    EXPECT_TRUE(log.error.contains(QString::fromUtf8(c.reason))) << log.error.toStdString();
    QStringList files;
    for (const LoggedFile& file : log.files)
        files.append(file.path);
    // Every refusing case expects an empty list, so a refused log must also yield no files.
    EXPECT_EQ(files, c.files);
}

} // namespace

TEST(ParseSetupLog, AcceptsOnlySignedLogsOfFileLines)
{
    // Only File= lines, comments and blank lines may sit between the signature and the end line.
    // Blanks around a name belong to it, and names and comments must be valid UTF-8.
    const ParseCase cases[] = {
        {"files, comments, blank lines, CR LF",
         "ST6UNST-LOG 1\r\n# comment\r\n\r\nFile=Pelkor\r\nFile=help/Pelkor FR.chm\r\nST6UNST-END\r\n",
         {"Pelkor", "help/Pelkor FR.chm"}, true},
        {"blanks in a name are kept", "ST6UNST-LOG 1\nFile= my file \nST6UNST-END\n", {" my file "}, true},
        {"empty file", "", {}, false},
        {"no signature", "File=Pelkor\nST6UNST-END\n", {}, false},
        {"other version", "ST6UNST-LOG 2\nFile=Pelkor\nST6UNST-END\n", {}, false},
        {"unknown line", "ST6UNST-LOG 1\nFile=Pelkor\nDelete=/etc\nST6UNST-END\n", {}, false},
        {"UTF-8 name", "ST6UNST-LOG 1\nFile=donn\xc3\xa9" "es.txt\nST6UNST-END\n", {"donn\u00e9es.txt"}, true},
        {"Latin-1 name", "ST6UNST-LOG 1\nFile=Pelkor\nFile=donn\xe9" "es.txt\nST6UNST-END\n", {}, false},
        {"Latin-1 comment", "ST6UNST-LOG 1\n# donn\xe9" "es\nFile=Pelkor\nST6UNST-END\n", {}, false},
        {"overlong '/'", "ST6UNST-LOG 1\nFile=..\xc0\xaf" "etc\nST6UNST-END\n", {}, false},
        {"cut sequence", "ST6UNST-LOG 1\nFile=donn\xc3\nST6UNST-END\n", {}, false},
    };
    for (const ParseCase& c : cases)
        expectParsed(c);
}

// A log is whole only when it ends with its closing line: a cut log names
// fewer files than were installed, or a cut name, and must decide nothing.
TEST(ParseSetupLog, AcceptsOnlyALogEndedByItsClosingLineThatListsFiles)
{
    // The log lists itself too.
    const QByteArray whole = logText({"Pelkor", "help/PelkorFR.chm", "ST6UNST.LOG"});
    const QStringList wholeFiles = {"Pelkor", "help/PelkorFR.chm", "ST6UNST.LOG"};
    const char* cut = "it may have been cut short";
    const char* after = "follows the closing line";
    // Cutting at 40 bytes ends inside the comment line. A cut inside the end line leaves an
    // unknown line, so no reason is pinned for that case. Anything after the end line, even a
    // blank line, is refused.
    const ParseCase cases[] = {
        {"whole log", whole, wholeFiles, true},
        {"closing line without LF", whole.chopped(1), wholeFiles, true},
        {"closing line with CR LF", whole.chopped(1) + "\r\n", wholeFiles, true},
        {"cut after 40 bytes", whole.left(40), {}, false, cut},
        {"cut inside a name", whole.left(whole.indexOf("FR.chm")), {}, false, cut},
        {"cut before the closing line", whole.left(whole.indexOf("ST6UNST-END")), {}, false, cut},
        {"cut inside the closing line", whole.chopped(4), {}, false},
        {"without closing line", "ST6UNST-LOG 1\nFile=Pelkor\nFile=ST6UNST.LOG\n", {}, false, cut},
        {"a file after the closing line", whole + "File=more\n", {}, false, after},
        {"a comment after the closing line", whole + "# more\n", {}, false, after},
        {"a blank line after the closing line", whole + "\n", {}, false, after},
        {"closing line twice", whole + "ST6UNST-END\n", {}, false, after},
        {"no files", logText({}), {}, false, "lists no files"},
        {"signature and closing line only", "ST6UNST-LOG 1\nST6UNST-END", {}, false, "lists no files"},
        {"signature only", "ST6UNST-LOG 1\n", {}, false},
    };
    for (const ParseCase& c : cases)
        expectParsed(c);
}

namespace {

// A test installation: an install folder holding the log, and a folder
// beside it with a file that must survive every uninstallation.
class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resolving the temporary folder's own links keeps the expected paths equal to the
        // resolved paths the uninstaller reports.
        ASSERT_TRUE(root_.isValid());
        base_ = QDir(QDir(root_.path()).canonicalPath());
        base_.mkpath("Parvelonix 2008");
        install_ = QDir(base_.filePath("Parvelonix 2008"));
        ASSERT_TRUE(writeFile(outsideFile(), "keep"));
    }

    QString installed(const QString& name) const { return install_.filePath(name); }
    QString logPath() const { return installed("ST6UNST.LOG"); }
    QString outsideFile() const { return base_.filePath("outside/keep.txt"); }

    // Each file's content is its own name.
    void install(const QStringList& names)
    {
        for (const QString& name : names)
            ASSERT_TRUE(writeFile(installed(name), name.toUtf8()));
    }

    void writeLog(const QStringList& entries) { ASSERT_TRUE(writeFile(logPath(), logText(entries))); }

    // Deleted with its contents when the fixture ends, taking the install folder and any links
    // with it.
    QTemporaryDir root_;
    QDir base_;
    QDir install_;
};

} // namespace

TEST_F(InstallationTest, RemovesTheLoggedFilesAndTheLogAndLeavesTheRest)
{
    install({"Pelkor", "uninstall", "st6unst", "help/PelkorFR.chm", "my board.ci", "help/notes.txt"});
    writeLog({"Pelkor", "uninstall", "ST6UNST.LOG", "st6unst", "help/PelkorFR.chm", "help/PelkorESP.chm",
              "./Pelkor"});

    // The log lists itself third and the first file twice, once with a ./ prefix. It also names
    // help/PelkorESP.chm, which was never installed.
    const RemovalPlan plan = planRemoval(logPath());
    ASSERT_TRUE(plan.usable()) << plan.error.toStdString() << plan.refused.join("\n").toStdString();
    const RemovalReport report = removeLoggedFiles(plan);

    // The log comes last although it is listed third, the ./ duplicate is not reported again, and
    // the absent entry lands in missing rather than failed.
    EXPECT_EQ(report.removed, QStringList({installed("Pelkor"), installed("uninstall"), installed("st6unst"),
                                           installed("help/PelkorFR.chm"), logPath()}));
    EXPECT_EQ(report.missing, QStringList{installed("help/PelkorESP.chm")});
    EXPECT_TRUE(report.failed.isEmpty());
    for (const QString& kept : {installed("my board.ci"), installed("help/notes.txt"), outsideFile()})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    // Only files are removed. The install folder and its help folder stay, since they still hold
    // unlisted files.
    EXPECT_TRUE(install_.exists());
}

TEST_F(InstallationTest, RefusesTheWholeLogWhenAnEntryLeavesTheInstallFolder)
{
    install({"Pelkor", "help/PelkorFR.chm"});
    ASSERT_TRUE(QFile::link(base_.filePath("outside"), installed("linked")));
    const QString refusedEntries[] = {
        "../outside/keep.txt",
        "help/../../outside/keep.txt",
        outsideFile(),  // absolute
        "linked/keep.txt",
        "",
        ".",
        "help",
    };
    // Parent steps, an absolute path, a path through that link, an empty name, the folder itself
    // and a subfolder are each refused. One bad entry makes the plan remove nothing, not even the
    // valid first file or the log.
    for (const QString& entry : refusedEntries) {
        SCOPED_TRACE(entry.toStdString());
        writeLog({"Pelkor", entry, "ST6UNST.LOG"});

        const RemovalPlan plan = planRemoval(logPath());
        ASSERT_EQ(plan.refused.size(), 1);
        // Its own line: after the signature, the comment and "Pelkor".
        EXPECT_TRUE(plan.refused[0].startsWith("line 4,")) << plan.refused[0].toStdString();
        EXPECT_TRUE(removeLoggedFiles(plan).removed.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(outsideFile()));
        EXPECT_TRUE(QFileInfo::exists(installed("Pelkor")));
        EXPECT_TRUE(QFileInfo::exists(logPath()));
    }
}

TEST_F(InstallationTest, ALoggedLinkIsRemovedButNotWhatItPointsTo)
{
    // One link points to the outside file, the other to a path that does not exist.
    ASSERT_TRUE(QFile::link(outsideFile(), installed("keep-link")));
    ASSERT_TRUE(QFile::link(base_.filePath("nowhere"), installed("broken-link")));
    writeLog({"keep-link", "broken-link"});

    const RemovalReport report = removeLoggedFiles(planRemoval(logPath()));

    EXPECT_EQ(report.removed, QStringList({installed("keep-link"), installed("broken-link")}));
    // isSymLink is false once the link is gone, and the target's content is unchanged.
    EXPECT_FALSE(QFileInfo(installed("keep-link")).isSymLink());
    EXPECT_EQ(readFile(outsideFile()), "keep");
}

TEST_F(InstallationTest, KeepsTheLogWhenAFileCannotBeRemoved)
{
    install({"Pelkor", "uninstall"});
    writeLog({"Pelkor", "ST6UNST.LOG", "uninstall"});
    const RemovalPlan plan = planRemoval(logPath());
    ASSERT_TRUE(plan.usable());
    // Something put a folder with content in the file's place after the check.
    ASSERT_TRUE(QFile::remove(installed("Pelkor")));
    ASSERT_TRUE(writeFile(installed("Pelkor/inside"), "x"));

    const RemovalReport report = removeLoggedFiles(plan);

    ASSERT_EQ(report.failed.size(), 1);
    // The failure names the path followed by ": " and a reason. Removal goes on with the next
    // entry, and the log is kept and listed in stayed beside the file that failed.
    EXPECT_TRUE(report.failed[0].startsWith(installed("Pelkor") + ": "));
    EXPECT_EQ(report.removed, QStringList{installed("uninstall")});
    EXPECT_EQ(report.stayed, QStringList({installed("Pelkor"), logPath()}));
    EXPECT_TRUE(QFileInfo::exists(logPath()));
    EXPECT_TRUE(QFileInfo::exists(installed("Pelkor/inside")));
}

namespace {

// Answers the question as told and keeps what st6unst said. `whileAsking`
// stands for whatever happens on the disk while the question is shown.
struct RecordedDialogs {
    bool answer = true;
    std::function<void()> whileAsking;
    QStringList questions, informed, failed;

    UninstallerDialogs dialogs()
    {
        // The lambdas capture this, so a RecordedDialogs must outlive any run using its callbacks.
        // whileAsking runs before the answer is returned, inside the window between planning and
        // removal.
        return {[this](const QString& q) {
                    questions.append(q);
                    if (whileAsking)
                        whileAsking();
                    return answer;
                },
                [this](const QString& m) { informed.append(m); },
                [this](const QString& m) { failed.append(m); }};
    }
};

} // namespace

TEST_F(InstallationTest, UninstallerAsksFirstAndRemovesOnlyOnYes)
{
    install({"Pelkor"});
    writeLog({"Pelkor", "ST6UNST.LOG"});

    RecordedDialogs declined;
    declined.answer = false;
    // -n followed by the log path is the accepted call. Declining still exits with kDone and
    // changes nothing.
    EXPECT_EQ(runSetupUninstaller({"-n", logPath()}, declined.dialogs()), kDone);
    EXPECT_EQ(declined.questions.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(installed("Pelkor")));
    EXPECT_TRUE(QFileInfo::exists(logPath()));

    RecordedDialogs accepted;
    EXPECT_EQ(runSetupUninstaller({"-n", logPath()}, accepted.dialogs()), kDone);
    EXPECT_EQ(accepted.questions.size(), 1);
    // Accepting gives one information message and no failure, and both the file and the log are
    // gone.
    EXPECT_EQ(accepted.informed.size(), 1);
    EXPECT_TRUE(accepted.failed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(installed("Pelkor")));
    EXPECT_FALSE(QFileInfo::exists(logPath()));
}

// The end message tells of a removed product only when no listed file is
// left; otherwise it names what is left, and the run fails.
TEST_F(InstallationTest, SaysTheProductIsRemovedOnlyWhenEveryListedFileIsGone)
{
    struct EndCase {
        const char* name;
        std::function<void()> whileAsking;
        QStringList left;  // expected to stay, named in the message
    };
    // A file removed during the question counts as already gone and still allows the removed
    // message. A non-empty folder in a file's place leaves that path and the log behind and fails
    // the run.
    const EndCase cases[] = {
        {"everything goes", [] {}, {}},
        {"a listed file was already gone", [&] { ASSERT_TRUE(QFile::remove(installed("help/PelkorFR.chm"))); }, {}},
        {"a folder with content took a file's place",
         [&] {
             ASSERT_TRUE(QFile::remove(installed("Pelkor")));
             ASSERT_TRUE(writeFile(installed("Pelkor/inside"), "x"));
         },
         {installed("Pelkor"), logPath()}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared across cases, so each case reinstalls the files and rewrites the
        // log.
        install({"Pelkor", "help/PelkorFR.chm"});
        writeLog({"Pelkor", "help/PelkorFR.chm", "ST6UNST.LOG"});
        RecordedDialogs dialogs;
        dialogs.whileAsking = c.whileAsking;

        const int exitCode = runSetupUninstaller({"-n", logPath()}, dialogs.dialogs());

        // Exactly one message comes back, through one callback or the other, whatever the outcome.
        const QStringList said = dialogs.informed + dialogs.failed;
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said[0].contains("Parvelonix 2008 was removed from"), c.left.isEmpty()) << said[0].toStdString();
        EXPECT_EQ(exitCode, c.left.isEmpty() ? kDone : kFailed);
        for (const QString& path : c.left) {
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
            // Each path left is on its own line, indented by two spaces, either in the middle of
            // the message or at its end.
            EXPECT_TRUE(said[0].contains("\n  " + path + '\n') || said[0].endsWith("\n  " + path))
                << said[0].toStdString();
        }
        // Clears the folder left by the third case before the next case installs again. For the
        // other cases the folder is absent, and removeRecursively still returns true.
        ASSERT_TRUE(QDir(installed("Pelkor")).removeRecursively());
    }
}

TEST_F(InstallationTest, UninstallerAsksNothingAndRemovesNothingOnBadInput)
{
    install({"Pelkor"});
    writeLog({"Pelkor", "../outside/keep.txt"});
    // A plain text file that is not a log.
    ASSERT_TRUE(writeFile(installed("notalog.txt"), "Pelkor\n"));
    // A log written in Latin-1, with the file it means present.
    const QByteArray latinName = QFile::encodeName(install_.path()) + "/donn\xe9" "es.txt";
    std::FILE* latinFile = std::fopen(latinName.constData(), "w");
    ASSERT_NE(latinFile, nullptr);
    std::fclose(latinFile);
    ASSERT_TRUE(writeFile(installed("latin1.log"), "ST6UNST-LOG 1\nFile=Pelkor\nFile=donn\xe9" "es.txt\nST6UNST-END\n"));
    // Logs that lost their end, or never listed anything.
    const QByteArray whole = logText({"Pelkor", "help/PelkorFR.chm", "ST6UNST.LOG"});
    ASSERT_TRUE(writeFile(installed("cut40.log"), whole.left(40)));
    ASSERT_TRUE(writeFile(installed("cutname.log"), whole.left(whole.indexOf("FR.chm"))));
    ASSERT_TRUE(writeFile(installed("nofiles.log"), logText({})));
    struct BadRun {
        QStringList arguments;
        int exitCode;
    };
    const BadRun runs[] = {
        {{}, kBadUsage},
        {{"-n"}, kBadUsage},
        {{logPath()}, kBadUsage},
        {{"-x", logPath()}, kBadUsage},
        {{"-n", logPath(), "extra"}, kBadUsage},
        {{"-n", installed("missing.log")}, kFailed},
        {{"-n", installed("notalog.txt")}, kFailed},
        {{"-n", install_.path()}, kFailed},
        {{"-n", logPath()}, kFailed},  // names a file outside
        {{"-n", installed("latin1.log")}, kFailed},
        {{"-n", installed("cut40.log")}, kFailed},
        {{"-n", installed("cutname.log")}, kFailed},
        {{"-n", installed("nofiles.log")}, kFailed},
    };
    // Usage errors exit with kBadUsage and unusable logs with kFailed. Both kinds must show
    // exactly one failure, ask no question and leave every file in place.
    for (const BadRun& run : runs) {
        SCOPED_TRACE(run.arguments.join(' ').toStdString());
        RecordedDialogs dialogs;
        EXPECT_EQ(runSetupUninstaller(run.arguments, dialogs.dialogs()), run.exitCode);
        EXPECT_EQ(dialogs.failed.size(), 1);
        EXPECT_TRUE(dialogs.questions.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(installed("Pelkor")));
        EXPECT_TRUE(QFileInfo::exists(outsideFile()));
        // access checks the raw-byte name, confirming that the file the Latin-1 log names was left
        // alone.
        EXPECT_EQ(::access(latinName.constData(), F_OK), 0);
    }
}

namespace {

// Lets a reader stuck opening or reading the FIFO go on: a writer that comes
// and goes gives it an end of file.
template <class Result>
void releaseFifoReader(const QString& fifo, std::future<Result>& reader)
{
    using namespace std::chrono_literals;
    // Polls every 50 ms until the reader has finished.
    while (reader.wait_for(50ms) != std::future_status::ready) {
        // O_NONBLOCK keeps this open from waiting here. When it succeeds, a reader waiting for a
        // writer goes on, and the close with no data written gives it an end of file.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace

TEST_F(InstallationTest, ASetupLogThatIsAFifoIsRefusedAtOnce)
{
    install({"Pelkor"});
    // The log path itself is a FIFO, which a plain open for reading would wait on until a writer
    // appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(logPath()).constData(), 0600), 0);

    RecordedDialogs dialogs;
    // Runs on its own thread, so a hang shows up as a timeout instead of stalling the whole suite.
    auto run = std::async(std::launch::async, [&] { return runSetupUninstaller({"-n", logPath()}, dialogs.dialogs()); });
    if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "st6unst waits on the FIFO";
        // Releases the run so that get() below returns and the remaining checks still report.
        releaseFifoReader(logPath(), run);
    }

    EXPECT_EQ(run.get(), kFailed);
    // The failure text is exact: the FIFO is refused while the file is being read, before any
    // parsing.
    EXPECT_EQ(dialogs.failed, QStringList{"Cannot read file: " + logPath()});
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(installed("Pelkor")));
}

namespace {

// Between the question and the removal, `swapped` (below the test's base
// folder) is moved aside and a link to `target` put in its place.
struct SwapCase {
    const char* name;
    const char* entry;
    const char* swapped;
    const char* target;
    // kFailed when the swap makes the entry resolve outside the install folder, kDone when it does
    // not.
    int exitCode;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const SwapCase& c, std::ostream* out)
{
    *out << c.name;
}

class SwapWhileAskingTest : public InstallationTest, public ::testing::WithParamInterface<SwapCase> {};

} // namespace

TEST_P(SwapWhileAskingTest, RemovesNothingOutsideTheInstallFolder)
{
    const SwapCase& c = GetParam();
    install({c.entry});
    writeLog({c.entry});
    const QString swapped = base_.filePath(c.swapped);
    RecordedDialogs dialogs;
    // Runs inside the question callback, after the plan was checked and before removal, so only a
    // check made at removal time can see the new link.
    dialogs.whileAsking = [&] {
        ASSERT_TRUE(QDir().rename(swapped, swapped + ".before"));
        ASSERT_TRUE(QFile::link(base_.filePath(c.target), swapped));
    };

    EXPECT_EQ(runSetupUninstaller({"-n", logPath()}, dialogs.dialogs()), c.exitCode);

    // Whatever the outcome, the outside file keeps its content.
    EXPECT_EQ(readFile(outsideFile()), "keep");
    if (c.exitCode == kFailed) {
        ASSERT_EQ(dialogs.failed.size(), 1);
        EXPECT_TRUE(dialogs.failed[0].contains(installed(c.entry) + ": lies outside the install folder through a link"))
            << dialogs.failed[0].toStdString();
    } else {
        EXPECT_TRUE(dialogs.failed.isEmpty());
        // When the file itself became a link, the link is removed and its target stays.
        EXPECT_FALSE(QFileInfo(swapped).isSymLink()) << "the link itself is removed";
    }
}

// Swapping a subfolder, a nested subfolder or the install folder for a link to the outside folder
// makes the entry resolve to the outside file and fails the run. Swapping the file for a link to
// that file only removes the link. The last argument names each instance after its case, so names
// must stay valid test identifiers.
INSTANTIATE_TEST_SUITE_P(
    Uninstaller, SwapWhileAskingTest,
    ::testing::Values(SwapCase{"Folder", "sub/keep.txt", "Parvelonix 2008/sub", "outside", kFailed},
                      SwapCase{"FolderInAFolder", "sub/deeper/keep.txt", "Parvelonix 2008/sub/deeper", "outside",
                               kFailed},
                      SwapCase{"InstallFolder", "keep.txt", "Parvelonix 2008", "outside", kFailed},
                      SwapCase{"TheFileItself", "keep.txt", "Parvelonix 2008/keep.txt", "outside/keep.txt", kDone}),
    [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

namespace {

struct InstallCase {
    const char* name;
    bool staged;  // installed below DESTDIR, as a package build does
};

} // namespace

// The install step's log, read back by st6unst, takes away exactly what was
// installed below the prefix.
TEST_F(InstallationTest, TheInstallStepLogsWhatItInstalledForTheUninstaller)
{
    const InstallCase cases[] = {{"prefix", false}, {"staged with DESTDIR", true}};
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        install({"Pelkor", "uninstall", "help/PelkorFR.chm", "my board.ci"});
        // Staged runs set DESTDIR to the base folder and the prefix to the install folder's name
        // below it, so DESTDIR plus prefix is the same folder as in unstaged runs, which set
        // DESTDIR empty.
        const QString destdir = c.staged ? base_.path() : QString();
        const QString prefix = c.staged ? "/Parvelonix 2008" : install_.path();
        // As cmake lists them: "./" where the destination is the prefix itself.
        const QStringList manifest = {installed("./Pelkor"), installed("uninstall"),
                                      installed("help/PelkorFR.chm"), installed("Pelkor"), outsideFile()};

        QProcess cmake;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESTDIR", destdir);
        cmake.setProcessEnvironment(environment);
        // The manifest holds the first file twice, once through ./, and also the outside file,
        // which the script must warn about instead of logging.
        cmake.start(CMAKE_PROGRAM, {"-DCMAKE_INSTALL_PREFIX=" + prefix,
                                    "-DCMAKE_INSTALL_MANIFEST_FILES=" + manifest.join(';'), "-P",
                                    INSTALL_LOG_SCRIPT});
        // Waits up to 60 seconds for the script.
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
        EXPECT_TRUE(cmake.readAllStandardError().contains("keep.txt"));  // warned, not logged

        const RemovalPlan plan = planRemoval(logPath());
        ASSERT_TRUE(plan.usable()) << plan.error.toStdString();
        // The duplicate collapses to one entry, the outside file is dropped, and the log comes
        // last although the manifest never named it.
        EXPECT_EQ(plan.files, QStringList({installed("Pelkor"), installed("uninstall"),
                                           installed("help/PelkorFR.chm"), logPath()}));
        removeLoggedFiles(plan);
        // Only the unlisted file and the help folder remain. Hidden makes any leftover dot file
        // show up in this list too.
        EXPECT_EQ(install_.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({"help", "my board.ci"}));
        EXPECT_TRUE(QFileInfo::exists(outsideFile()));
    }
}
