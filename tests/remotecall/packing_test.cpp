#include "remotecall/wire/packing.h"

#include <gtest/gtest.h>

#include <random>

#include "remotecall/wire/arguments.h"
#include "remotecall/wire/line_ends.h"
#include "tests/remotecall/support/raw_peer.h"

namespace remotecall {
namespace {

using common::AsBytes;
using common::AsText;
using namespace support;

constexpr Flags kAllFlags{0x07};

class Recording final : public ByteSource {
public:
    explicit Recording(std::string bytes) : rest(std::move(bytes)) {}

    bool receive(common::Bytes bytes) override {
        const std::size_t count = common::CopyClipped(bytes, AsBytes(rest));
        rest.erase(0, count);
        return count == bytes.size();
    }

    std::string rest;
};

std::string Packed(const std::string& value, const std::string& base, Side sender = Side::Client,
                   Flags flags = kAllFlags) {
    Frame frame;
    AddArgument(frame, AsBytes(value), flags, AsBytes(base), sender);
    return std::string(AsText(frame.bytes().subspan(1, frame.bytes().size() - 2)));
}

std::string With(std::string text, std::size_t offset, const std::string& bytes) {
    return text.replace(offset, bytes.size(), bytes);
}

TEST(RemotePacking, ArgumentsGetExactlyTheRecordsThatPeersProduce) {
    const std::string big = Noise(70000), small = Noise(40), blanks(100, ' ');
    const struct {
        const char* what;
        std::string value, base, expected;
    } cases[] = {
        {"a run", blanks, "", Runs(100, Hex("21 00 64 20"))},
        {"five are no run", "aaaaab", "", Plain("aaaaab")},
        {"no gain", "aaaaaaab", "", Plain("aaaaaaab")},
        {"a gain of one", "aaaaaaaab", "", Runs(9, Hex("21 00 08 61 22 00 01 62"))},
        {"long runs are split", std::string(30003, 'a'), "",
         Runs(30003, Hex("21 75 30 61 22 00 03") + "aaa")},
        {"so are literals", Noise(30003) + blanks, "",
         Runs(30103, Hex("22 75 30") + Noise(30000) + Hex("22 00 03") + Noise(30003).substr(30000) +
                         Hex("21 00 64 20"))},
        {"an offset above 16 bits", With(big, 65540, "\xFF"), big, Delta(70000, Hex("00 01 00 04 00 01 FF"))},
        {"no change", small, small, Delta(40)},
        {"a delta as long as the value", "abcdef", "abcdef", Delta(6)},
        {"but no longer", "abcde", "abcde", Plain("abcde")},
        {"four equal bytes are bridged", With(With(small, 1, "x"), 6, "y"), small,
         Delta(40, Change(1, Hex("78 02 03 04 05 79")))},
        {"five are not", With(With(small, 1, "x"), 7, "y"), small,
         Delta(40, Change(1, "x") + Change(7, "y"))},
        {"the last bytes go singly", With(small, 38, "xy"), small,
         Delta(40, Change(38, "x") + Change(39, "y"))},
        {"a copy of another size", small, Noise(41), Plain(small)},
        {"runs beat a longer delta", blanks, blanks, Runs(100, Hex("21 00 64 20"))},
    };
    for (const auto& [what, value, base, expected] : cases)
        EXPECT_TRUE(Packed(value, base) == expected) << what;
}

TEST(RemotePacking, TheSidesBreakTiesDifferentlyAndObeyTheFlags) {
    const std::string base = std::string(50, 'a') + "bcdefg", value = With(base, 55, "x");
    const std::string delta = Delta(56, Change(55, "x")),
                      runs = Runs(56, Hex("21 00 32 61 22 00 06") + "bcdefx");
    ASSERT_EQ(delta.size(), runs.size());
    EXPECT_EQ(Packed(value, base, Side::Client), delta);
    EXPECT_EQ(Packed(value, base, Side::Server), runs);

    EXPECT_EQ(Packed(base, base, Side::Server, {0x03}), Delta(56));
    EXPECT_EQ(Packed(value, base, Side::Client, {0x03}), runs);
    EXPECT_EQ(Packed(base, base, Side::Server, {0x06}), Plain(base));
}

TEST(RemotePacking, WhateverIsPackedComesBackTheSame) {
    std::minstd_rand random(1);
    std::string value = Noise(300);
    for (int round = 0; round < 500; ++round) {
        const std::string base = value;
        for (int changes = random() % 6; changes > 0; --changes) {
            const std::size_t offset = random() % value.size();
            const std::size_t length = std::min<std::size_t>(random() % 60, value.size() - offset);
            value =
                With(value, offset, random() % 2 ? Noise(length) : std::string(length, "ab"[random() % 2]));
        }
        Recording wire(Packed(value, round % 3 ? base : ""));
        ArgumentHead head;
        ASSERT_TRUE(ReadArgumentHead(wire, head));
        common::ByteBuffer decoded(head.size);
        ASSERT_EQ(ReadArgumentData(wire, head.method, decoded, AsBytes(base)), ArgumentFault::None);
        ASSERT_EQ(AsText(decoded), value);
        ASSERT_EQ(wire.rest, "");
    }
}

TEST(RemoteLineEnds, AreConvertedWhereverTheBlocksEnd) {
    const std::string text = "a\r\n\r\r\nb\n\r";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const auto converted = [&](Conversion conversion) {
            LineEndConverter converter(conversion);
            const std::string first(AsText(converter.convert(AsBytes(text).first(cut), false)));
            return first + std::string(AsText(converter.convert(AsBytes(text).subspan(cut), true)));
        };
        EXPECT_EQ(converted(Conversion::CrLfToLf), "a\n\r\nb\n\r") << cut;
        EXPECT_EQ(converted(Conversion::LfToCrLf), "a\r\r\n\r\r\r\nb\r\n\r") << cut;
    }
}

}  // namespace
}  // namespace remotecall
