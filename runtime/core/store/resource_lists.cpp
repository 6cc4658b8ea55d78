/*
 * Keeps the font and colour lists one behind the other in a single pool object, each behind a head
 * with its kind and length. Lookups load a list from the font file on first use and then work on a
 * region over its records, which keeps the head's length up to date. Saving writes the records
 * back as a member of that file. A small history for each list, set by loading and deleting,
 * decides whether a save may replace what is stored.
 */
#include "runtime/core/store/resource_lists.h"

#include "runtime/core/base/options.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/store/member_check.h"
#include "runtime/core/store/panel_files.h"

namespace runtime {
namespace {

#pragma pack(push, 1)
/// Precedes each list's records. The member in the font file is the list without its kind.
struct ListHead {
    // The length leaves this word out: 20 bytes of records have a length of 22 and take up 24
    // bytes with the kind.
    ResourceKind kind;
    std::uint16_t length;  // Of itself and the records.
};
#pragma pack(pop)

/// What decides whether a loaded list may replace the stored one.
struct ListHistory {
    /// The font file was there but would not open, so the list lacks whatever that holds.
    bool missedFile = false;
    // Tells a list that the program emptied on purpose from one that never had records.
    bool emptiedByDeletion = false;
};

struct ResourceLists {
    ListHistory fonts;
    ListHistory colors;
} state;

ListHistory& HistoryOf(ResourceKind kind) {
    return kind == ResourceKind::Fonts ? state.fonts : state.colors;
}

Name MemberNameOf(ResourceKind kind) {
    return kind == ResourceKind::Fonts ? "fontsrec" : "colorrec";
}

RecordShape StandardShapeOf(ResourceKind kind) {
    return kind == ResourceKind::Fonts ? kFontShape : kColorShape;
}

std::string FontFileName() {
    return "fonts." + GetRuntimePrefix();
}

/// Where the list's head lies in the `ResourceListRecord`, if it is loaded.
std::optional<std::size_t> FindListHead(ResourceKind kind) {
    const common::Bytes lists = ResourceListRecord().bytes();
    for (std::size_t offset = kListHeadSize; offset < lists.size();) {
        const auto head = common::Load<ListHead>(lists, offset);
        if (head.kind == kind) return offset;
        // Steps over the kind and then the length, which counts itself: a head at offset 10 with
        // length 22 puts the next one at 34.
        offset += sizeof head.kind + head.length;
    }
    return std::nullopt;
}

/// Holds nothing, and takes nothing, when the list is not loaded.
Region LoadedList(ResourceKind kind) {
    const std::optional<std::size_t> offset = FindListHead(kind);
    if (!offset) return {};
    const PoolObject lists = ResourceListRecord();
    const auto head = common::Load<ListHead>(lists.bytes(), *offset);
    // The region covers the records alone, and is told where the length word lies so that edits
    // keep it right. A length of 22 leaves 20 bytes of records.
    return {lists,
            *offset + sizeof head,
            head.length - sizeof head.length,
            {*offset + offsetof(ListHead, length)}};
}

/// None when the member is missing or damaged.
common::ByteBuffer ReadStoredRecords(PanelFile& file, ResourceKind kind) {
    std::optional<common::ByteBuffer> member = file.read(MemberNameOf(kind));
    // A member begins with its own total size, so a truncated or padded one is rejected here.
    if (!member || common::Load<std::uint16_t>(*member) != member->size()) return {};

    const common::Bytes records = common::Slice(common::Bytes(*member), kWordSize);
    // The chain is checked before it is walked below, since each record's place depends on the one
    // before it.
    if (!IsSoundChain(records, StandardShapeOf(kind))) return {};
    if (kind == ResourceKind::Fonts) {
        for (const std::size_t offset : RecordOffsets(records)) {
            // A system handle read from a file means nothing to this process, so each font starts
            // without one.
            common::Overlay<FontMetrics>(RecordAt(records, offset).part(Part::Numbers)).systemHandle = 0;
        }
    }
    return {records.begin(), records.end()};
}

void LoadList(ResourceKind kind) {
    const BorrowedPanelFile file(FontFileName(), {});
    const common::ByteBuffer records =
        file.get() ? ReadStoredRecords(*file.get(), kind) : common::ByteBuffer();
    // This replaces the whole history, so an earlier emptying by deletion is forgotten as well. A
    // file that does not exist is not a missed one.
    HistoryOf(kind) = {.missedFile = !file.get() && FileFindOnPath(FontFileName())};

    const PoolObject lists = ResourceListRecord();
    const std::size_t offset = lists.bytes().size();
    // Without room no head is stored. The list then counts as not loaded, and the next lookup
    // tries again.
    if (!GrowObject(lists, offset, sizeof(ListHead) + records.size())) return;

    // The head is stored even when there are no records, which marks the list as loaded and saves
    // reading the file on each lookup. It must precede the copy, because LoadedList finds the
    // region through it.
    common::Store(lists.bytes(), offset,
                  ListHead{kind, static_cast<std::uint16_t>(kWordSize + records.size())});
    common::CopyClipped(LoadedList(kind).bytes(), records);
}

// Can still answer an empty region that belongs to no object, when there was no room to load the
// list.
Region FindResourceList(ResourceKind kind) {
    if (!FindListHead(kind)) LoadList(kind);
    return LoadedList(kind);
}

std::optional<std::size_t> OffsetOf(const Region& list, int id) {
    for (const std::size_t offset : list.recordOffsets()) {
        if (ResourceId(list.recordAt(offset)) == id) return offset;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Record> LoadedResourcesOf(ResourceKind kind) {
    const Region list = LoadedList(kind);
    std::vector<Record> records;
    for (const std::size_t offset : list.recordOffsets()) records.push_back(list.recordAt(offset));
    return records;
}

std::vector<Record> ResourcesOf(ResourceKind kind) {
    // Loading comes first because it can move records. The records collected afterwards point into
    // the pool object and should not be held across another load or a change to the lists.
    FindResourceList(kind);
    return LoadedResourcesOf(kind);
}

std::int16_t ResourceId(Record record) {
    return common::Load<std::int16_t>(record.part(Part::Numbers));
}

Record FindResource(ResourceKind kind, int id) {
    const Region list = FindResourceList(kind);
    const std::optional<std::size_t> offset = OffsetOf(list, id);
    return offset ? list.recordAt(*offset) : Record();
}

std::optional<std::int16_t> FreeResourceId(ResourceKind kind, int first, int last) {
    // Indexed directly by id, so the range must not start below zero. With 3, 4 and 6 taken in the
    // range 3 to 6, the search starts at index 3 and answers 5. A full range gives nothing.
    std::vector<bool> taken(last + 1);
    for (const Record record : ResourcesOf(kind)) {
        const int id = ResourceId(record);
        if (id >= first && id <= last) taken[id] = true;
    }
    const auto free = std::find(taken.begin() + first, taken.end(), false);
    return free != taken.end() ? std::optional<std::int16_t>(free - taken.begin()) : std::nullopt;
}

Result StoreResource(ResourceKind kind, Record block) {
    Region list = FindResourceList(kind);
    // The record gets at least the standard shape, even if the program's block is smaller.
    const RecordShape shape = ShapeToHold(block.shape(), StandardShapeOf(kind));
    const std::optional<std::size_t> existing = OffsetOf(list, ResourceId(block));
    // A new id goes to the end, which keeps the records in the order in which they were added.
    const std::size_t offset = existing.value_or(list.bytes().size());
    if (!(existing ? list.growRecord(offset, shape) : list.insertRecord(offset, shape)))
        return Result::NoMemory;

    const Record stored = list.recordAt(offset);
    stored.copyPartFrom(block, Part::Numbers);
    for (const Part part : {Part::Letters, Part::Variable}) {
        // Clearing first keeps the tail of a longer earlier text from remaining behind a shorter
        // new one.
        std::ranges::fill(stored.part(part), 0);
        stored.copyPartFrom(block, part);
    }
    return Result::Ok;
}

Result FetchResource(ResourceKind kind, Record block) {
    // The id is read from the block itself, so the program must set it before the call.
    const Record stored = FindResource(kind, ResourceId(block));
    if (!stored) return Result::Failed;
    for (const Part part : {Part::Numbers, Part::Letters, Part::Variable}) block.copyPartFrom(stored, part);
    return Result::Ok;
}

Result DeleteResource(ResourceKind kind, int id) {
    Region list = FindResourceList(kind);
    const std::optional<std::size_t> offset = OffsetOf(list, id);
    if (!offset) return Result::Failed;
    list.eraseRecord(*offset);
    // Set anew by each successful deletion, and true only when the last record has gone.
    HistoryOf(kind).emptiedByDeletion = list.bytes().empty();
    return Result::Ok;
}

Result SaveResourceTable(ResourceKind kind) {
    // The list is fetched before the history is consulted, because loading it writes that history.
    const common::Bytes records = FindResourceList(kind).bytes();
    ListHistory& history = HistoryOf(kind);
    if (records.empty()) {
        // An empty list that no deletion emptied has nothing to say about the file, so the stored
        // list is left alone and the call succeeds.
        if (!history.emptiedByDeletion) return Result::Ok;
        if (!FileOpen(FontFileName(), {.shared = true})) return Result::Ok;
    }
    // Room for the length word, filled in once the size is known: 20 bytes of records give a
    // member of 22. ReadStoredRecords compares this number with the member's size.
    common::ByteBuffer member(kWordSize);
    common::Append(member, records);
    common::Store<std::uint16_t>(member, 0, member.size());

    const BorrowedPanelFile file(FontFileName(), {.writable = true});
    if (!file.get()) return Result::Failed;
    const bool isStored = file.get()->has(MemberNameOf(kind));
    // The list in memory lacks what the stored one holds, so writing it would lose those records.
    // If the file has no such member, nothing can be lost and the mark is cleared.
    if (isStored && history.missedFile) return Result::Failed;
    history.missedFile = false;
    if (records.empty() && !isStored) return Result::Ok;
    return file.get()->write(MemberNameOf(kind), member) ? Result::Ok : Result::Failed;
}

void ClearResourceList(ResourceKind kind) {
    if (const std::optional<std::size_t> offset = FindListHead(kind)) {
        // The region leaves out the head, so its size is added to remove the list entirely. The
        // other list moves up if it lay behind, and the history stays until the next load.
        ShrinkObject(ResourceListRecord(), *offset, sizeof(ListHead) + LoadedList(kind).bytes().size());
    }
}

}  // namespace runtime
