#include "runtime/core/store/panels/panel_definition.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/record_copy.h"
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
    common::ByteBuffer bytes(sizeof(DefinitionHead) + header.recordLength());
    DefinitionHead head{.length = static_cast<std::uint16_t>(bytes.size()), .sectionCount = kSectionCount};
    head.sectionLengths[static_cast<int>(Section::Header)] = header.recordLength();
    common::Store(bytes, 0, head);
    FormatRecord(common::Bytes(bytes).subspan(sizeof(head)), header);
    return bytes;
}

/// The panel, with a header that can hold the block; nothing when there is no room.
Panel MakeRoomFor(Record block, Panel existing) {
    if (!existing)
        return CreatePanel(NameIn(block), EmptyDefinition(ShapeToHold(block.shape(), kPanelHeaderShape)));
    const bool hasRoom = RestorePanelBody(existing) &&
                         existing.section(Section::Header).growRecord(0, ShapeToHold(block.shape(), {}));
    return hasRoom ? existing : Panel();
}

void StoreHeader(Record stored, Record block) {
    stored.copyPartFrom(block, Part::Numbers);
    stored.copyPartFrom(block, Part::Letters);
    stored.copyPartFrom(block, Part::Variable);
    for (std::size_t text = 0; text < block.extraWordCount(); ++text) {
        // As much as the block really holds, so that no stored length points beyond the record.
        stored.setExtraWord(text, block.text(text).size());
    }
}

RecordCopy InAnsi(Record block) {
    RecordCopy copy(block);
    for (const PanelText readable : kReadableTexts) {
        const common::Bytes text = copy.record().text(static_cast<std::size_t>(readable));
        OemToAnsiText(text, text);
    }
    return copy;
}

void GetAllTexts(Record block, Record stored) {
    block.copyPartFrom(stored, Part::Variable);
    block.setPartLength(Part::Variable, std::min(block.shape().variable, stored.shape().variable));
    block.copyExtraWordsFrom(stored);
}

void GetTexts(Record block, Record stored) {
    if (!block.part(Part::Variable).empty() && block.allExtraWordsAreZero()) GetAllTexts(block, stored);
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
    if (!MakeRoomFor(header, panel)) return Result::NoMemory;
    StoreHeader(panel.header(), header);
    SelectNoField();
    return Result::Ok;
}

Result SetPanelDefinition(Record header) {
    const Panel existing = FindPanel(CurrentWindow(), NameIn(header));
    const Panel panel = MakeRoomFor(header, existing);
    if (!panel) return Result::NoMemory;

    StoreHeader(panel.header(), InAnsi(header).record());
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
    if (!SelectPanelByName(NameIn(block)) || !CurrentPanel().hasDefinition()) return Result::Failed;

    const Record stored = CurrentPanel().header();
    block.copyPartFrom(stored, Part::Numbers);
    block.copyPartFrom(stored, Part::Letters);
    GetTexts(block, stored);
    return Result::Ok;
}

}  // namespace runtime
