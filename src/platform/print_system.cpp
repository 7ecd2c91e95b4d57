/*
 * Lists and feeds the queues of the local CUPS server behind the PrintSystem interface. queues()
 * names each destination that is not an instance, and submit() checks that the named queue still
 * exists before handing the file to cupsPrintFile2, so a vanished queue and a refused job both end
 * in PrinterError. cupsPrintSystem() gives each caller a new shared instance.
 */
#include "platform/print_system.h"

#include "platform/printer.h"

#include <QFile>

#include <cups/cups.h>

namespace pelkor {

PrintSystem::~PrintSystem() = default;

namespace {

class CupsPrintSystem : public PrintSystem {
public:
    QStringList queues() const override
    {
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        QStringList names;
        for (int i = 0; i < n; ++i)
            if (!dests[i].instance) // an instance is a set of options, not a printer
                names << QString::fromUtf8(dests[i].name);
        // The names are copied into QStrings first, and the array is freed with the same count
        // that cupsGetDests2 returned.
        cupsFreeDests(n, dests);
        return names;
    }

    void submit(const QString& queue, const QString& pdfFile, const QString& title) override
    {
        const QByteArray name = queue.toUtf8();
        // CUPS reports a missing queue only as a file error.
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
        if (!dest)
            throw PrinterError(QStringLiteral("%1: this printer no longer exists").arg(queue));
        // Only the check for existence needs the looked-up destination, so it is released before
        // printing.
        cupsFreeDests(1, dest);
        const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(pdfFile).constData(),
                                       title.toUtf8().constData(), 0, nullptr);
        // cupsPrintFile2 returns the job id, or 0 on failure, in which case CUPS's last error text
        // becomes the message.
        if (job <= 0)
            throw PrinterError(QStringLiteral("%1: %2").arg(queue, QString::fromUtf8(cupsLastErrorString())));
    }
};

} // namespace

std::shared_ptr<PrintSystem> cupsPrintSystem()
{
    return std::make_shared<CupsPrintSystem>();
}

} // namespace pelkor
