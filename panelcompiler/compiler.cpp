/*
 * Compiles sources in two phases, so that mistakes in them are found before the runtime is called.
 * First all blocks are parsed and turned into a flat list of runtime calls. If that left no
 * errors, the panel file is created and the calls are run in order. Each call keeps a pointer to
 * its statement, which lets a refusal by the runtime be reported against the source.
 */
#include "panelcompiler/compiler.h"

#include <list>

#include "panelcompiler/calls.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/window.h"

namespace panelcompiler {

using namespace runtime;
using common::BytesOf;

namespace {

/// One in which to define a member, without showing anything.
common::ByteBuffer WorkWindowFor(const Member& member) {
    const WindowState state{
        .width = 1, .height = 1, .cellWidth = member.cellWidth, .cellHeight = member.cellHeight};
    const WindowDefinition definition{.name = "$compile", .show = ShowMode::NoSystemWindow};
    return MakeDefinitionBlock(BytesOf(state), BytesOf(definition), {""});
}

// Collects the calls of all blocks in source order; nothing reaches the runtime until run.
class Program {
public:
    /// The blocks must stay where they are until the program has run.
    void add(Block& block) {
        Statement& statement = block.statement;
        const std::string& keyword = statement.keyword();
        if (keyword == "panel" || keyword == "menu") {
            addMember(statement, keyword == "panel" ? ReadPanel(block) : ReadMenu(block));
        } else if (keyword == "font" || keyword == "color") {
            append(keyword == "font" ? ReadFont(statement) : ReadColor(statement));
        } else {
            return statement.fail("\"" + keyword + "\" is not a panel, menu, font or color");
        }
        statement.reportUnread();
    }

    // The first nonzero answer ends the run, since later calls build on the earlier ones.
    void run(RuntimeEntry* entry) {
        for (Call& call : calls_) {
            const int result = Invoke(entry, call.code, call.block);
            if (result == 0) continue;
            return call.cause->fail("the runtime answered " + std::to_string(result) + " to function code " +
                                    std::to_string(static_cast<int>(call.code)));
        }
    }

    // The entry takes the code by address as a 16-bit number. Its answer is read from the block,
    // not from the entry's own result.
    static int Invoke(RuntimeEntry* entry, FunctionCode code, common::Bytes block) {
        const auto number = static_cast<std::int16_t>(code);
        entry(&number, block.data());
        return common::Load<ShortBlock>(block).returnCode;
    }

private:
    void addMember(const Statement& statement, const Member& member) {
        // Panels and menus share one list of names, so a menu cannot repeat a panel's name either.
        if (std::ranges::count(names_, member.name) > 0) statement.fail("another member has this name");
        names_.push_back(member.name);
        calls_.push_back({&statement, FunctionCode::OpenWindow, WorkWindowFor(member)});
        append(member.calls);
        // Without a block of its own, this call gets the default one, a ShortBlock in size.
        // Closing the work window lets the next member start with an empty one.
        calls_.push_back({&statement, FunctionCode::CloseWindow});
    }

    void append(const std::vector<Call>& calls) { calls_.insert(calls_.end(), calls.begin(), calls.end()); }

    std::vector<Call> calls_;
    std::vector<Name> names_;
};

}  // namespace

Errors CompilePanels(RuntimeEntry* entry, const std::vector<Source>& sources, const std::string& fileName) {
    Errors errors;
    // A list never moves its elements when it grows, which keeps the statement pointers in the
    // calls valid.
    std::list<Block> blocks;
    for (const Source& source : sources)
        std::ranges::move(ParseSource(source, errors), std::back_inserter(blocks));

    Program program;
    // Also done after parse errors, so that one compilation reports the mistakes of both steps.
    for (Block& block : blocks) program.add(block);
    if (!errors.empty()) return errors;

    common::ByteBuffer file = MakeDefinitionBlock({}, common::AsBytes("wn"), {fileName});
    if (Program::Invoke(entry, FunctionCode::CreatePanelFile, file) != 0)
        return {fileName + ": cannot be created"};
    program.run(entry);
    return errors;
}

}  // namespace panelcompiler
