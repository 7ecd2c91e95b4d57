// Test stand-in for st6unst: writes its arguments, one per line, to a new
// file in the folder named by STUB_RECORD_DIR, then ends. The file appears
// complete (written beside, then renamed), so a test can wait for it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QDir records(qEnvironmentVariable("STUB_RECORD_DIR"));
    const QString name = QStringLiteral("call-%1").arg(QCoreApplication::applicationPid());
    QFile file(records.filePath(name + QStringLiteral(".part")));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments)
        file.write(argument.toUtf8() + '\n');
    file.close();
    return file.rename(records.filePath(name)) ? 0 : 1;
}
