/*
 * Drives one uninstall run: it checks the arguments, builds a removal plan from the setup log,
 * asks through the injected dialogs, deletes, and reports. Every stopping point shows at most one
 * dialog and returns an UninstallerExit code. The plan is fully checked before the question, so a
 * refused entry means nothing is asked or deleted. The helpers only format plan and report
 * contents into message text.
 */
#include "uninstall/setup_uninstaller.h"

#include "uninstall/setup_log.h"

namespace uninstall {

namespace {

const QString kProductName = QStringLiteral("Parvelonix 2008");

QString bulleted(const QStringList& lines)
{
    // Each entry is indented by two spaces on its own line; {"a", "b"} becomes "  a\n  b".
    return QStringLiteral("  ") + lines.join(QStringLiteral("\n  "));
}

QString refusedMessage(const QString& logPath, const RemovalPlan& plan)
{
    return QStringLiteral("The setup log \"%1\" names files that may not be removed:\n%2\n\nNothing was removed.")
        .arg(logPath, bulleted(plan.refused));
}

QString question(const RemovalPlan& plan)
{
    // The first arg fills %1 and %2, then the second fills the remaining %3 with the file count.
    return QStringLiteral("Remove %1 from the folder\n%2?\n\n%3 file(s) listed in the setup log will be deleted.")
        .arg(kProductName, plan.installFolder)
        .arg(plan.files.size());
}

QString leftBehindMessage(const RemovalPlan& plan, const RemovalReport& report)
{
    QStringList parts{QStringLiteral("%1 was not removed completely.").arg(kProductName)};
    if (!report.stayed.isEmpty())
        parts.append(QStringLiteral("These listed files are still there:\n") + bulleted(report.stayed));
    if (!report.failed.isEmpty())
        parts.append(QStringLiteral("Some files could not be removed:\n") + bulleted(report.failed));
    // True both when the log was not listed and when its removal was held back or failed.
    if (!report.removed.contains(plan.logFile))
        parts.append(QStringLiteral("The setup log was kept, so the uninstaller can be run again."));
    return parts.join(QStringLiteral("\n\n"));
}

QString doneMessage(const RemovalPlan& plan, const RemovalReport& report)
{
    QString message = QStringLiteral("%1 was removed from %2.").arg(kProductName, plan.installFolder);
    if (!report.missing.isEmpty())
        message += QStringLiteral("\n%1 listed file(s) were already gone.").arg(report.missing.size());
    return message;
}

} // namespace

int runSetupUninstaller(const QStringList& arguments, const UninstallerDialogs& dialogs)
{
    // Exactly two arguments, "-n" first; anything else is a usage error with its own exit code 2.
    if (arguments.size() != 2 || arguments[0] != QStringLiteral("-n")) {
        dialogs.fail(QStringLiteral("Usage: st6unst -n <setup log>"));
        return kBadUsage;
    }
    const QString& logPath = arguments[1];
    const RemovalPlan plan = planRemoval(logPath);
    if (!plan.error.isEmpty()) {
        dialogs.fail(plan.error);
        return kFailed;
    }
    if (!plan.refused.isEmpty()) {
        dialogs.fail(refusedMessage(logPath, plan));
        return kFailed;
    }
    // Declining deletes nothing and still counts as done.
    if (!dialogs.confirm(question(plan)))
        return kDone;
    const RemovalReport report = removeLoggedFiles(plan);
    // The product is gone only when every listed file is gone.
    if (!report.failed.isEmpty() || !report.stayed.isEmpty()) {
        dialogs.fail(leftBehindMessage(plan, report));
        return kFailed;
    }
    dialogs.inform(doneMessage(plan, report));
    return kDone;
}

} // namespace uninstall
