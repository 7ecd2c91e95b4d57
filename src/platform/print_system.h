#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace pelkor {

// The system's print queues: the printers the print dialog offers besides
// a PDF file, and where a finished document goes.
class PrintSystem {
public:
    virtual ~PrintSystem();
    // The queues as they are now.
    virtual QStringList queues() const = 0;
    // Hands a finished PDF file to `queue` and to no other. Throws
    // PrinterError with the print system's reason when the queue does not
    // take it (refused, gone, server down).
    virtual void submit(const QString& queue, const QString& pdfFile, const QString& title) = 0;
};

// The local CUPS server.
std::shared_ptr<PrintSystem> cupsPrintSystem();

} // namespace pelkor
