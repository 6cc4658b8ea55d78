// Seeded random sequences of function codes through each library that holds the runtime. Each must come
// back in time, must not crash, and must write nothing beyond the block that it was given.
//
// A failure prints its seed. To replay seeds, or to try many:
//
//     RANDOM_CALL_SEEDS=17 tools/on-desktop build/tests/random_calls_test.exe --gtest_filter=*Editor*
//     RANDOM_CALL_SEEDS=1000-1999 RANDOM_CALL_COUNT=400 tools/on-desktop build/tests/random_calls_test.exe
//
// RANDOM_CALL_LOG=1 prints every call before it is made.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "panelcompiler/compiler.h"
#include "tests/printer/support/form_printer.h"
#include "tests/random_calls/call_maker.h"
#include "tests/random_calls/call_watch.h"
#include "tests/support/runtime_client.h"

namespace random_calls {
namespace {

using runtime::FunctionCode;

/// The seeds of every run; others are for trying by hand.
constexpr std::uint32_t kFixedSeeds[]{1, 2, 3};
constexpr int kDefaultCallCount = 250;
constexpr auto kCallTimeLimit = std::chrono::seconds(20);

std::vector<std::uint32_t> Seeds() {
    const char* text = std::getenv("RANDOM_CALL_SEEDS");
    if (text == nullptr) return {std::begin(kFixedSeeds), std::end(kFixedSeeds)};
    // "first-last", or seeds separated by commas.
    std::vector<std::uint32_t> seeds;
    unsigned first = 0, last = 0;
    if (std::sscanf(text, "%u-%u", &first, &last) == 2) {
        for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
        return seeds;
    }
    for (char* end = nullptr; *text != '\0'; text = *end == ',' ? end + 1 : end) {
        seeds.push_back(static_cast<std::uint32_t>(std::strtoul(text, &end, 10)));
        if (end == text) break;
    }
    return seeds;
}

int CallCount() {
    const char* const text = std::getenv("RANDOM_CALL_COUNT");
    return text != nullptr ? std::atoi(text) : kDefaultCallCount;
}

std::string Describe(std::uint32_t seed, int index, const Call& call) {
    std::string text = "seed " + std::to_string(seed) + ", call " + std::to_string(index) + ": code " +
                       std::to_string(static_cast<int>(call.code)) + " with a block of " +
                       std::to_string(call.length) + " bytes:";
    char hex[4];
    for (std::size_t offset = 0; offset < std::min<std::size_t>(call.length, 256); ++offset) {
        std::snprintf(hex, sizeof hex, " %02X", call.block[offset]);
        text += hex;
    }
    return text;
}

/// Runs the sequence of each seed through `entry`, each in a session of its own that begins with the
/// panel file of the sequences.
void RunSequences(runtime::RuntimeEntry* entry, const Target& target) {
    const std::string quietPrompts = target.prefix + "DBG=0";
    _putenv(quietPrompts.c_str());
    CallWatch watch(kCallTimeLimit);
    const auto call = [entry](FunctionCode code, void* block) {
        const auto number = static_cast<std::int16_t>(code);
        entry(&number, block);
    };

    const bool logsCalls = std::getenv("RANDOM_CALL_LOG") != nullptr;
    for (const std::uint32_t seed : Seeds()) {
        std::printf("seed %u\n", seed);
        std::fflush(stdout);
        watch.begin("seed " + std::to_string(seed) + ", making the panel file");
        const auto errors =
            panelcompiler::CompilePanels(entry, {{"random", kPanelSource}}, std::string(kPanelFileName));
        ASSERT_TRUE(errors.empty()) << errors.front();
        watch.end();

        CallMaker maker(target, seed);
        for (int index = 0; index < CallCount(); ++index) {
            const Call next = maker.next();
            const std::string what = Describe(seed, index, next);
            if (logsCalls) std::printf("%s\n", what.c_str()), std::fflush(stdout);
            watch.begin(what);
            call(next.code, next.block);
            watch.end();
            if (logsCalls)
                std::printf("  answered %d\n",
                            reinterpret_cast<runtime::ShortBlock*>(next.block)->returnCode);
            ASSERT_TRUE(CallMaker::guardIsWhole(next)) << "Wrote beyond the block in " << what;
        }
        // Before the maker frees the areas that the runtime may still point to.
        runtime::ShortBlock end{};
        watch.begin("seed " + std::to_string(seed) + ", ending the session");
        call(FunctionCode::EndSession, &end);
        watch.end();
    }
}

TEST(RandomCalls, ThroughTheEditorsLibrary) {
    const support::ShippedRuntime library("pld");
    RunSequences(library.entryPoint(), {.prefix = "PLD", .hasDisplay = true, .opensEditor = true});
}

TEST(RandomCalls, ThroughTheFormPrintersOwnRuntime) {
    const support::FormPrinter printer;
    ASSERT_EQ(printer.initialise('b'), 0);
    runtime::ShortBlock block{};
    ASSERT_EQ(printer.call(printer::PrinterCode::EnterRedirectMode, &block), 0);
    RunSequences(printer.entry(), {.prefix = "VMT", .hasDisplay = true, .opensEditor = false});
}

TEST(RandomCalls, ThroughTheLibraryWithoutADisplay) {
    const support::ShippedRuntime library("kv3local");
    RunSequences(library.entryPoint(), {.prefix = "KV3", .hasDisplay = false, .opensEditor = false});
}

}  // namespace
}  // namespace random_calls
