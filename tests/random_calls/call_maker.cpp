#include "tests/random_calls/call_maker.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "runtime/core/base/key_codes.h"
#include "runtime/core/calls/parameter_block.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/properties/property_access.h"
#include "runtime/core/properties/property_target.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/records/window.h"
#include "runtime/core/repeat/row_buffers.h"
#include "runtime/core/seams/display/painting_calls.h"
#include "screenadapter/runtime_requests.h"

namespace random_calls {

using runtime::FunctionCode;
using enum FunctionCode;
using namespace std::literals;

const char* const kPanelSource =
    R"(panel MAIN size=40x12 title="Main" window=dialog keys=Enter menu=MENU toolbar=TOOLS
  text   1,2  "Name" width=8
  edit   1,12 name=NAME length=20 width=20
  edit   3,12 name=AMOUNT numeric picture=ZZ9.99 width=8
  check  5,2  "Paid" name=PAID width=10
  group  7,2  "Kind" name=KIND size=30x3
    radio 8,4  "A" values=A value=A width=6
    radio 8,12 "B" values=B width=6
  end
  button 10,2 "Close" key=Esc cancel width=10
end

panel LIST size=40x12 title=List
  text 1,2 "Item" width=10
  repeat 2,2 size=30x8 rows=6
    edit 2,2  name=ITEM length=10 width=10
    edit 2,14 name=QTY numeric picture=ZZ9 width=5
  end
end

panel TOOLS size=200x24 cell=1x1
  button 2,2 "Go" size=40x20 key=F2
end

menu MENU
  submenu 1 "~File"
    item 10 "~Open"
    item 11 "~Close" cancel
  end
end
)";

