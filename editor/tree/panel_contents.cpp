/*
 * Reads panel definitions as they are stored and turns them into descriptions, object lists and
 * answers about menus. SplitDefinition comes first for each reader: it cuts the bytes into
 * sections, which are then read as records, the header as a single one and the object sections as
 * chains. The functions that go through the current panel file step from one member name to the
 * next, load each member they need whole and pass it through the same split. Texts and numbers are
 * copied out, so results do not depend on the loaded bytes.
 */
#include "editor/tree/panel_contents.h"

#include <cstddef>

#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/panel.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/record_chain.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/store/panel_files.h"

namespace editor {
namespace {

using runtime::Part;
using runtime::Record;
using runtime::Section;

constexpr std::size_t kLongestItem = 80;
constexpr std::string_view kToolbarStem = "$tbar";

/// The sections of a definition, each as many bytes as its head says, cut to what is there.
struct Sections {
    // Views into the definition passed to SplitDefinition, not copies: that buffer must outlive
    // them.
    std::array<common::Bytes, runtime::kSectionCount> parts{};
    bool isMenu = false;
    bool valid = false;
};

// A definition shorter than its head comes back with `valid` false and empty parts. One cut off
// later stays valid, with its last sections shortened or empty.
Sections SplitDefinition(common::ConstBytes definition) {
    Sections sections;
    if (definition.size() < sizeof(runtime::DefinitionHead)) return sections;
    const auto head = common::Load<runtime::DefinitionHead>(definition);
    // A menu member carries a mark where a panel has its section count, so this must be known
    // before the parts are taken for panel records.
    sections.isMenu = head.sectionCount == runtime::kMenuMemberMark;
    // The records are only read; a view that can be written keeps to the runtime's own types.
    const common::Bytes bytes(const_cast<std::uint8_t*>(definition.data()), definition.size());
    std::size_t offset = sizeof head;
    for (std::size_t each = 0; each < runtime::kSectionCount; ++each) {
        // The offset starts at the head's size and grows by no more than what is left, so the
        // subtraction cannot go below zero. With 100 bytes left and a stated length of 140, the
        // section gets 100 and those after it get none.
        const std::size_t length = std::min<std::size_t>(head.sectionLengths[each], bytes.size() - offset);
        sections.parts[each] = bytes.subspan(offset, length);
        offset += length;
    }
    sections.valid = !sections.isMenu;
    return sections;
}

std::string TextOf(common::Bytes bytes) {
    return std::string(common::AsText(bytes));
}

std::string TrimmedRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

// Calls `walk` for the records in chain order. A `return` inside the callback skips just that
// record; the walk goes on.
template <typename Walk>
void EachRecord(const Sections& sections, Section section, Walk walk) {
    const common::Bytes chain = sections.parts[static_cast<std::size_t>(section)];
    for (const std::size_t offset : runtime::RecordOffsets(chain)) walk(runtime::RecordAt(chain, offset));
}

std::string WithId(std::string_view stem, int id) {
    return std::string(stem) + std::to_string(id);
}

// A name counts as missing when nothing is left after trimming or when it starts with a space. A
// blank field name with id 7 gives "FIELD-ID-7".
std::string NamedOrId(const runtime::DataName& name, std::string_view stem, int id) {
    // A new object's name is blank, or zero bytes.
    const std::string named = TrimmedRight(std::string(name.whole()));
    return named.empty() || named.front() == ' ' ? WithId(stem, id) : named;
}

}  // namespace

std::string DescriptionItem(std::string_view description) {
    // Cut first, trimmed after, so blanks that the cut leaves at the end go too: 90 characters
    // with blanks at 79 and 80 give 78.
    std::string text = TrimmedRight(std::string(description.substr(0, kLongestItem)));
    return text.empty() ? "No description" : text;
}

std::optional<std::string> DescriptionOf(common::ConstBytes definition) {
    const Sections sections = SplitDefinition(definition);
    if (!sections.valid) return std::nullopt;
    const Record header(sections.parts[static_cast<std::size_t>(Section::Header)]);
    // Returned with the padding it is stored with; DescriptionItem trims and shortens it for
    // display.
    return TextOf(header.text(static_cast<std::size_t>(runtime::PanelText::Description)));
}

PanelObjects ObjectsOf(common::ConstBytes definition) {
    PanelObjects objects;
    const Sections sections = SplitDefinition(definition);
    if (!sections.valid) return objects;
    EachRecord(sections, Section::Statics, [&](Record record) {
        const auto layout = common::Load<runtime::StaticLayout>(record.part(Part::Numbers));
        const auto attributes = common::Load<runtime::StaticAttributes>(record.part(Part::Letters));
        const std::string text = TrimmedRight(TextOf(record.text(0)));
        // Lines, empty texts and texts that start with a space get no item, so the list can hold
        // fewer statics than the section has records.
        if (attributes.type == runtime::StaticType::Line || text.empty() || text.front() == ' ') return;
        objects.statics.push_back({text.substr(0, kLongestItem), layout.id, layout.row, layout.column});
    });
    EachRecord(sections, Section::Fields, [&](Record record) {
        const auto head = common::Load<runtime::FieldHead>(record.part(Part::Numbers));
        // Occurrences 0 and 1 pass. A field with records for occurrences 1, 2 and 3 is therefore
        // listed once, with the id and cell of the first.
        if (head.occurrence >= 2) return;
        const auto attributes = common::Load<runtime::FieldAttributes>(record.part(Part::Letters));
        objects.fields.push_back(
            {NamedOrId(attributes.name, "FIELD-ID-", head.id), head.id, head.row, head.column});
    });
    EachRecord(sections, Section::Groups, [&](Record record) {
        const auto layout = common::Load<runtime::GroupLayout>(record.part(Part::Numbers));
        const auto attributes = common::Load<runtime::GroupAttributes>(record.part(Part::Letters));
        objects.groups.push_back(
            {NamedOrId(attributes.name, "GROUP-ID-", layout.id), layout.id, layout.row, layout.column});
    });
    EachRecord(sections, Section::RepeatGroups, [&](Record record) {
        const auto layout = common::Load<runtime::RepeatLayout>(record.part(Part::Numbers));
        // Repeat groups are always shown by id, as in "REPEAT-ID-3"; no name is read for them.
        objects.repeatGroups.push_back(
            {WithId("REPEAT-ID-", layout.id), layout.id, layout.row, layout.column});
    });
    return objects;
}

std::vector<ListedPanel> ListPanels(std::size_t limit) {
    std::vector<ListedPanel> panels;
    runtime::PanelFile* const file = runtime::CurrentPanelFile();
    if (file == nullptr) return panels;
    // A name that begins with a zero byte asks for the first member.
    runtime::Name name(std::string_view("\0", 1));
    // The limit counts listed panels, not members looked at: skipped ones use up none of it.
    while (panels.size() < limit) {
        const std::optional<runtime::Name> next = runtime::NextMemberName(name);
        if (!next) break;
        // Moved on before any `continue`; otherwise a skipped member would be asked for again
        // without end.
        name = *next;
        // Toolbars are told by the start of their name, before the member is loaded.
        if (name.whole().starts_with(kToolbarStem)) continue;
        const std::optional<common::ByteBuffer> data = runtime::LoadMember(name);
        if (!data) continue;
        const std::optional<std::string> description = DescriptionOf(*data);
        // Menus drop out here, since DescriptionOf gives nothing for them.
        if (!description) continue;
        panels.push_back({name, *description});
    }
    return panels;
}

// Stops at the first panel that names the menu. Unlike ListPanels it does not pass over toolbars,
// so a toolbar member naming the menu counts as well.
bool OtherPanelNamesMenu(const runtime::Name& menu, const runtime::Name& panel) {
    if (runtime::CurrentPanelFile() == nullptr) return false;
    runtime::Name name(std::string_view("\0", 1));
    while (const std::optional<runtime::Name> next = runtime::NextMemberName(name)) {
        name = *next;
        if (name == panel || name == menu) continue;
        const std::optional<common::ByteBuffer> data = runtime::LoadMember(name);
        if (!data) continue;
        const Sections sections = SplitDefinition(*data);
        if (!sections.valid) continue;
        const common::Bytes letters =
            Record(sections.parts[static_cast<std::size_t>(Section::Header)]).part(Part::Letters);
        constexpr std::size_t kMenuNameEnd =
            offsetof(runtime::PanelProperties, menuName) + sizeof(runtime::Name);
        // The header may have been cut short, so the menu name is loaded only when its last byte
        // is there; a shorter header counts as naming no menu.
        if (letters.size() >= kMenuNameEnd &&
            common::Load<runtime::Name>(letters, offsetof(runtime::PanelProperties, menuName)) == menu)
            return true;
    }
    return false;
}

std::optional<common::ByteBuffer> StoredDefinition(const runtime::Name& name) {
    if (!runtime::FindMember(name)) return std::nullopt;
    return runtime::LoadMember(name);
}

}  // namespace editor
