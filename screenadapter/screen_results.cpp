#include "screenadapter/screen_results.h"

#include "runtime/core/records/current.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/property_changes.h"
#include "screenadapter/runtime_requests.h"
#include "screenadapter/screen_tables.h"
#include "screenadapter/scrolled_list.h"

namespace screenadapter {
namespace {

using runtime::Field;
using runtime::FieldId;
using runtime::KeyCode;
using runtime::Panel;
namespace key = runtime::key;
namespace event = runtime::event;

constexpr KeyCode kMenuKey = key::kF10;

KeyCode ReturnedKey(KeyCode key) {
    switch (key) {
        case event::kRawKey: return Session().block.record.eventValue;
        case event::kMenuSelected: return kMenuKey;
        case event::kRepeatScroll: return key::kNone;
        default: return key;
    }
}

bool DescribesField(const Screen& screen) {
    return screen.has(Parameter::CurrentValue) || screen.has(Parameter::CursorDescription) ||
           screen.has(Parameter::FieldDescription) || screen.has(Parameter::RepeatTable);
}

Field EndedField(Panel panel) {
    runtime::ConverseRecord& record = Session().block.record;
    const FieldId id = record.ended.id != 0 ? record.ended.id : record.next.id;
    Field field(panel, id);
    if (record.ended.occurrence >= 2) {
        if (const runtime::RepeatGroup group = runtime::RepeatGroupOf(field)) {
            const int shown = record.ended.occurrence - record.endedTop;
            for (const Field other : runtime::FieldsOf(panel)) {
                if (other.base() == field.base() && other.occurrence() == shown) field = other;
            }
        }
    }
    const Field current = runtime::CurrentField();
    const bool ownValue =
        current.is(runtime::ControlType::PushButton) && current.layout().helpKey == record.key;
    if (ownValue) {
        record.ended.id = record.next.id;
        record.ended.fieldNumber = record.next.fieldNumber;
        record.ended.tabNumber = record.next.tabNumber;
        return current;
    }
    return field;
}

}  // namespace

void FillResults(const Screen& screen) {
    runtime::ConverseRecord& record = Session().block.record;
    PutWord(screen, Parameter::CursorField, record.next.fieldNumber);
    PutWord(screen, Parameter::TableIndex, record.next.tabNumber);
    LogTableIndex(record.next.tabNumber);
    PutWord(screen, Parameter::ReturnKey, ReturnedKey(record.key));
    if (record.key == event::kRepeatScroll) {
        if (auto* const scroll = screen.parameters.as<ScrollBlock>(Parameter::ScrollBlock))
            RecomputeOffset(*scroll);
    }

    const Panel panel = runtime::CurrentPanel();
    if (!panel) return;
    const Field before = runtime::CurrentField();
    Field field = before;
    if (DescribesField(screen)) {
        field = EndedField(panel);
        if (field) std::ignore = runtime::SelectField(field.id());
    }
    if (screen.has(Parameter::CurrentValue) && field)
        FillCurrentValue(field, screen.parameters.bytes(Parameter::CurrentValue,
                                                        common::AsLength(field.layout().programLength)));
    if (screen.has(Parameter::ScreenDescription))
        FillScreenDescription(
            panel, screen.usesSubstitute,
            screen.parameters.bytes(Parameter::ScreenDescription, kScreenDescriptionLength));
    if (screen.has(Parameter::NameArea))
        FillNameArea(panel, screen.parameters.bytes(Parameter::NameArea, kNameAreaLength));
    if (screen.has(Parameter::CursorDescription))
        FillCursorDescription(
            field, record, screen.parameters.bytes(Parameter::CursorDescription, kCursorDescriptionLength));
    if (screen.has(Parameter::FieldDescription) && field)
        FillFieldDescription(field,
                             screen.parameters.bytes(Parameter::FieldDescription, kFieldDescriptionLength));
    if (screen.has(Parameter::RepeatTable))
        FillRepeatTable(panel, screen.parameters.bytes(Parameter::RepeatTable, kRepeatTableLength), record);

    const bool buttonValue = record.key == event::kButtonValue;
    const bool notes =
        screen.has(Parameter::CursorDescription) && IsOn(Switch::CursorStaysOnButton) && buttonValue;
    Session().cursorNext = notes ? runtime::CurrentField().id() : 0;
    if (before) std::ignore = runtime::SelectField(before.id());
}

void FollowScrollKey(const Screen& screen) {
    auto* const scroll = screen.parameters.as<ScrollBlock>(Parameter::ScrollBlock);
    if (scroll == nullptr || Session().block.record.key == event::kRepeatScroll) return;
    LogLine("key hit on sclx");
    const Field ended(runtime::CurrentPanel(), Session().block.record.ended.id);
    if (ended && runtime::RepeatGroupOf(ended) == ScrolledGroup(*scroll)) {
        RecomputeOffset(*scroll);
        scroll->mark = '\0';
    }
}

}  // namespace screenadapter