namespace {

/// Panels, windows and menus of the file; then names that it lacks, and the two ways of naming nothing.
constexpr std::array<std::string_view, 4> kPanelNames{"MAIN", "LIST", "TOOLS", "MENU"};
constexpr std::array<std::string_view, 4> kOtherNames{"MISSING", "$$$$MAIN", "", "        "};
constexpr std::array<std::string_view, 6> kFieldNames{"NAME", "AMOUNT", "PAID", "KIND", "ITEM", "QTY"};
constexpr std::array<std::string_view, 4> kFileNames{"random.pan", "other.pan", "missing\\none.pan", ""};
constexpr std::array<std::string_view, 12> kAdapterCommands{"pr ", "prp", "pr2", "sav", "res", "beg",
                                                            "end", "cls", "clp", "vi ", "bee", "zz "};
constexpr std::array<runtime::KeyCode, 12> kKeys{runtime::key::kEnter,
                                                 runtime::key::kEscape,
                                                 runtime::key::kTab,
                                                 runtime::key::kBackTab,
                                                 runtime::key::kF10,
                                                 runtime::key::kF1 + 1,
                                                 runtime::key::kDown,
                                                 runtime::key::kPageDown,
                                                 runtime::key::kHome,
                                                 runtime::key::kDelete,
                                                 'a',
                                                 '7'};
/// The letters of which most letter parts are made: the ones that mean something, and some that do not.
constexpr std::string_view kLetters = "\0 ynxyabcdeiklmnorstuvwCDLNRSVWPFGA19"sv;

/// A value area that the runtime may keep: more than any panel of the sequence can fill.
constexpr std::size_t kKeptAreaSize = 64 * 1024;

struct Kind {
    FunctionCode code;
    runtime::RecordShape shape;
};

/// The codes whose block is one record of the common shape.
const std::array kRecordCodes{
    Kind{FunctionCode::OpenWindow, runtime::kWindowShape},
    Kind{SetWindowDef, runtime::kWindowShape},
    Kind{GetWindowDef, runtime::kWindowShape},
    Kind{AddToolbar, runtime::kWindowShape},
    Kind{SetPanelDef, runtime::kPanelHeaderShape},
    Kind{GetPanelDef, runtime::kPanelHeaderShape},
    Kind{SetFieldDef, runtime::kFieldShape},
    Kind{GetFieldDef, runtime::kFieldShape},
    Kind{DeleteField, runtime::kFieldShape},
    Kind{GetNextFieldDef, runtime::kFieldShape},
    Kind{DisplayField, runtime::kFieldShape},
    Kind{HighlightFieldText, runtime::kFieldShape},
    Kind{ReadFieldText, runtime::kFieldShape},
    Kind{SetStaticDef, runtime::kStaticShape},
    Kind{GetStaticDef, runtime::kStaticShape},
    Kind{GetNextStaticDef, runtime::kStaticShape},
    Kind{DeleteStatic, runtime::kStaticShape},
    Kind{SetGroupDef, runtime::kGroupShape},
    Kind{GetGroupDef, runtime::kGroupShape},
    Kind{GetNextGroupDef, runtime::kGroupShape},
    Kind{DeleteGroup, runtime::kGroupShape},
    Kind{SetRepeatGroupDef, runtime::kRepeatGroupShape},
    Kind{GetRepeatGroupDef, runtime::kRepeatGroupShape},
    Kind{DeleteRepeatGroup, runtime::kRepeatGroupShape},
    Kind{SetMenuDef, runtime::kMenuShape},
    Kind{GetMenuDef, runtime::kMenuShape},
    Kind{UpdateMenuItem,
         {runtime::HeaderSize(2), sizeof(runtime::MenuItemNumbers), sizeof(runtime::MenuItemLetters)}},
    Kind{GetMenuItem,
         {runtime::HeaderSize(2), sizeof(runtime::MenuItemNumbers), sizeof(runtime::MenuItemLetters)}},
    Kind{InsertItemInMenu,
         {runtime::HeaderSize(2), sizeof(runtime::MenuItemNumbers), sizeof(runtime::MenuItemLetters)}},
    Kind{DeleteMenuItem,
         {runtime::HeaderSize(2), sizeof(runtime::MenuItemNumbers), sizeof(runtime::MenuItemLetters)}},
    Kind{SetFontDef, runtime::kFontShape},
    Kind{GetFontDef, runtime::kFontShape},
    Kind{DeleteFont, runtime::kFontShape},
    Kind{SetColorDef, runtime::kColorShape},
    Kind{GetColorDef, runtime::kColorShape},
    Kind{DeleteColor, runtime::kColorShape},
    Kind{AskForFont, runtime::kFontShape},
    Kind{AskForColor, runtime::kColorShape},
};

/// Codes whose block is a name, or nothing but the return code.
constexpr std::array kNameCodes{LoadPanel,    SelectPanel,    LoadWindowMenu, CopyPanel,    PreloadImages,
                                RestorePanel, LoadNextPanel,  DeleteMember,   DisplayPanel, RemovePanel,
                                SelectWindow, ActivateWindow, SetFileStem};
constexpr std::array kBareCodes{
    DisplayWindow,      ClearWindow,       CloseWindow,         NoOperation,   WritePanel, CloseFile,
    WriteMenu,          SaveFonts,         SaveColors,          ReservedQuery, RemoveMenu, QueryWindowed,
    SelectParentWindow, SelectChildWindow, DisplayParentWindow, RemoveToolbar, UseNewPool, ReservedText};
/// The first calls of every sequence.
constexpr std::array kOpening{OpenFile, LoadPanel, SetValueArea, SetStateArea};

/// Codes whose record names a field or a group.
constexpr std::array kItemCodes{SetFieldDef,   GetFieldDef, DeleteField, DisplayField, HighlightFieldText,
                                ReadFieldText, SetGroupDef, GetGroupDef, DeleteGroup};
/// Codes whose area the runtime keeps, with no header.
constexpr std::array kKeptAreaCodes{SetValueArea, SetColorArea, SetStateArea, SetSelectArea};

/// Starting programs is not the runtime's to test, and a dialog for a file name is left to its own tests.
/// The form printer's library takes the unused code 87 as the end of its redirect mode, after which its
/// entry no longer reaches the runtime.
constexpr std::array kNeverCalled{RunProgram, AskForFile, FunctionCode{87}};

/// The numbers that no code has, which answer 1. A few of them are enough.
constexpr bool IsUnused(int number) {
    return number == 90 || number == 91 || (number >= 98 && number <= 105) ||
           (number >= 107 && number <= 116) || number == 118 || number == 119;
}

/// A block with a header of lengths, then the areas; the extra words follow the areas' lengths.
common::ByteBuffer Headered(const std::vector<common::ByteBuffer>& areas,
                            const std::vector<std::uint16_t>& extraWords = {}) {
    std::vector<std::uint16_t> header{static_cast<std::uint16_t>((1 + areas.size() + extraWords.size()) * 2)};
    for (const auto& area : areas) header.push_back(static_cast<std::uint16_t>(area.size()));
    header.insert(header.end(), extraWords.begin(), extraWords.end());
    common::ByteBuffer block(sizeof(runtime::ShortBlock));
    common::Append(block, {reinterpret_cast<const std::uint8_t*>(header.data()), header.size() * 2});
    for (const auto& area : areas) common::Append(block, area);
    return block;
}

common::ByteBuffer BufferOf(std::string_view text) {
    return {text.begin(), text.end()};
}

template <typename T>
common::ByteBuffer BytesOfValue(const T& value) {
    const auto bytes = common::BytesOf(value);
    return {bytes.begin(), bytes.end()};
}

void Put(common::ByteBuffer& bytes, std::size_t offset, std::string_view text) {
    common::CopyClipped(common::Slice(std::span(bytes), offset, text.size()), common::AsBytes(text));
}

/// An empty text gives the name of zero bytes, which means "none".
runtime::Name NameOf(std::string_view text) {
    return text.empty() ? runtime::Name{} : runtime::Name(text);
}

}  // namespace

