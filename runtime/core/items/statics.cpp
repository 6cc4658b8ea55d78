#include "runtime/core/items/statics.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/items/static_drawing.h"

namespace runtime {
namespace {

using hooks::TreeChange;

constexpr std::size_t kTextCount = TextCountOf(kStaticShape);

RecordWalk walk;

StaticItem StaticNamedBy(Panel panel, Record definition) {
    const auto layout = NumbersOf<StaticLayout>(definition);
    return FindStatic(panel, layout.id, PositionOf(layout));
}

void MeasureIfWithoutWidth(StaticItem item) {
    if (item.layout().width != 0) return;
    const int width =
        display::TextWidthInTenths(std::string(common::Trimmed(item.text())), item.layout().fontId);
    item.layout().width = static_cast<std::int16_t>(width);
}

void RepaintOldAndNewArea(StaticItem item, const StaticLayout& before) {
    display::CellArea area = AreaInWindow(item.panel(), item.layout());
    area.width = std::max<int>(area.width, before.width);
    area.height = std::max<int>(area.height, before.height);
    EraseStaticArea(item, area);
}

Result GetStatic(StaticItem item, Record block) {
    if (!item) return Result::Failed;
    const RecordCopy stored(item.record());
    const Record source = stored.record();
    if (HasTranslatedText(source)) AnsiToOemText(source.part(Part::Variable), source.part(Part::Variable));

    CopyFixedParts(block, source);
    if (AsksForAllTexts(block, kTextCount)) {
        CopyAllTexts(block, source, kTextCount);
    } else {
        common::CopyClipped(block.text(0), source.text(0));
    }
    return Result::Ok;
}

}  // namespace

StaticItem FindStatic(Panel panel, std::int16_t id, Position position) {
    for (const StaticItem item : StaticsOf(panel)) {
        if (id != 0 ? item.layout().id == id : PositionOf(item.layout()) == position) return item;
    }
    return {};
}

Result SetStatic(Panel panel, Record definition) {
    if (!AcceptsItems(panel)) return Result::Failed;
    const Region section = panel.section(Section::Statics);
    const std::size_t insertionPoint =
        InsertionPoint<StaticLayout>(section, PositionOf(NumbersOf<StaticLayout>(definition)));
    const StaticItem found = StaticNamedBy(panel, definition);
    const bool isNew = !found || found.offset() >= insertionPoint;
    const TreeChange change = isNew ? TreeChange::Added : TreeChange::Changed;
    const StaticLayout before = found.layout();

    const StaticItem item = isNew ? StaticItem(panel, insertionPoint) : found;
    if (!StoreDefinition(section, item.offset(), change, definition,
                         ShapeToHoldTexts(definition, kStaticShape))) {
        return Result::NoMemory;
    }
    MeasureIfWithoutWidth(item);
    SelectNoField();

    if (CurrentWindow().drawsDefinitionsAtOnce()) {
        isNew ? DrawStatic(item) : RepaintOldAndNewArea(item, before);
    }
    hooks::TreeStaticChanged(item, change);
    return Result::Ok;
}

void DeleteStatic(StaticItem item) {
    hooks::TreeStaticChanged(item, TreeChange::Deleted);
    if (CurrentWindow().drawsDefinitionsAtOnce()) EraseStaticArea(item);
    item.panel().section(Section::Statics).eraseRecord(item.offset());
}

bool HasTranslatedText(Record staticRecord) {
    return common::Load<StaticAttributes>(staticRecord.part(Part::Letters)).type != StaticType::Line;
}

Result OnSetStaticDef(ParameterBlock block) {
    const RecordCopy copy{Record(block)};
    const Record definition = copy.record();
    const common::Bytes text = definition.part(Part::Variable);
    if (HasTranslatedText(definition)) OemToAnsiText(text, text);
    return SetStatic(CurrentPanel(), definition);
}

Result OnGetStaticDef(ParameterBlock block) {
    return GetStatic(StaticNamedBy(CurrentPanel(), Record(block)), Record(block));
}

Result OnGetNextStaticDef(ParameterBlock block) {
    walk.restartIfAsked(block);
    const auto offset = walk.next(CurrentPanel().section(Section::Statics));
    return offset ? GetStatic(StaticItem(CurrentPanel(), *offset), Record(block)) : Result::Failed;
}

Result OnDeleteStatic(ParameterBlock block) {
    const StaticItem item = StaticNamedBy(CurrentPanel(), Record(block));
    if (!item) return Result::Failed;
    DeleteStatic(item);
    return Result::Ok;
}

}  // namespace runtime
