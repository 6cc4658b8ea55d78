// Plays the library that hosts ActiveX controls: its control is a static window with a small set of
// properties, extended properties and events that the editor lists and sets. Each set is noted, one line
// for each, in the environment variable CONTROL_LOG, which outlives the library.
//
// Properties: "Caption" (answered twice, as the read and the write entry), "Enabled" (boolean),
// "BackColor" (code 9001, a colour), "Font" (9002), "Path" (9003, a long text), "Style" (code 7, with the
// values 0 Flat, 1 Raised, 2 Sunken), and "Item", which takes parameters. Extended: "Tag". Events:
// "Click", "ClickEx" and "DblClick".
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace {

#pragma pack(push, 1)
struct PropertyBlock {
    std::int16_t returnCode;
    std::uint16_t lengths[6];
    std::int16_t fieldId;
    std::int16_t zero;
    std::int16_t index;
    std::int16_t request;
    std::int16_t parameters;
    std::int16_t moreParameters;
    char name[30];
    char value[80];
    std::int16_t valueType;
    std::int16_t referencedType;
    std::int16_t code;
    std::uint16_t flags;
};
struct EnumeratedValue {
    char value[10];
    char description[20];
};
#pragma pack(pop)

enum Request : std::int16_t {
    kValue = 0,
    kNextProperty = 2,
    kNextExtended = 3,
    kEnumeration = 4,
    kNextEvent = 6
};

struct Entry {
    const char* name;
    std::int16_t type;
    std::int16_t code;
    std::uint16_t flags;
    std::int16_t parameters;
};

constexpr std::array<Entry, 8> kProperties{{
    {"Caption", 8, 1, 0, 0},
    {"Caption", 8, 1, 1, 0},
    {"Enabled", 11, 2, 1, 0},
    {"BackColor", 3, 9001, 1, 0},
    {"Font", 8, 9002, 1, 0},
    {"Path", 8, 9003, 1, 0},
    {"Style", 3, 7, 1, 0},
    {"Item", 8, 8, 1, 1},
}};
constexpr std::array<const char*, 1> kExtended{"Tag"};
constexpr std::array<const char*, 3> kEvents{"Click", "ClickEx", "DblClick"};

std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values{{"Caption", "Calendar"},
                                                     {"Enabled", "1"},
                                                     {"BackColor", "-2147483643"},
                                                     {"Font", "name=Arial;size=80000;weight=500"},
                                                     {"Path", "C:\\DATA"},
                                                     {"Style", "0"},
                                                     {"Tag", ""}};
    return values;
}

void Note(const std::string& line) {
    char log[8192]{};
    ::GetEnvironmentVariableA("CONTROL_LOG", log, sizeof log);
    ::SetEnvironmentVariableA("CONTROL_LOG", (std::string(log) + line + "\n").c_str());
}

std::string Trimmed(const char* text, std::size_t length) {
    std::string value(text, strnlen(text, length));
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

void Put(char* field, std::size_t length, const std::string& text) {
    std::memset(field, ' ', length);
    std::copy_n(text.data(), std::min(length, text.size()), field);
}

void Answer(PropertyBlock& block) {
    block.returnCode = 0;
    const auto index = static_cast<std::size_t>(block.index);
    switch (block.request) {
        case kNextProperty:
            if (index < kProperties.size()) {
                const Entry& entry = kProperties[index];
                Put(block.name, sizeof block.name, entry.name);
                block.valueType = entry.type;
                block.code = entry.code;
                block.flags = entry.flags;
                block.parameters = entry.parameters;
            } else {
                Put(block.name, sizeof block.name, "");
            }
            return;
        case kNextExtended:
            Put(block.name, sizeof block.name, index < kExtended.size() ? kExtended[index] : "");
            block.code = 0;
            return;
        case kNextEvent:
            Put(block.name, sizeof block.name, index < kEvents.size() ? kEvents[index] : "");
            return;
        case kEnumeration: {
            constexpr std::array<std::pair<const char*, const char*>, 3> kStyles{
                {{"0", "Flat"}, {"1", "Raised"}, {"2", "Sunken"}}};
            const std::int16_t count = kStyles.size();
            std::memcpy(block.value, &count, sizeof count);
            auto* values = reinterpret_cast<EnumeratedValue*>(block.value + sizeof count);
            for (std::size_t each = 0; each < kStyles.size(); ++each) {
                Put(values[each].value, sizeof values[each].value, kStyles[each].first);
                Put(values[each].description, sizeof values[each].description, kStyles[each].second);
            }
            return;
        }
        case kValue: {
            const auto found = Values().find(Trimmed(block.name, sizeof block.name));
            if (found == Values().end()) {
                block.returnCode = 5;
                return;
            }
            Put(block.value, sizeof block.value, found->second);
            return;
        }
        default: block.returnCode = 5;
    }
}

}  // namespace

extern "C" std::int32_t __cdecl pldvbx(std::uint32_t first, std::int32_t operation, std::int32_t x,
                                       std::int32_t y, std::int32_t width, std::int32_t height, const void* a,
                                       const void* b, void* c) {
    const auto window = reinterpret_cast<HWND>(first);
    switch (operation) {
        case -1:
        case 0:
        case -4:
        case -5:
        case -6: return 0;
        case -2: {
            auto* block = static_cast<PropertyBlock*>(const_cast<void*>(b));
            const std::string name = Trimmed(block->name, sizeof block->name);
            const std::string value = Trimmed(block->value, sizeof block->value);
            Values()[name] = value;
            Note("set " + name + "=" + value);
            if (name == "Caption") ::SetWindowTextA(window, value.c_str());
            block->returnCode = 0;
            return 0;
        }
        case -3: {
            auto* block = static_cast<PropertyBlock*>(const_cast<void*>(b));
            Answer(*block);
            return block->returnCode;
        }
        default: {
            *static_cast<std::uint8_t*>(c) = 0;
            static_cast<void>(a);
            return reinterpret_cast<std::int32_t>(::CreateWindowExA(
                0, "STATIC", Values()["Caption"].c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER, x, y, width,
                height, window, reinterpret_cast<HMENU>(operation), nullptr, nullptr));
        }
    }
}