CallMaker::CallMaker(const Target& target, std::uint32_t seed) : target_(target), random_(seed) {
    for (int number = 0; number < runtime::kFunctionCodeLimit; ++number) {
        const FunctionCode code{static_cast<std::int16_t>(number)};
        if (std::ranges::find(kNeverCalled, code) != kNeverCalled.end()) continue;
        if (code == RunPanelEditor && target_.opensEditor) continue;
        codes_.push_back(code);
    }
}

std::int16_t CallMaker::smallNumber() {
    if (oneIn(16)) return static_cast<std::int16_t>(random_());
    if (oneIn(8)) return static_cast<std::int16_t>(below(400) - 20);
    return static_cast<std::int16_t>(below(8));
}

std::string CallMaker::panelName() {
    if (oneIn(4)) return std::string(kOtherNames[below(kOtherNames.size())]);
    return std::string(kPanelNames[below(kPanelNames.size())]);
}

std::string CallMaker::fieldName() {
    return oneIn(6) ? "NOSUCH" : std::string(kFieldNames[below(kFieldNames.size())]);
}

std::string CallMaker::randomLetters(std::size_t length) {
    std::string text(length, ' ');
    for (char& letter : text) letter = kLetters[below(kLetters.size())];
    return text;
}

std::uint8_t* CallMaker::keep(common::ByteBuffer bytes) {
    common::Append(bytes, common::AsBytes(kGuard));
    return kept_.emplace_back(std::move(bytes)).data();
}

std::uint32_t CallMaker::addressOf(common::ByteBuffer bytes) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(keep(std::move(bytes))));
}

FunctionCode CallMaker::nextCode() {
    // Each sequence begins as most programs do, so that it soon reaches panels on show.
    if (made_ < std::size(kOpening)) return kOpening[made_];
    while (true) {
        const FunctionCode code = codes_[below(codes_.size())];
        // Ending the session starts the sequence afresh in the middle; often, it would keep it shallow.
        if (code == EndSession && !oneIn(4)) continue;
        if (IsUnused(static_cast<int>(code)) && !oneIn(8)) continue;
        return code;
    }
}

Call CallMaker::next() {
    const FunctionCode code = nextCode();
    common::ByteBuffer block = made_ < std::size(kOpening) ? openingBlock(code) : blockFor(code);
    ++made_;
    const std::size_t length = block.size();
    std::uint8_t* const kept = keep(std::move(block));
    if (code == ReadMember) lastMemberRead_ = kept;
    return {code, kept, length, code == ReadMember};
}

