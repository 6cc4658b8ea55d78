#include <gtest/gtest.h>

#include <random>

#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/store/member_check.h"
#include "runtime/core/store/panels/panel_store.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/support/panel_file_client.h"

namespace runtime {
namespace {

using enum FunctionCode;

struct Kind {
    RecordShape shape;
    std::vector<FunctionCode> codes;
};

const Kind kKinds[] = {
    {kWindowShape, {FunctionCode::OpenWindow, SetWindowDef, GetWindowDef, AddToolbar, CloseWindow}},
    {kPanelHeaderShape, {SetPanelDef, SetPanelDef, GetPanelDef, WritePanel}},
    {kFieldShape, {SetFieldDef, SetFieldDef, SetFieldDef, GetFieldDef, GetNextFieldDef, DeleteField}},
    {kStaticShape, {SetStaticDef, GetStaticDef, GetNextStaticDef, DeleteStatic}},
    {kGroupShape, {SetGroupDef, GetGroupDef, GetNextGroupDef, DeleteGroup}},
    {kRepeatGroupShape, {SetRepeatGroupDef, GetRepeatGroupDef, DeleteRepeatGroup}},
    {kMenuShape, {SetMenuDef, GetMenuDef, WriteMenu}},
    {{HeaderSize(2), sizeof(MenuItemNumbers), sizeof(MenuItemLetters)},
     {UpdateMenuItem, GetMenuItem, InsertItemInMenu, DeleteMenuItem}},
    {kFontShape, {SetFontDef, GetFontDef, DeleteFont}},
    {kColorShape, {SetColorDef, GetColorDef, DeleteColor}},
};

/// Mostly of the standard shape, and made of numbers so small that blocks often name each other's items.
common::ByteBuffer RandomBlock(RecordShape shape, std::mt19937& random) {
    for (std::size_t* length : {&shape.header, &shape.numbers, &shape.letters}) {
        if (random() % 8 == 0) *length = kWordSize + random() % (*length + 6);
    }
    shape.header = RoundUpToEven(shape.header);
    shape.variable = random() % 60;
    common::ByteBuffer block(shape.recordLength());
    const WordList words(block);
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (random() % 3 == 0) words.set(index, random() % 7);
    }
    const Record record = FormatRecord(block, shape);
    std::ranges::fill(common::Slice(record.part(Part::Letters), 0, sizeof(Name)), 'A' + random() % 2);
    return block;
}

TEST(RandomDefinitions, StayInsideTheirBlocksAndLeaveMembersThatLoad) {
    constexpr std::string_view kGuard = "guard bytes";
    std::mt19937 random(20261226);
    support::CreatePanelFile(support::LinkedRuntime(), "a.pan");
    for (int round = 0; round < 10'000; ++round) {
        const Kind& kind = kKinds[random() % std::size(kKinds)];
        const FunctionCode code = kind.codes[random() % kind.codes.size()];
        common::ByteBuffer block = RandomBlock(kind.shape, random);
        common::Append(block, common::AsBytes(kGuard));
        support::LinkedRuntime().call(code, block.data());

        SCOPED_TRACE("round " + std::to_string(round) + ", code " + std::to_string(static_cast<int>(code)));
        ASSERT_TRUE(common::AsText(block).ends_with(kGuard));
        for (const Panel panel : LoadedPanels()) ASSERT_TRUE(IsSoundPanel(panel.definition()));
        for (const Menu menu : MenusOf(CurrentWindow())) ASSERT_TRUE(IsSoundMenu(menu.member()));
        if (round % 2000 == 1999) {
            support::LinkedRuntime().call(EndSession);
            support::CreatePanelFile(support::LinkedRuntime(), "a.pan");
        }
    }
}

}  // namespace
}  // namespace runtime
