#include "bench/support/measure.h"
#include "tests/support/runtime_client.h"

namespace {

constexpr int kCalls = 20'000'000;

bench::Work Calling(runtime::RuntimeEntry* entry) {
    return [entry] {
        const auto code = static_cast<std::int16_t>(runtime::FunctionCode::NoOperation);
        runtime::ShortBlock block{};
        for (int i = 0; i < kCalls; ++i) entry(&code, &block);
    };
}

}  // namespace

int main() {
    const support::ShippedLibrary library("pld.dll");
    const common::Library empty(::LoadLibraryA("empty_entry.dll"));
    bench::CompareTimes("no-operation / empty export", 3.0,
                        Calling(library.entry<runtime::RuntimeEntry>("pld")),
                        Calling(common::FindEntry<runtime::RuntimeEntry>(empty.get(), "EmptyEntry")));
}