bool CallMaker::guardIsWhole(const Call& call) {
    return call.mayWriteBeyond || std::memcmp(call.block + call.length, kGuard.data(), kGuard.size()) == 0;
}

common::ByteBuffer CallMaker::openingBlock(FunctionCode code) {
    switch (code) {
        case OpenFile: {
            const std::string name(kPanelFileName);
            return Headered({common::ByteBuffer(2), BufferOf("r "), BufferOf(name)},
                            {static_cast<std::uint16_t>(name.size())});
        }
        case LoadPanel: return BytesOfValue(runtime::NameBlock{.name = NameOf(kPanelNames[below(2)])});
        default: return blockFor(code);
    }
}

common::ByteBuffer CallMaker::blockFor(FunctionCode code) {
    if (std::ranges::find(kRecordCodes, code, &Kind::code) != kRecordCodes.end()) return record(code);
    if (std::ranges::find(kBareCodes, code) != kBareCodes.end())
        return common::ByteBuffer(sizeof(runtime::ShortBlock));
    if (std::ranges::find(kKeptAreaCodes, code) != kKeptAreaCodes.end())
        return common::ByteBuffer(kKeptAreaSize);
    if (std::ranges::find(kNameCodes, code) != kNameCodes.end()) {
        return BytesOfValue(runtime::NameBlock{.name = NameOf(panelName())});
    }
    switch (code) {
        case OpenFile:
        case CreatePanelFile: return fileBlock();
        case GetInput:
        case ConversePanel: return converseBlock();
        case SetRepeatGroupBuffers:
        case GetRepeatGroupBuffers: return rowBufferBlock();
        case SetProperty:
        case GetProperty: return propertyBlock();
        case ShowMessageBox: return messageBoxBlock();
        case CopyToClipboard:
        case PasteFromClipboard: return clipboardBlock();
        case CallScreenAdapter: return adapterBlock();
        case WriteMember: return memberToWrite();
        case ReadMember: return memberToRead();
        case SetRuntimePrefix: return BytesOfValue(runtime::NameBlock{.name = NameOf(target_.prefix)});
        case GetVersion:
        case QueueKeys:
        case SetOptions: return textBlock(code);
        case SetMousePointer:
            return BytesOfValue(runtime::display::PointerBlock{static_cast<std::int16_t>(below(16) - 3)});
        case PaintPanel: {
            // Painting on no device: the contexts that a program passes are its own, and valid.
            const runtime::display::PaintBlock paint{.hasOrigin = static_cast<std::int16_t>(below(2)),
                                                     .row = smallNumber(),
                                                     .column = smallNumber()};
            return BytesOfValue(paint);
        }
        case SetControlProperty:
        case GetControlProperty: {
            const runtime::FieldId id = smallNumber();
            return Headered({BytesOfValue(id), common::ByteBuffer(below(20), 'x')});
        }
        case SetControlKeys:
        case SetCancelKeys: return keyListBlock();
        case ControlWindow: return windowActionBlock();
        // A handle of nothing: the program's own handles, windows and callbacks are its business.
        case SetHostWindow:
        case SetFileCallback:
        case GetFileHandle: return common::ByteBuffer(sizeof(runtime::HandleBlock));
        default: return common::ByteBuffer(sizeof(runtime::ShortBlock));
    }
}

std::vector<runtime::KeyCode> CallMaker::randomKeys(int most) {
    std::vector<runtime::KeyCode> keys(below(most + 1));
    for (auto& key : keys) key = kKeys[below(kKeys.size())];
    return keys;
}

