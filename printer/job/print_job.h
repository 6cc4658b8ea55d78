// The print job: the printer chosen from the program's `PrintBlock`, its device context, the document and
// the page counter. One job at a time.
#pragma once

#include <windows.h>

#include <cstdint>

#include "printer/job/print_block.h"

namespace printer {

enum class OpenResult : std::int16_t { Opened = 0, NoProfileEntry = 1, NoDevice = 8, Listed = -10 };

/// Codes 0 and 6; `extended` for the latter's longer block. The block stays the job's until it ends.
OpenResult OpenPrintJob(PrintBlock& block, bool extended);

/// Opens the printer again from the job's copy, as the preview does before it prints.
OpenResult ReopenPrinter(int pages);

/// Ends an open page and the document, and deletes the device context. The runtime stays bound.
void EndPrinting();

/// The printer's device context; null between jobs.
HDC PrinterContext();

/// The job's block as it was opened, or after the print dialog.
const PrintBlock& JobCopy();
bool IsExtendedJob();

/// Starts the document before the first page. False when the system refuses.
bool StartDocumentOnce();
bool IsPageOpen();
void SetPageOpen(bool open);

/// The number that the next page counted gets, from 1.
int TakePageNumber(bool counted);

std::uint8_t& PreviewFlags();

}  // namespace printer
