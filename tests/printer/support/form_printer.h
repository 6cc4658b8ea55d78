// The form printer as a program reaches it: vmt.dll of the build, through its exports.
#pragma once

#include <cstring>
#include <string>

#include "panelcompiler/compiler.h"
#include "printer/entry/printer_entry.h"
#include "printer/job/print_block.h"
#include "runtime/core/converse/converse_block.h"
#include "tests/support/require.h"
#include "tests/support/shipped_library.h"

namespace support {

#pragma pack(push, 1)

/// The block of a page call: that of `converse-panel`, with room for the values of a form.
template <std::size_t ValueLength>
struct PageBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[10]{sizeof lengths,  sizeof record,  sizeof control,
                              sizeof position, sizeof options, ValueLength};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};
    runtime::ConversePosition position{};
    runtime::ConverseOptions options{};
    char values[ValueLength]{};

    explicit PageBlock(runtime::Name panel) { control.panelName = panel; }

    void put(std::size_t offset, std::string_view value) {
        std::memcpy(values + offset, value.data(), value.size());
    }
};

#pragma pack(pop)

class FormPrinter {
public:
    FormPrinter() : library_("vmt.dll"), entry_(library_.entry<runtime::RuntimeEntry>("VMT")) {}

    const ShippedLibrary& library() const { return library_; }
    runtime::RuntimeEntry* entry() const { return entry_; }

    int call(printer::PrinterCode code, void* block) const {
        const auto number = static_cast<std::int16_t>(code);
        return entry_(&number, block);
    }
    int call(std::int16_t code, void* block) const { return entry_(&code, block); }

    /// Binds the built-in runtime (letter 'b') or a library ('k', 'p'), and opens the panel file if named.
    int initialise(char runtime, const std::string& panelFile = "", char method = ' ') const {
        printer::InitBlock block{.runtime = runtime, .method = method};
        std::memcpy(block.panelFile, panelFile.data(), std::min(panelFile.size(), sizeof block.panelFile));
        return call(printer::PrinterCode::Initialise, &block);
    }

    /// Builds panels in the built-in runtime through the printer's redirect mode, which it leaves again.
    void compileInRedirectMode(const std::string& source, const std::string& fileName) const {
        runtime::ShortBlock block{};
        Require(call(printer::PrinterCode::EnterRedirectMode, &block) == 0, "enter redirect mode");
        const auto errors = panelcompiler::CompilePanels(entry_, {{"source", source}}, fileName);
        Require(errors.empty(), "compile the panels: " + (errors.empty() ? "" : errors.front()));
        Require(call(printer::kLeaveRedirectMode, &block) == 0, "leave redirect mode");
    }

    /// The extended block that opens the printer by name.
    static printer::PrintBlock ByName(const std::string& printerName) {
        printer::PrintBlock block{};
        block.returnCode = printer::kOpenNamedPrinter;
        block.mode = printer::PrinterMode::ByName;
        std::memcpy(block.documentName, "Invoice", 7);
        std::memcpy(block.deviceName, printerName.data(), printerName.size());
        return block;
    }

    /// Opens the printer by name, with the extended block; `adjust` may change the block first.
    template <typename Adjust>
    int openByName(const std::string& printerName, Adjust adjust) const {
        printer::PrintBlock block = ByName(printerName);
        adjust(block);
        return call(printer::PrinterCode::OpenPrinterExtended, &block);
    }
    int openByName(const std::string& printerName) const {
        return openByName(printerName, [](printer::PrintBlock&) {});
    }

    int endJob() const {
        runtime::ShortBlock block{};
        return call(printer::PrinterCode::EndJob, &block);
    }

private:
    ShippedLibrary library_;
    runtime::RuntimeEntry* entry_;
};

}  // namespace support
