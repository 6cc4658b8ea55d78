// Templates of the code generator, run on a panel whose items and records are as the input makes them:
// what the template asks of a record may lie anywhere in it or beyond it.
#include <cassert>

#include "fuzz/support/fuzz_input.h"
#include "generator/template/template_run.h"

namespace {

using namespace generator;

constexpr std::size_t kMostItems = 12;
constexpr std::size_t kRecordKinds = 6;

/// A panel that answers with what the input gave it.
class FuzzModel : public PanelModel {
public:
    // The bytes are consumed in a fixed order: facts, items, records, texts, repeat group, flags.
    // A short input still gives a complete model, since missing bytes read as zero.
    explicit FuzzModel(fuzz::FuzzInput& input) {
        facts_.name = std::string(input.takeText());
        // Reading through 16 signed bits gives -32768 to 32767, so negative sizes and counts occur
        // too.
        for (int* number :
             {&facts_.programLength, &facts_.programCount, &facts_.cellWidth, &facts_.cellHeight,
              &facts_.widthDivision, &facts_.heightDivision, &facts_.gridCellWidth, &facts_.gridCellHeight})
            *number = input.take<std::int16_t>();
        // The bound is one more than the maximum, so there are 0 to 12 items.
        for (std::size_t count = input.takeBelow(kMostItems + 1); count > 0; --count) {
            LoopItem item{.kind = static_cast<LoopItem::Kind>(input.takeBelow(3))};
            // The records hold these in 16 bits.
            for (int* number : {&item.handle, &item.occurrence, &item.programOffset, &item.programLength,
                                &item.programNumber, &item.repeatId, &item.row, &item.column, &item.width,
                                &item.height, &item.heightWhenUnsized, &item.fixedHeight})
                *number = input.take<std::int16_t>();
            items_.push_back(item);
        }
        // Each record has 0 to 255 bytes with no structure imposed, so it may be empty or end in
        // the middle of a part.
        for (RecordBytes& record : records_) {
            const common::ConstBytes bytes = input.takeCounted();
            record.assign(bytes.begin(), bytes.end());
        }
        texts_ = std::string(input.takeText());
        for (int* number : {&repeat_.occurrences, &repeat_.rowLength, &repeat_.memberCount})
            *number = input.take<std::int16_t>();
        hasRepeat_ = input.takeBool();
        hasToolbar_ = input.takeBool();
    }

    void layOut() override {}
    PanelFacts panel() const override { return facts_; }
    // Every loop kind gets the same list in the same order, and the items may be of a kind that
    // the loop would not normally visit.
    std::vector<LoopItem> items(LoopKind) override { return items_; }
    // The handle alone decides the later answers about the current item. Handle 7 gives a numeric
    // field with id, maximum length and color number 7; handle 8 gives one that is not numeric.
    void select(const LoopItem& item) override { current_ = item.handle; }
    RecordBytes record(RecordKind kind, bool) override {
        // The modulo keeps the index inside the array for any kind.
        return records_[static_cast<std::size_t>(kind) % kRecordKinds];
    }
    std::string fieldDataName() override { return texts_; }
    // Half of the field's name, so that the two usually differ: "ABCDE" gives "AB".
    std::string groupDataName() override { return texts_.substr(0, texts_.size() / 2); }
    std::string programPicture() override { return texts_; }
    std::string shownValue() override { return texts_; }
    bool isNumericField() override { return (current_ & 1) != 0; }
    int fieldId() override { return current_; }
    int maximumLength() override { return current_; }
    std::optional<RepeatFacts> repeatGroup() override {
        return hasRepeat_ ? std::optional(repeat_) : std::nullopt;
    }
    int colorNumber(ColorOwner) override { return current_; }
    std::optional<int> paletteIndex(int colorNumber, bool background) override {
        // Odd color numbers have a palette index and even ones have none: 7 gives 7 as foreground
        // and 8 as background.
        return (colorNumber & 1) != 0 ? std::optional(colorNumber + (background ? 1 : 0)) : std::nullopt;
    }
    bool enterToolbar() override { return hasToolbar_; }
    void leaveToolbar() override {}

private:
    PanelFacts facts_;
    std::vector<LoopItem> items_;
    std::array<RecordBytes, kRecordKinds> records_;
    std::string texts_;
    RepeatFacts repeat_;
    bool hasRepeat_ = false;
    bool hasToolbar_ = false;
    // Stays 0 until the first select, so macros outside a loop see field id 0.
    int current_ = 0;
};

/// Keeps the template and the block files; what goes to targets is counted and dropped, since a template
/// may write without end.
class FuzzStorage : public MemoryStorage {
public:
    // Block files must really be kept, because the template may read them back; any other name
    // gets a sink that accepts every write.
    std::unique_ptr<ByteOutput> create(const std::string& name) override {
        if (name.starts_with(kBlockFilePrefix)) return MemoryStorage::create(name);
        return std::make_unique<Sink>();
    }

private:
    static constexpr std::string_view kBlockFilePrefix = "PLDgen.";

    class Sink : public ByteOutput {
    public:
        bool write(std::string_view) override { return true; }
    };
};

class QuietHost : public Host {
public:
    // One answer serves all questions of a run.
    explicit QuietHost(bool answer) : answer_(answer) {}
    void tell(std::string_view, std::string_view) override {}
    bool ask(std::string_view, std::string_view) override { return answer_; }
    void showProgress(std::string_view, int) override {}

private:
    bool answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    // The model, the host and the settings take their bytes first, and the template is whatever
    // remains. Moving one of these lines changes the meaning of every saved input.
    FuzzModel model(input);
    QuietHost host(input.takeBool());
    RuntimeSettings settings{.decimalComma = input.takeBool(), .separateSign = input.takeBool()};
    settings.panelFileName = std::string(input.takeText());
    GeneratorMemory memory;
    FuzzStorage storage;
    const common::ConstBytes text = input.rest();
    storage.files["t.cbx"] = std::string(common::AsText(text));
    const int result = RunTemplate("t.cbx", memory, storage, model, host, settings);
    // The template was stored just above and can be opened, so no template text may make the run
    // fail.
    assert(result == 0);
    // Every block file's number is given back.
    assert(memory.blockNumber == 0);
    // A variable holds at most 80 characters, however long the text assigned to it.
    for (const std::string& variable : memory.variables) assert(variable.size() <= 80);
    return 0;
}