/// Blocks of a length and as many bytes of text as it says.
common::ByteBuffer CallMaker::textBlock(FunctionCode code) {
    std::string text;
    if (code == GetVersion) text.resize(below(40));
    if (code == QueueKeys) {
        const std::vector<runtime::KeyCode> keys = randomKeys(5);
        text.assign(reinterpret_cast<const char*>(keys.data()), keys.size() * sizeof(runtime::KeyCode));
    }
    if (code == SetOptions) {
        // Failure prompts stay off, as the first setting of an option is the one that counts.
        const std::string off = target_.prefix + "DBG=0";
        const std::array<std::string, 5> others{"", "DUP=1", "KBF=1", "IBM=1", "EUR=128"};
        const std::string& other = others[below(others.size())];
        text = other.empty() ? off : off + " " + target_.prefix + other;
    }
    common::ByteBuffer block =
        BytesOfValue(runtime::TextBlock{.length = static_cast<std::int16_t>(text.size())});
    common::Append(block, common::AsBytes(text));
    return block;
}

/// A list that the adapter keeps, ended by a zero.
common::ByteBuffer CallMaker::keyListBlock() {
    std::vector<runtime::KeyCode> keys = randomKeys(5);
    keys.push_back(0);
    return {reinterpret_cast<const std::uint8_t*>(keys.data()),
            reinterpret_cast<const std::uint8_t*>(keys.data() + keys.size())};
}

/// Room for the largest member, which is all that a program can do, as the code says no length.
common::ByteBuffer CallMaker::memberToRead() {
    common::ByteBuffer block(64 * 1024);
    const runtime::NameBlock name{.name = NameOf(panelName())};
    std::memcpy(block.data(), &name, sizeof name);
    return block;
}

common::ByteBuffer CallMaker::windowActionBlock() {
    screenadapter::WindowActionBlock action{};
    action.step = screenadapter::WindowStep{static_cast<std::int16_t>(below(10))};
    action.panel = NameOf(panelName());
    action.position = {runtime::OriginMode{static_cast<std::int16_t>(below(3))}, smallNumber(),
                       smallNumber()};
    action.visibility = oneIn(3) ? screenadapter::Visibility::Hidden : screenadapter::Visibility::Shown;
    action.originRow = smallNumber();
    action.originColumn = smallNumber();
    return BytesOfValue(action);
}

common::ByteBuffer CallMaker::record(FunctionCode code) {
    runtime::RecordShape shape = std::ranges::find(kRecordCodes, code, &Kind::code)->shape;
    // Mostly the standard shape; now and then one of an older or a later version.
    std::size_t textCount = runtime::TextCountOf(shape);
    if (oneIn(8)) textCount = below(static_cast<int>(textCount) + 3);
    for (std::size_t* length : {&shape.numbers, &shape.letters}) {
        if (oneIn(8)) *length = runtime::RoundUpToEven(below(static_cast<int>(*length) + 8));
    }

    common::ByteBuffer numbers(shape.numbers);
    for (std::size_t offset = 0; offset + 1 < numbers.size(); offset += 2) {
        if (oneIn(3)) common::Store(std::span(numbers), offset, smallNumber());
    }
    // Most kinds begin their letters with their own name, and a window's go on with its panel and menu.
    common::ByteBuffer letters(shape.letters);
    Put(letters, 0, randomLetters(shape.letters));
    const bool namesItem = std::ranges::find(kItemCodes, code) != kItemCodes.end();
    if (namesItem && !oneIn(4)) Put(letters, 0, runtime::DataName(fieldName()).whole());
    if (!namesItem && !oneIn(4)) {
        for (std::size_t offset = 0; offset < 3 * sizeof(runtime::Name); offset += sizeof(runtime::Name))
            Put(letters, offset, NameOf(panelName()).whole());
    }

    std::vector<std::uint16_t> textLengths;
    common::ByteBuffer variable;
    for (std::size_t text = 0; text < textCount; ++text) {
        const std::string value = randomLetters(oneIn(4) ? 0 : below(24));
        textLengths.push_back(static_cast<std::uint16_t>(value.size()));
        common::Append(variable, common::AsBytes(value));
    }
    return Headered({numbers, letters, variable}, textLengths);
}

common::ByteBuffer CallMaker::fileBlock() {
    // The name's length is in the header twice: as the third area's, and as the extra word that counts.
    const std::string name(kFileNames[below(kFileNames.size())]);
    const std::string mode = std::string(oneIn(2) ? "w" : "r") + (oneIn(4) ? "y" : " ");
    return Headered({common::ByteBuffer(2), BufferOf(mode), BufferOf(name)},
                    {static_cast<std::uint16_t>(name.size())});
}

