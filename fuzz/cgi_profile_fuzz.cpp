// The profile that a CGI request brings, and the variables that are sought in it.
#include <cassert>

#include "fuzz/support/fuzz_input.h"
#include "remotecall/base/sections.h"
#include "remotecall/server/cgi_text.h"

namespace {

/// Whether `part` lies inside `whole`, as an answer that is a view of it must.
bool IsInside(std::string_view part, std::string_view whole) {
    return part.empty() ||
           (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string_view name = input.takeText();
    const std::string_view profile = common::AsText(input.rest());

    assert(IsInside(remotecall::FindCgiValue(profile, name), profile));
    assert(IsInside(remotecall::CgiOutputText(profile), profile));
    for (const std::string_view line : remotecall::SectionLines(profile, name)) {
        assert(IsInside(line, profile));
        const remotecall::ListEntry entry = remotecall::SplitEntry(line);
        assert(IsInside(entry.key, line) && IsInside(entry.value, line));
        (void)remotecall::IsIgnoredKey(entry.key);
    }
    return 0;
}
