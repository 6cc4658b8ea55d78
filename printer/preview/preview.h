// The print preview: with it on, each page call stores its block instead of printing it, and the end of
// the job asks whether the stored pages are to be printed.
#pragma once

#include "printer/page/page_printer.h"

namespace printer {

/// The first word of a page call's converse record after the user cancelled the job.
inline constexpr std::int16_t kPrintCancelled = -17;
/// The answer of the end of the job when the previewed pages were not printed.
inline constexpr std::int16_t kPreviewNotPrinted = -18;

/// Whether page calls go to the preview.
bool IsPreviewOn();

/// Stores the page call's block, marking its panel as output only. `NotStored` when the page file
/// cannot be made or written.
PageResult TakePreviewPage(void* converseBlock);

/// At the end of the job: asks, prints the stored pages when the user says so, and forgets them. Answers
/// 0 printed (or no preview), `kPreviewNotPrinted`, `kAfterPageRange`, or the result of a page that
/// failed to print.
int EndPreview();

/// For a job that was to choose its printer when its previewed pages were printed, and whose preview ended
/// without printing them: the print dialog, before the first page that is printed directly. False when no
/// printer was chosen.
bool ChoosePrinterLeftToThePreview();

/// Forgets the stored pages of a job that was never ended, printing nothing, and ends its preview.
void DiscardPreviewPages();

}  // namespace printer