common::ByteBuffer CallMaker::converseBlock() {
    runtime::ConverseRecord record{};
    record.key = smallNumber();
    record.next = {.id = smallNumber(), .fieldNumber = smallNumber(), .occurrence = smallNumber()};
    for (const auto mode :
         {runtime::CursorMode::StartAtCell, runtime::CursorMode::WithinField, runtime::CursorMode::NoField}) {
        record.cursorMode.set(mode, oneIn(3));
    }
    record.cursorRow = smallNumber();
    record.cursorColumn = smallNumber();
    record.positioning = runtime::StartPositioning{static_cast<std::int16_t>(below(3))};
    record.nextTop = smallNumber();

    // On a display, only the waits that end by themselves.
    constexpr std::string_view kAllWaits = "\0sn1kcabtu"sv;
    constexpr std::string_view kWaitsThatEnd = "nkc";
    const std::string_view waits = target_.hasDisplay ? kWaitsThatEnd : kAllWaits;
    runtime::PanelControlRecord control{};
    control.panelName = NameOf(oneIn(3) ? "" : panelName());
    control.nextFieldName = runtime::DataName(fieldName());
    control.switchReporting = runtime::SwitchReporting{"\0yx"[below(3)]};
    control.returnOnResize = oneIn(4) ? 'y' : '\0';
    control.mouseReporting = runtime::MouseReporting{"\0yro"[below(4)]};
    control.capture = runtime::CaptureRequest{"\0nyxwvdo"[below(8)]};
    control.wait = runtime::WaitMode{waits[below(waits.size())]};
    control.cursorShape = runtime::CursorShape{"\0ynbv"[below(5)]};

    const runtime::ConversePosition position{runtime::OriginMode{static_cast<std::int16_t>(below(3))},
                                             smallNumber(), smallNumber()};
    const runtime::ConverseOptions options{runtime::OpenOption{"\0yx"[below(3)]},
                                           runtime::DisplayOption{"\0otn"[below(4)]}};
    std::vector<common::ByteBuffer> areas{BytesOfValue(record), BytesOfValue(control), BytesOfValue(position),
                                          BytesOfValue(options)};
    for (const int longest : {300, 60, 60, 10, 10}) areas.push_back(BufferOf(randomLetters(below(longest))));
    // Older programs pass fewer areas; without the control record, a conversation waits for input.
    const int fewest = target_.hasDisplay ? 2 : 1;
    if (oneIn(6)) areas.resize(fewest + below(static_cast<int>(areas.size()) - fewest + 1));
    return Headered(areas);
}

common::ByteBuffer CallMaker::rowBufferBlock() {
    const runtime::RepeatBufferControl control{
        .groupId = static_cast<std::int16_t>(below(4)),
        .currentRow = smallNumber(),
        .topSource = runtime::SettingSource{static_cast<std::int16_t>(below(3) - 1)},
        .top = smallNumber(),
        .bufferMode = static_cast<std::int16_t>(below(9) - 4),
        .firstRowHeld = smallNumber(),
        .rowsHeld = static_cast<std::int16_t>(below(21)),
        .totalSource = runtime::SettingSource{static_cast<std::int16_t>(below(3) - 1)},
        .totalRows = smallNumber(),
    };
    // The buffers that the addresses point to stay, as the group keeps them; each has room for any table
    // of the sequence's panels.
    std::array<std::uint32_t, 3> addresses{};
    for (std::uint32_t& address : addresses) address = addressOf(common::ByteBuffer(kKeptAreaSize, ' '));
    std::vector<common::ByteBuffer> areas{BytesOfValue(control), {}, BytesOfValue(addresses)};
    for (const int longest : {200, 40, 40}) areas.push_back(BufferOf(randomLetters(below(longest))));
    if (oneIn(2)) {
        const runtime::LongRowNumbers rows{smallNumber(), smallNumber(), smallNumber(), smallNumber()};
        areas.push_back(BytesOfValue(rows));
    }
    return Headered(areas);
}

