// The blocks of the printer's own function codes, as the program passes them.
#pragma once

#include <cstdint>

namespace printer {

enum class PrinterMode : char {
    Default = 'd',
    DefaultByZero = 0,
    Dialog = 'y',
    /// The dialog, but only when the previewed pages are printed.
    DeferredDialog = 'a',
    ByName = 's',
    /// Only with the extended block: the program's own device context.
    CallersContext = 'h',
};

/// The return word that asks mode `ByName` to open the printer named, not to list them all.
inline constexpr std::int16_t kOpenNamedPrinter = -10;
inline constexpr char kYes = 'y';
inline constexpr char kLandscape = 'l';
inline constexpr char kPortrait = 'p';
inline constexpr char kNaturalSize = 'n';
inline constexpr char kPreviewDirect = 'd';
/// Paper sizes of -1 ask for the printable size.
inline constexpr std::int16_t kAskPrintableSize = -1;

#pragma pack(push, 1)

struct PrintBlock {
    std::int16_t returnCode;
    PrinterMode mode;
    char documentName[30];
    char orientation;
    std::int16_t copies;
    char bitmapSize;
    char deviceName[256];  // In mode `ByName`, the 800 bytes from here receive the list of printers.
    char outputFile[256];
    char carried1[288];
    char driverName[32];
    char portName[32];
    // The extended block only.
    std::uint8_t paperSize;
    std::uint8_t paperSource;
    char preview;
    std::int16_t leftMargin;  // In thousandths of an inch.
    std::int16_t topMargin;
    char programCopies;
    std::uint8_t duplex;
    std::uint32_t context;
    char carried2[4];
    std::int16_t paperLength;  // In tenths of a millimetre.
    std::int16_t paperWidth;
    char printToFile;
    char pageRange;
    std::int16_t firstPage;
    std::int16_t lastPage;
};
static_assert(sizeof(PrintBlock) == 928);
inline constexpr std::size_t kShortPrintBlock = 901;
inline constexpr std::size_t kPrinterListLength = 800;

struct InitBlock {
    std::int16_t returnCode;
    char runtime;  // 'p' the editor's library, 'k' the stand-alone one, any other the built-in one.
    char method;   // `kRuntimePaints`, or any other letter.
    char panelFile[80];
};
static_assert(sizeof(InitBlock) == 84);
/// The method letter that has the runtime paint the panels.
inline constexpr char kRuntimePaints = 'n';

struct AboutBlock {
    std::int16_t returnCode;
    char version[80];
    char quiet;  // Blank or 0 shows the box.
};
static_assert(sizeof(AboutBlock) == 83);

#pragma pack(pop)

}  // namespace printer
