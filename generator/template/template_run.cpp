/*
 * Drives a template through its lines: plain characters are gathered in output_, and expand()
 * sends each macro to the record, modifier, loop, block or value code. input_ names the reader in
 * use, so a nested block reads on from wherever its opening line came from. Conditions and toolbar
 * blocks consume that reader directly, whereas repeat blocks and loops first copy their lines to a
 * numbered block file and read it once per pass or item. Such a detour has to put input_ back and
 * drop its file. Failures set stopped_, which callers test on their way out.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "common/padded_text.h"
#include "generator/template/run.h"

namespace generator {
namespace {

/// A block that holds such a line leaves out the fields that share a place in the program's area.
constexpr std::string_view kGapLineStart = "$023";
/// What the first item of a loop writes for `macro::kFirstItemOnly`.
constexpr std::string_view kFirstItemMark = "    ";

}  // namespace

int Run::run(const std::string& templateName) {
    templateName_ = templateName;
    std::unique_ptr<ByteInput> file = storage_.openForReading(templateName);
    if (!file) {
        host_.tell(message::kNoTemplate, templateName);
        return -1;
    }
    model_.layOut();
    LineReader reader(std::move(file));
    // Nested blocks read through this pointer, so the local reader has to live until
    // processLines() returns.
    input_ = &reader;
    // A leave macro outside any repeat block must not silence later runs.
    leave_ = false;
    (void)processLines(1);
    closeTarget();
    return 0;
}

// Only tells the user and raises a flag. enterBlock() then refuses new levels and
// processEachLine() reads no further line, so the open blocks unwind through their normal cleanup.
void Run::stop(std::string_view text, std::string_view title) {
    host_.tell(text, title);
    stopped_ = true;
}

bool Run::enterBlock() {
    if (stopped_) return false;
    // A refusal leaves nesting_ as it was, so callers return without leaveBlock(); after a true
    // answer they have to call it.
    if (nesting_ == kMostNesting) {
        stop(message::kTooDeep, templateName_);
        return false;
    }
    ++nesting_;
    return true;
}

int Run::processLines(int mode) {
    if (!enterBlock()) return kFailed;
    const int result = processEachLine(mode);
    leaveBlock();
    return result;
}

// Mode 1 writes lines, 0 stays silent to the end of the block, and 2 is silent until an else
// macro. A true condition goes from 1 to 0 at its else and a false one from 2 to 1, while a block
// inside silent text stays at 0 in both parts.
int Run::processEachLine(int mode) {
    while (std::optional<std::string> read = stopped_ ? std::nullopt : input_->next()) {
        const std::string_view line = *read;
        // Settled before the line is scanned, so an else or leave macro on it counts from the next
        // line on.
        const bool output = mode != 2 && !leave_ && mode != 0;
        output_.clear();
        bool dropped = false;
        for (std::size_t position = 0; position < line.size() && !dropped;) {
            if (line[position] != '$') {
                (void)write(line.substr(position++, 1));
                continue;
            }
            switch (MacroNumberAt(line, position)) {
                case macro::kElse:
                    mode = mode == 2 ? 1 : 0;
                    dropped = true;
                    continue;
                // Ends this level only. Text gathered before the macro on the same line is not
                // written.
                case macro::kEndOfBlock:
                case macro::kEndOfRepeat:
                case macro::kEndOfToolbar: return 0;
                case macro::kLeave:
                    if (output) {
                        leave_ = true;
                        dropped = true;
                        continue;
                    }
                    break;
                default: break;
            }
            // Macros are expanded on silent lines too: a nested block has to consume its own
            // lines, or its end macro would end this block instead.
            const int written = expand(line, position, output);
            // A failure among a macro's arguments ends the run as well.
            if (written < 0 || stopped_) return kFailed;
            if (written == kDropLine) dropped = true;
        }
        if (output && !dropped) writeOutputLine();
    }
    return 0;
}

int Run::write(std::string_view text) {
    // Text beyond kLongestOutput is cut off, yet the full size is returned, so a macro on a full
    // line is not taken for one that wrote nothing.
    const std::size_t room = kLongestOutput - std::min(kLongestOutput, output_.size());
    output_.append(text.substr(0, room));
    return static_cast<int>(text.size());
}

void Run::writeOutputLine() {
    // Without an open target the line is discarded and not counted.
    if (!target_) return;
    (void)target_->write(output_);
    ++lineCount_;
}

std::optional<std::string> Run::expandAside(std::string_view line, std::size_t& position, bool output) {
    // A macro among the arguments of another is expanded by a call of its own.
    if (!enterBlock()) return std::nullopt;
    // The line built so far is set aside and the macro writes into an empty buffer, so its text
    // can be told apart. The second exchange takes that text and puts the line back; both have to
    // enclose expand().
    std::string kept = std::exchange(output_, {});
    const int written = expand(line, position, output);
    std::string text = std::exchange(output_, std::move(kept));
    leaveBlock();
    // Failure and a macro without text look alike to the caller; stopped_ tells them apart.
    if (written <= 0) return std::nullopt;
    return text;
}

int Run::expand(std::string_view line, std::size_t& position, bool output) {
    const std::size_t start = position;
    const int number = MacroNumberAt(line, start);
    // A macro cut short by the end of the piece must not carry the position past it, since the
    // scan loops and substr() count on a position within the line.
    position = std::min(line.size(), start + kMacroLength);

    if (const std::optional<RecordKind> kind = RecordOf(number)) return recordAccess(*kind, line, position);
    if (IsModifier(number)) return modifier(number, line, position);
    if (const std::optional<LoopKind> kind = LoopOf(number)) return loop(*kind, output);
    switch (number) {
        case macro::kOpenTarget:
        case macro::kOpenNewTarget: return openTarget(number, line, position, output);
        case macro::kCondition: return condition(line, position, output);
        case macro::kAssignVariable: return assignVariable(line, position, output);
        case macro::kRepeatBlock: return repeatBlock(output);
        case macro::kToolbarBlock: return toolbarBlock(output);
        default: break;
    }
    // A negative answer means either no value macro or a layout grid that could not be built. In
    // the second case the macro's own characters are written, and callers notice the failure by
    // stopped_ rather than by the count.
    const int written = valueMacro(number, output);
    if (written >= 0) return written;
    // Not a macro: the four characters stand for themselves.
    return write(line.substr(start, position - start));
}

int Run::openTarget(int number, std::string_view line, std::size_t& position, bool output) {
    if (!output) return kDropLine;
    // The old target is closed before the new name is read, so after a refused name the following
    // lines go nowhere until another target is opened.
    closeTarget();
    std::string name;
    bool redirects = false;
    // The name runs up to the first control character, such as the line feed. The unsigned cast
    // keeps bytes of 128 and more in the name, where a signed char would end it.
    while (position < line.size() && static_cast<unsigned char>(line[position]) >= ' ') {
        if (line[position] != '$') {
            name += line[position++];
            continue;
        }
        const bool isPanelFileName = MacroNumberAt(line, position) == macro::kPanelFileName;
        const std::optional<std::string> text = expandAside(line, position, false);
        if (!text) break;
        // Only the template itself may name directories: not what a panel's texts bring.
        if (!isPanelFileName && text->find_first_of("\\/:") != std::string::npos) redirects = true;
        name += *text;
    }
    if (stopped_) return kFailed;
    name = std::string(common::Trimmed(name));

    const bool allowed = !redirects && name.size() <= kLongestTargetName && !name.empty();
    // A name that is refused is not asked about.
    if (allowed && number == macro::kOpenNewTarget && storage_.exists(name, false) &&
        !host_.ask(message::kOverwrite, name))
        return kDropLine;
    if (allowed) target_ = storage_.create(name);
    if (!target_) {
        host_.tell(message::kNoTarget, name);
        return kDropLine;
    }
    // Progress shows the end of the part behind the last backslash: with 12 characters shown,
    // "OUT\LONGPROGRAM.CBL" appears as "GPROGRAM.CBL".
    const std::size_t slash = name.find_last_of('\\');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    targetShown_ = last.substr(last.size() - std::min(last.size(), kShownTargetName));
    lineCount_ = 0;
    host_.showProgress(targetShown_, lineCount_);
    return kDropLine;
}

std::string Run::blockName() const {
    // Pads with zeros: for block 7, 1000 + 7 gives "1007", and without its first digit "007". The
    // name follows memory_.blockNumber, so changing that number changes which file is meant.
    const std::string digits = std::to_string(1000 + memory_.blockNumber).substr(1);
    return settings_.prefix.substr(0, 3) + "gen." + digits;
}

/// Answers the number that the block file name had before, or -1.
int Run::copyBlock(int endMacro) {
    const int previous = memory_.blockNumber;
    // The search goes up from the block in use, so a block copied while an outer one is being read
    // gets a file of its own. Names found on the search path are passed over too.
    int number = previous + 1;
    for (;; ++number) {
        memory_.blockNumber = number;
        if (number > kMostBlockNumber || !storage_.exists(blockName(), true)) break;
    }
    std::unique_ptr<ByteOutput> file = number > kMostBlockNumber ? nullptr : storage_.create(blockName());
    if (!file) {
        // The message needs the name that failed, so it is built before the number is put back.
        stop(message::kNoBlockFile, blockName());
        memory_.blockNumber = previous;
        return -1;
    }
    int depth = 0;
    for (;;) {
        const std::optional<std::string> line = input_->next();
        if (!line) {
            // Closes the writer before the file under it is removed.
            file.reset();
            dropBlock(previous);
            stop(message::kUnendedBlock, templateName_);
            return -1;
        }
        (void)file->write(*line);
        if (line->starts_with(kGapLineStart)) gapMode_ = true;
        // The line is already in the file when it is tested, so the copy includes its end macro,
        // at which a replay stops.
        const int leading = LeadingMacro(*line);
        // Only repeat blocks are counted. With one inner repeat block, depth goes to 1 at its
        // start and back to 0 at its end, and the next end macro closes the copy. For a loop, the
        // first end line closes it.
        if (endMacro == macro::kEndOfRepeat && leading == macro::kRepeatBlock) {
            ++depth;
        } else if (leading == endMacro) {
            if (depth == 0) break;
            --depth;
        }
    }
    return previous;
}

std::unique_ptr<ByteInput> Run::openBlockFile() {
    std::unique_ptr<ByteInput> file = storage_.openForReading(blockName());
    if (!file) stop(message::kNoBlockFile, blockName());
    return file;
}

void Run::dropBlock(int previous) {
    // The file goes first, because blockName() still needs its number.
    storage_.remove(blockName());
    memory_.blockNumber = previous;
}

int Run::repeatBlock(bool output) {
    // Copied even when nothing is to be written, since the block's lines have to be consumed
    // either way.
    const int previous = copyBlock(macro::kEndOfRepeat);
    if (previous < 0) return kFailed;
    LineReader* const outer = input_;
    int result = kDropLine;
    // Each pass reads the file afresh from its start. With output on, the passes end at a leave
    // macro, at a failure or at the bound of kMostRepeatPasses.
    for (int pass = 0; output && !leave_; ++pass) {
        if (pass == kMostRepeatPasses) {
            stop(message::kEndlessBlock, templateName_);
            result = kFailed;
            break;
        }
        std::unique_ptr<ByteInput> file = openBlockFile();
        if (!file) {
            result = kFailed;
            break;
        }
        LineReader reader(std::move(file));
        input_ = &reader;
        const int processed = processLines(1);
        // The reader belongs to this pass, so input_ returns to the outer one before it is
        // destroyed.
        input_ = outer;
        if (processed < 0) {
            result = kFailed;
            break;
        }
    }
    input_ = outer;
    // Lines after the block are to be written again.
    leave_ = false;
    dropBlock(previous);
    return result;
}

int Run::toolbarBlock(bool output) {
    // Without a toolbar the block is read in mode 0, which an else macro leaves at 0, so neither
    // part is written. leaveToolbar() is called only after an enterToolbar() that succeeded.
    if (!model_.enterToolbar()) return processLines(0) < 0 ? kFailed : kDropLine;
    const int result = processLines(output ? 1 : 0);
    model_.leaveToolbar();
    return result < 0 ? kFailed : kDropLine;
}

bool Run::buildGrid() {
    if (grid_.build(model_.items(LoopKind::Layout))) return true;
    stop(message::kGridOverflow, templateName_);
    return false;
}

std::vector<LoopItem> Run::loopItems(LoopKind kind) {
    std::vector<LoopItem> items = model_.items(kind);
    if (kind == LoopKind::ProgramOffsets && gapMode_) {
        std::set<int> taken;
        // Keeps the first item at each program offset: offsets 0, 10, 10, 14 become 0, 10, 14, as
        // insert() reports the second 10 as taken.
        std::erase_if(items, [&](const LoopItem& item) { return !taken.insert(item.programOffset).second; });
    }
    return items;
}

bool Run::canLoopOver(LoopKind kind, const std::vector<LoopItem>& items) {
    // Only items of kind Field count towards the limit.
    const auto fieldCount =
        std::ranges::count_if(items, [](const LoopItem& i) { return i.kind == LoopItem::Kind::Field; });
    if (static_cast<std::size_t>(fieldCount) > kLongestItemList) {
        stop(message::kTooManyFields, templateName_);
        return false;
    }
    return kind != LoopKind::Layout || grid_.isBuilt() || buildGrid();
}

void Run::measureGap(LoopKind kind, const LoopItem& item, const LoopItem* before,
                     const std::optional<RepeatFacts>& previousRepeat) {
    // After the last member of a repeat group, its later occurrences lie between the two items.
    const bool leaves =
        before && before->repeatId != 0 && before->repeatId != item.repeatId && previousRepeat;
    // Take a last member at offset 10 with length 5, in a group of 3 occurrences with rows of 8.
    // The two later rows take (3 - 1) * 8 = 16 bytes, so an item at offset 34 has a gap of 34 -
    // (10 + 5 + 16) = 3. Numbers work alike: behind number 4 with 2 members per row, 2 * 2 = 4
    // numbers are passed over, and number 9 follows with a gap of 0.
    const int carryOffset = leaves ? (previousRepeat->occurrences - 1) * previousRepeat->rowLength : 0;
    const int carryNumber = leaves ? (previousRepeat->occurrences - 1) * previousRepeat->memberCount : 0;
    if (kind == LoopKind::ProgramOffsets) {
        gap_ = before ? item.programOffset - (before->programOffset + before->programLength + carryOffset)
                      : item.programOffset;
    } else if (kind == LoopKind::ProgramNumbers) {
        gap_ =
            before ? item.programNumber - (before->programNumber + 1 + carryNumber) : item.programNumber - 1;
    } else {
        gap_ = 0;
    }
}

int Run::loop(LoopKind kind, bool output) {
    const int previous = copyBlock(macro::kEndOfLoop);
    if (previous < 0) return kFailed;
    const bool isFieldLoop = kind != LoopKind::Statics && kind != LoopKind::Groups;
    const unsigned flag = kind == LoopKind::Statics  ? kStaticsLoop
                          : kind == LoopKind::Groups ? kGroupsLoop
                                                     : kFieldLoop;

    const std::vector<LoopItem> items = loopItems(kind);
    // A failed check keeps the item loop from starting but still lets the cleanup below run, which
    // takes back the loop flag and the block file.
    int result = canLoopOver(kind, items) ? kDropLine : kFailed;
    loops_ |= flag;
    grid_.clearCells();
    std::optional<RepeatFacts> previousRepeat;
    const PanelFacts panel = model_.panel();
    for (std::size_t index = 0; index < items.size() && result == kDropLine; ++index) {
        const LoopItem& item = items[index];
        const LoopItem* const before = index > 0 ? &items[index - 1] : nullptr;
        staticItem_ = kind == LoopKind::Statics || item.kind == LoopItem::Kind::Static;
        model_.select(item);

        if (isFieldLoop && !staticItem_) {
            // previousRepeat has to describe the field before this one while the gap is measured,
            // so it is replaced only afterwards, from the item just selected.
            measureGap(kind, item, before, previousRepeat);
            previousRepeat = model_.repeatGroup();
        }
        if (kind == LoopKind::Layout) {
            const LoopItem* const next = index + 1 < items.size() ? &items[index + 1] : nullptr;
            if (!grid_.place(item, next, panel.gridCellHeight, cell_)) {
                stop(message::kGridOverflow, templateName_);
                result = kFailed;
                break;
            }
        }
        item_ = &item;
        previousItem_ = before;
        if (replayBody(output, index == 0, isFieldLoop) < 0) result = kFailed;
    }
    staticItem_ = false;
    // Both point into the local items, which end with this call.
    item_ = previousItem_ = nullptr;
    loops_ &= ~flag;
    dropBlock(previous);
    return result;
}

// Sets the state that replayEachLine() consults before the next line. Take a group with members A
// and B, followed by a plain field C. The first part is written for A (First) and silent for B
// (Same) and C (Skip). At the else macro A and B turn to Skip and C to None, so that part is
// written for C alone.
Run::LoopMacro Run::steerFieldLoop(int number, bool isRepeatMember) {
    switch (number) {
        case macro::kRepeatFirst:
            if (!isRepeatMember)
                repeatState_ = RepeatState::Skip;
            else if (previousItem_ && previousItem_->repeatId == item_->repeatId)
                repeatState_ = RepeatState::Same;
            else
                repeatState_ = RepeatState::First;
            return LoopMacro::DropsLine;
        case macro::kRepeatElse:
            repeatState_ = repeatState_ == RepeatState::Skip   ? RepeatState::None
                           : repeatState_ == RepeatState::None ? RepeatState::None
                                                               : RepeatState::Skip;
            return LoopMacro::DropsLine;
        case macro::kRepeatOccurrence:
            if (isRepeatMember)
                repeatState_ =
                    item_->occurrence < 2 ? RepeatState::FirstOccurrence : RepeatState::LaterOccurrence;
            return LoopMacro::DropsLine;
        case macro::kRepeatNothing: return LoopMacro::DropsLine;
        case macro::kRepeatEnd: repeatState_ = RepeatState::None; return LoopMacro::DropsLine;
        case macro::kIfGap:
            gapState_ = gap_ != 0 ? GapState::Gap : GapState::NoGap;
            return LoopMacro::DropsLine;
        case macro::kGapEnd: gapState_ = GapState::None; return LoopMacro::DropsLine;
        case macro::kOccurrences:
            return repeatState_ == RepeatState::Skip ? LoopMacro::Skipped : LoopMacro::Other;
        default: return LoopMacro::Other;
    }
}

Run::BodyLine Run::replayLine(std::string_view line, bool output, const BodyPlace& place) {
    for (std::size_t position = 0; position < line.size();) {
        if (line[position] != '$') {
            (void)write(line.substr(position++, 1));
            continue;
        }
        const int number = MacroNumberAt(line, position);
        // As in processEachLine(), what stands before the end macro on its line is not written.
        if (number == macro::kEndOfLoop) return BodyLine::EndOfLoop;
        if (number == macro::kFirstItemOnly) {
            if (!place.isFirstItem) return BodyLine::Dropped;
            position += kMacroLength;
            (void)write(kFirstItemMark);
            continue;
        }
        const LoopMacro steering =
            place.isFieldLoop ? steerFieldLoop(number, place.isRepeatMember) : LoopMacro::Other;
        if (steering == LoopMacro::DropsLine) return BodyLine::Dropped;
        if (steering == LoopMacro::Skipped) {
            position += kMacroLength;
            continue;
        }
        const int written = expand(line, position, output);
        if (written < 0 || stopped_) return BodyLine::Failed;
        if (written == kDropLine) return BodyLine::Dropped;
    }
    return BodyLine::Kept;
}

int Run::replayBody(bool loopOutput, bool isFirstItem, bool isFieldLoop) {
    if (!enterBlock()) return kFailed;
    const int result = replayEachLine(loopOutput, isFirstItem, isFieldLoop);
    leaveBlock();
    return result;
}

int Run::replayEachLine(bool loopOutput, bool isFirstItem, bool isFieldLoop) {
    std::unique_ptr<ByteInput> file = openBlockFile();
    if (!file) return kFailed;
    LineReader reader(std::move(file));
    LineReader* const outer = input_;
    input_ = &reader;
    // Both states start afresh for each item, so a part left open in the body does not silence the
    // next item's first lines.
    repeatState_ = RepeatState::None;
    gapState_ = GapState::None;
    // The reader is local to this call, so each way out has to give input_ back to the outer one.
    const auto result = [&](int answer) {
        input_ = outer;
        return answer;
    };

    const BodyPlace place{
        .isFirstItem = isFirstItem,
        .isFieldLoop = isFieldLoop,
        .isRepeatMember = item_->kind == LoopItem::Kind::Field && item_->repeatId != 0,
    };
    while (std::optional<std::string> read = input_->next()) {
        // Silenced lines are still replayed, or the macro that ends the silence would not be seen.
        const bool silenced = repeatState_ == RepeatState::Skip || repeatState_ == RepeatState::Same ||
                              repeatState_ == RepeatState::LaterOccurrence || gapState_ == GapState::NoGap;
        const bool output = loopOutput && !silenced;
        output_.clear();
        switch (replayLine(*read, output, place)) {
            case BodyLine::EndOfLoop: return result(0);
            case BodyLine::Failed: return result(kFailed);
            case BodyLine::Kept:
                if (output) writeOutputLine();
                break;
            case BodyLine::Dropped: break;
        }
    }
    return result(0);
}

int RunTemplate(const std::string& templateName, GeneratorMemory& memory, Storage& storage, PanelModel& model,
                Host& host, const RuntimeSettings& settings) {
    // The Run and its state last for this call; what later runs need lives on in the caller's
    // memory.
    Run run(memory, storage, model, host, settings);
    return run.run(templateName);
}

}  // namespace generator