common::ByteBuffer CallMaker::propertyBlock() {
    const runtime::PropertyItem item{smallNumber(), smallNumber(), smallNumber()};
    runtime::PropertyDescriptor descriptor{};
    descriptor.name = {runtime::PropertyObject{"WPFSGRX"[below(7)]}, runtime::PropertyPart{"LNCVX"[below(5)]},
                       static_cast<char>('A' + below(10))};
    descriptor.offset = common::PaddedText<5>(std::to_string(below(40)));
    descriptor.length = common::PaddedText<5>(std::to_string(below(40)));
    descriptor.format = runtime::PropertyFormat{"NDCX "[below(5)]};
    descriptor.apply = runtime::PropertyApply{"RCNX "[below(5)]};
    descriptor.textEnd = oneIn(2) ? runtime::PropertyDescriptor::kCutText : ' ';
    return Headered({BytesOfValue(item), BytesOfValue(descriptor), BufferOf(randomLetters(below(60)))});
}

common::ByteBuffer CallMaker::messageBoxBlock() {
    // The header holds two more words: the lengths of the title and of each line in the texts.
    const auto lineCount = static_cast<std::int16_t>(below(4));
    const auto titleLength = static_cast<std::uint16_t>(below(20));
    const auto lineLength = static_cast<std::uint16_t>(below(40));
    const std::string style{"bsiqx"[below(5)], "ynrx"[below(4)], "yn"[below(2)], '\0'};
    const std::string texts = randomLetters(titleLength + lineCount * lineLength);
    return Headered({BytesOfValue(lineCount), BufferOf(style), BufferOf(texts)}, {titleLength, lineLength});
}

common::ByteBuffer CallMaker::clipboardBlock() {
    // The first area holds the room for the text and its length; the second is empty; the text follows.
    const auto room = static_cast<std::int16_t>(below(100));
    const auto length = static_cast<std::int16_t>(below(room + 1));
    const std::array<std::int16_t, 2> sizes{room, length};
    common::ByteBuffer block = Headered({BytesOfValue(sizes), {}});
    common::Append(block, common::AsBytes(randomLetters(room)));
    return block;
}

common::ByteBuffer CallMaker::adapterBlock() {
    // Fifty addresses of the program's items, most of them not given; each item as long as its use says.
    constexpr std::size_t kCommand = 0, kScreen = 1, kCursorField = 5, kReturnKey = 9, kFileName = 14;
    std::array<std::uint32_t, 50> parameters{};
    parameters[kCommand] = addressOf(BufferOf(std::string(kAdapterCommands[below(kAdapterCommands.size())])));
    if (!oneIn(4)) parameters[kScreen] = addressOf(BufferOf((panelName() + "    ").substr(0, 4)));
    if (oneIn(2)) parameters[kCursorField] = addressOf(BytesOfValue(smallNumber()));
    if (oneIn(2)) parameters[kReturnKey] = addressOf(common::ByteBuffer(2));
    if (oneIn(2)) {
        std::string name(kFileNames[below(kFileNames.size())]);
        parameters[kFileName] = addressOf(BufferOf(name.append(80 - name.size(), ' ')));
    }
    return BytesOfValue(parameters);
}

common::ByteBuffer CallMaker::memberToWrite() {
    // A member as read, with some bytes changed, or bytes of no meaning; either way its first word is
    // its length, which is all that the code asks.
    common::ByteBuffer member;
    if (lastMemberRead_ != nullptr) {
        const auto length = common::Load<std::uint16_t>({lastMemberRead_, 2});
        member.assign(lastMemberRead_, lastMemberRead_ + std::max<std::size_t>(length, 2));
        for (int change = below(4); change > 0; --change) member[below(member.size())] = random_();
    } else {
        member = BufferOf(randomLetters(2 + below(200)));
    }
    common::Store(std::span(member), 0, static_cast<std::uint16_t>(member.size()));
    return member;
}

}  // namespace random_calls
