/*
 * Loads the libraries that make custom controls and talks to each through its single entry
 * function. A field's value names the control file, whose extension letters select a library; the
 * library gets one of ten slots, and the slot's number is kept in the field's attributes for later
 * calls. LoadCustomControl creates the control, and DrawCustomControl then delivers a waiting
 * value and shows it. PrepareControl takes callers that come too early through that display path
 * first. Apart from events, calls note their entry as the last used, which receives notices and
 * those events that name no slot.
 */
#include "runtime/window/controls/custom_controls.h"

#include <array>
#include <optional>

#include "common/custom_control.h"
#include "common/handles.h"
#include "common/padded_text.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/window/base/optional_library.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/fonts/current_font.h"
#include "runtime/window/images/image_fields.h"

namespace runtime::display {
namespace {

using common::custom_control::Operation;
using CustomControlEntry = common::custom_control::Entry;
using common::custom_control::kEntryName;
using common::custom_control::kSlotOfEvent;

constexpr std::size_t kSlotCount = 10;
// The first 12 characters of a value are the file name, enough for eight characters, a dot and
// three more. What follows them is data for the control.
constexpr std::size_t kControlNameLength = 12;
constexpr std::size_t kLetterCount = 3;
constexpr std::string_view kLibraryEnd = "32.DLL";

using Letters = std::array<char, kLetterCount>;

// A slot is taken exactly while its module is set. The entry points into that module and must not
// be called once it is gone.
struct Slot {
    common::Library module;
    CustomControlEntry* entry = nullptr;
    Letters letters{};
};

/// Where a library may answer a notice. The runtime reads nothing of it.
constexpr std::size_t kNoticeBufferLength = 20;
using NoticeBuffer = std::array<std::uint8_t, kNoticeBufferLength>;
constexpr NoticeBuffer kFreshBuffer = [] {
    NoticeBuffer buffer{};
    buffer.fill(0xFF);
    return buffer;
}();

struct {
    std::array<Slot, kSlotCount> slots;
    CustomControlEntry* lastUsed = nullptr;
    /// The last positive field word that an event left.
    std::int16_t rememberedWord = 0;
} state;

template <typename Handle>
std::uint32_t Word(Handle handle) {
    // The cast compiles only where a handle is 32 bits wide, so this interface ties the code to
    // 32-bit builds.
    return reinterpret_cast<std::uint32_t>(handle);
}

std::int32_t Call(CustomControlEntry* entry, std::uint32_t first, Operation operation,
                  const void* b = nullptr, void* c = nullptr) {
    // Noted before the call, so that a notice that arrives while the library is still at work
    // already finds it.
    state.lastUsed = entry;
    return entry(first, static_cast<std::int32_t>(operation), 0, 0, 0, 0, nullptr, b, c);
}

void SendNotice(CustomControlEntry* entry, char mode, std::uint8_t slot, NoticeBuffer& buffer) {
    const common::custom_control::Notice notice{mode, slot, 0, 0, Word(CurrentWindowHandle())};
    state.lastUsed = entry;
    entry(Word(CurrentWindowHandle()), static_cast<std::int32_t>(Operation::Notice), 0, 0, 0, 0, &notice,
          buffer.data(), nullptr);
}

/// What follows the first '.' of the control file's name: the library's letters, of which there may be
/// fewer than three. Nothing for letters that could lead out of the library's directory.
std::optional<std::string> LettersOf(std::string_view name) {
    name = name.substr(0, kControlNameLength);
    const std::size_t dot = name.find('.');
    std::string letters;
    // No dot is not an error: the library's name is then the runtime prefix followed directly by
    // the common ending.
    if (dot == std::string_view::npos) return letters;
    // "CLOCK.ab" gives "AB" and "CLOCK.ABCD" gives "ABC". Control characters are skipped and do
    // not count towards the three.
    for (const char character : name.substr(dot + 1)) {
        if (letters.size() == kLetterCount) break;
        if (static_cast<unsigned char>(character) < ' ') continue;
        if (character == '\\' || character == '/' || character == ':') return std::nullopt;
        letters += common::UpperCaseChar(character);
    }
    return letters;
}

// Padding lets SlotFor compare whole arrays. The copy relies on LettersOf never giving more than
// three letters.
Letters PaddedLetters(const std::string& letters) {
    Letters padded;
    padded.fill(' ');
    std::ranges::copy(letters, padded.begin());
    return padded;
}

/// The slot number, from 1, of the library that serves these letters, loaded if need be; 0 for none.
std::uint8_t SlotFor(const std::string& letters) {
    const Letters wanted = PaddedLetters(letters);
    for (std::size_t index = 0; index < kSlotCount; ++index) {
        if (state.slots[index].module && state.slots[index].letters == wanted) return index + 1;
    }
    const auto free = std::ranges::find_if(state.slots, [](const Slot& slot) { return !slot.module; });
    // No loaded library is displaced for a new one. With all ten slots taken, other letters get 0
    // and their field stays without a control.
    if (free == state.slots.end()) return 0;

    // The slot is built aside and moved in only when both library and entry were found. A failed
    // attempt thus leaves the free slot empty, and another field may try again.
    Slot slot{LoadOptionalLibrary(GetRuntimePrefix() + letters + std::string(kLibraryEnd))};
    if (!slot.module) return 0;
    slot.entry = common::FindEntry<CustomControlEntry>(slot.module.get(), kEntryName);
    if (slot.entry == nullptr) return 0;
    slot.letters = wanted;
    *free = std::move(slot);
    const auto number = static_cast<std::uint8_t>(free - state.slots.begin() + 1);
    Call(free->entry, Word(ModuleHandle()), Operation::Loaded);
    NoticeBuffer buffer = kFreshBuffer;
    // Tells the library its slot number, the same number that SendCustomControlEvent recovers from
    // an event.
    SendNotice(free->entry, common::custom_control::kNoticeOff, number, buffer);
    return number;
}

bool IsCustomControl(Field field) {
    return field.attributes().dataType == DataType::CustomControl;
}

/// Only a custom control's attributes hold a slot.
Slot* SlotOf(Field field) {
    if (!IsCustomControl(field)) return nullptr;
    // A field may still hold a number after UnloadCustomControlLibraries has emptied the slots, so
    // the module is checked as well as the range.
    const std::uint8_t number = field.attributes().controlLibrary;
    return number >= 1 && number <= kSlotCount && state.slots[number - 1].module ? &state.slots[number - 1]
                                                                                 : nullptr;
}

/// The control's name ends at its last character that is neither blank nor zero.
std::string ControlFileName(std::string_view value) {
    std::string name(value.substr(0, kControlNameLength));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return name;
}

std::string_view ControlData(std::string_view value) {
    return value.size() > kControlNameLength ? value.substr(kControlNameLength) : std::string_view();
}

void CreateCustomControl(Field field, std::string_view value) {
    FieldAttributes& attributes = field.attributes();
    // Set before anything can fail, so that a field without a usable library is not tried again at
    // each display. DrawCustomControl clears it once a control is shown; from then on the handle
    // prevents a second creation.
    attributes.flags.set(FieldFlag::ControlCreationTried);
    attributes.controlLibrary = 0;
    const std::optional<std::string> letters = LettersOf(value);
    if (!letters) return;
    const std::uint8_t number = SlotFor(*letters);
    if (number == 0) return;
    attributes.controlLibrary = number;
    CustomControlEntry* const entry = state.slots[number - 1].entry;

    std::string name = ControlFileName(value);
    const std::string data(ControlData(value));
    const int id = ControlIdOf(field.id(), attributes.color != 0);
    const bool onWindowColor = field.panel().properties().color == kWindowColor;
    NoticeBuffer buffer = kFreshBuffer;
    if (onWindowColor) SendNotice(entry, common::custom_control::kNoticeOnWindowColor, 0, buffer);

    const ControlPlace place = PlaceOf(field);
    std::uint8_t flag = 0;
    const auto create = [&] {
        state.lastUsed = entry;
        return entry(Word(CurrentWindowHandle()), id, place.x, place.y, place.width, place.height,
                     name.c_str(), data.c_str(), &flag);
    };
    // The library first gets the name as the value gives it. If that fails outside the editor, the
    // file is located and the creation repeated; the lambda refers to name, so the second call
    // passes the path.
    std::int32_t control = create();
    if (control == 0 && !hooks::IsEditorBuild()) {
        if (const std::optional<std::string> path = LocateFile(name)) {
            name = *path;
            control = create();
        }
    }
    // Stored even if the creation failed: the null handle is what makes DrawCustomControl draw the
    // image placeholder.
    StoreControlHandle(field, reinterpret_cast<HWND>(control));
    // Closes what the first notice opened, and must therefore come before the return for a failed
    // creation.
    if (onWindowColor) SendNotice(entry, common::custom_control::kNoticeOff, 0, buffer);
    if (control == 0) return;
    // By setting the flag the library asks for its value separately; DrawCustomControl sends it
    // before it shows the control.
    if (flag != 0) attributes.flags.set(FieldFlag::ControlValuePending);
    SendTo(field, WM_SETFONT, reinterpret_cast<WPARAM>(CurrentFontHandle()), FALSE);
}

/// A field whose control has not been tried yet is displayed first, which makes it. Any other field is
/// left as it is.
Slot* PrepareControl(Field field) {
    if (!IsCustomControl(field)) return nullptr;
    if (!field.state().has(FieldState::Displayed) &&
        !field.attributes().flags.has(FieldFlag::ControlCreationTried)) {
        DisplayFieldValue(field);
    }
    // The result can still be null after the display, because the creation may have failed.
    // Callers have to check it.
    return SlotOf(field);
}

void PutValue(Field field, std::string_view value) {
    Slot* const slot = PrepareControl(field);
    if (slot == nullptr) return;
    const std::string data(ControlData(value));
    Call(slot->entry, Word(HandleOf(field)), Operation::PutValue, data.c_str());
    field.attributes().flags.clear(FieldFlag::ControlValuePending);
}

}  // namespace

void LoadCustomControl(Field field, std::string_view value) {
    if (field.state().has(FieldState::Displayed)) return;
    // A control that is there already is never made twice.
    if (field.attributes().flags.has(FieldFlag::ControlCreationTried) || HandleOf(field) != nullptr) {
        RepaintFieldControl(field);
        return;
    }
    CreateCustomControl(field, value);
}

void DrawCustomControl(Field field, std::string_view value) {
    const HWND control = HandleOf(field);
    if (control == nullptr) return DrawImagePlaceholder(field);
    if (field.state().has(FieldState::Displayed)) return;
    // Delivered before the window is shown, so that the control appears with its contents.
    if (field.attributes().flags.has(FieldFlag::ControlValuePending)) PutValue(field, value);
    if (!::IsWindowVisible(control)) {
        ::ShowWindow(control, SW_SHOWNA);
        ::UpdateWindow(control);
        // The control has just painted itself. Without this, the next paint of the panel window
        // would take in the same area again.
        const RECT area = WindowRectIn(control, CurrentWindowHandle());
        ::ValidateRect(CurrentWindowHandle(), &area);
    }
    field.attributes().flags.clear(FieldFlag::ControlValuePending);
    field.attributes().flags.clear(FieldFlag::ControlCreationTried);
}

void ForwardControlNotice(HWND window, LPARAM parameter) {
    if (state.lastUsed == nullptr) return;
    Call(state.lastUsed, Word(window), Operation::Notice, reinterpret_cast<const void*>(parameter));
}

void UnloadCustomControlLibraries() {
    for (Slot& slot : state.slots) {
        if (slot.module) Call(slot.entry, 0, Operation::Release);
    }
    // Comes only after each loaded library had its Release call, since it drops the modules. It
    // also clears lastUsed, which those calls have just set, so that no later notice goes to a
    // library that is gone.
    state = {};
}

std::int16_t PassBlockToCustomControl(Field field, ControlRequest request, std::uint8_t* block) {
    Slot* const slot = PrepareControl(field);
    if (slot == nullptr) return 0;
    const Operation operation =
        request == ControlRequest::SetProperty ? Operation::SetProperty : Operation::GetProperty;
    Call(slot->entry, Word(HandleOf(field)), operation, block);
    // The answer is whatever the library left in the first two bytes, so the block must hold at
    // least those.
    return common::Load<std::int16_t>(common::ConstBytes(block, sizeof(std::int16_t)));
}

bool SendCustomControlEvent(FieldId& word, int event, common::Bytes data) {
    // The quotient is the slot: 3 * kSlotOfEvent goes to slot 3, while an event below kSlotOfEvent
    // goes to the library used last. An empty slot or a number above ten gives false without a
    // call. The library receives the event number undivided.
    const int number = event >= kSlotOfEvent ? event / kSlotOfEvent : 0;
    CustomControlEntry* const entry = number >= 1 && number <= static_cast<int>(kSlotCount)
                                          ? state.slots[number - 1].entry
                                      : number == 0 ? state.lastUsed
                                                    : nullptr;
    if (entry == nullptr) return false;
    const std::int32_t answer =
        entry(Word(CurrentWindowHandle()), static_cast<std::int32_t>(Operation::Event), event, 0, 0, 0,
              nullptr, data.empty() ? nullptr : data.data(), &word);
    // The library may change the word through its address. If one event leaves 7 and the next
    // leaves 0, the caller gets 7 both times; until a positive word has been seen, the replacement
    // is 0.
    if (word > 0) {
        state.rememberedWord = word;
    } else {
        word = state.rememberedWord;
    }
    return answer != 0;
}

}  // namespace runtime::display
