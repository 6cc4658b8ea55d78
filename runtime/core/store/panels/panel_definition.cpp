/*
 * Stores a program's panel header in a panel of the current window, and copies a stored header
 * back into the program's block. A set opens a default window if need be, finds or creates the
 * panel by name, turns the readable texts into ANSI and passes them to the common storing step,
 * which first brings back a swapped-out definition. A get goes the other way: it selects the panel
 * and fills the caller's block in place, translating the readable texts back.
 */
#include "runtime/core/store/panels/panel_definition.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/items/definitions.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/panels/scratch_file.h"
#include "runtime/core/store/windows/window_opening.h"

namespace runtime {
namespace {

/// The others are lists of key codes, or carried unread.
constexpr std::array kReadableTexts{PanelText::Description, PanelText::Title, PanelText::Message,
                                    PanelText::HelpKeyword};

Name NameIn(Record header) {
    return common::Load<PanelProperties>(header.part(Part::Letters)).name;
}

/// A definition whose only content is a blank header.
common::ByteBuffer EmptyDefinition(RecordShape header) {
    // The buffer is exactly the definition's head and one header record. The other section lengths
    // stay zero, so the panel starts without fields.
    common::ByteBuffer bytes(sizeof(DefinitionHead) + header.recordLength());
    DefinitionHead head{.length = static_cast<std::uint16_t>(bytes.size()), .sectionCount = kSectionCount};
    head.sectionLengths[static_cast<int>(Section::Header)] = header.recordLength();
    common::Store(bytes, 0, head);
    FormatRecord(common::Bytes(bytes).subspan(sizeof(head)), header);
    return bytes;
}

// The stored record must already have been grown to the block's shape, because the variable part
// is copied as one piece.
void StoreHeader(Record stored, Record block) {
    CopyFixedParts(stored, block);
    stored.copyPartFrom(block, Part::Variable);
    for (std::size_t text = 0; text < block.extraWordCount(); ++text) {
        // As much as the block really holds, so that no stored length points beyond the record.
        stored.setExtraWord(text, block.text(text).size());
    }
}

// Works on a copy, so the caller's block keeps its own character set. Each text is converted onto
// itself and keeps its length.
RecordCopy InAnsi(Record block) {
    RecordCopy copy(block);
    for (const PanelText readable : kReadableTexts) {
        const common::Bytes text = copy.record().text(static_cast<std::size_t>(readable));
        OemToAnsiText(text, text);
    }
    return copy;
}

void GetTexts(Record block, Record stored) {
    // Room for texts with all lengths zero asks for everything, so the texts and their lengths are
    // laid out first. The loop below then goes over the same places and translates the readable
    // ones.
    if (!block.part(Part::Variable).empty() && block.allExtraWordsAreZero())
        CopyAllTexts(block, stored, kPanelTextCount);
    for (std::size_t text = 0; text < kPanelTextCount; ++text) {
        if (IsTranslated(static_cast<PanelText>(text))) {
            AnsiToOemText(block.text(text), stored.text(text));
        } else {
            common::CopyClipped(block.text(text), stored.text(text));
        }
    }
}

}  // namespace

bool IsTranslated(PanelText text) {
    return std::ranges::count(kReadableTexts, text) > 0;
}

Result StorePanelHeader(Panel panel, Record header) {
    // The header is part of the definition, so a swapped-out definition has to be back before
    // anything here can read or grow it.
    if (!RestorePanelBody(panel)) return Result::NoMemory;
    // The merged header is a separate copy, made while the old texts are still in place, and so it
    // outlives the growth and overwriting of the record.
    const RecordCopy whole = WithLaterTextsOf(panel.header(), header);
    if (!panel.section(Section::Header).growRecord(0, ShapeToHold(whole.record().shape(), {})))
        return Result::NoMemory;
    StoreHeader(panel.header(), whole.record());
    SelectNoField();
    return Result::Ok;
}

Result SetPanelDefinition(Record header) {
    const Panel existing = FindPanel(CurrentWindow(), NameIn(header));
    const RecordShape shape = ShapeToHold(header.shape(), kPanelHeaderShape);
    const Panel panel = existing ? existing : CreatePanel(NameIn(header), EmptyDefinition(shape));
    if (!panel || StorePanelHeader(panel, InAnsi(header).record()) != Result::Ok) return Result::NoMemory;

    // CreatePanel has set this mark already, but the caller's fixed parts have since been copied
    // over the properties. A panel that existed before keeps what the block says.
    if (!existing) panel.properties().redrawInFull = true;
    MakeWindowPanel(panel);
    return Result::Ok;
}

Result OnSetPanelDef(ParameterBlock parameters) {
    const Record block(parameters);
    const Result opened = OpenDefaultWindow(NameIn(block), DefaultWindowUse::Panel);
    return opened == Result::Ok ? SetPanelDefinition(block) : opened;
}

Result OnGetPanelDef(ParameterBlock parameters) {
    const Record block(parameters);
    const Result opened = OpenDefaultWindow(NameIn(block), DefaultWindowUse::Panel);
    if (opened != Result::Ok) return opened;
    // The panel must have its definition in memory, because the header is read directly from
    // there.
    if (!SelectPanelByName(NameIn(block)) || !CurrentPanel().hasDefinition()) return Result::Failed;

    const Record stored = CurrentPanel().header();
    CopyFixedParts(block, stored);
    GetTexts(block, stored);
    return Result::Ok;
}

}  // namespace runtime
