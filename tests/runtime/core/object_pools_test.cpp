/*
 * Checks the pools that hold variable-length objects, and the record store laid out in the same
 * way. An object begins with a two-byte length that counts itself, objects lie end to end, and a
 * zero length ends the pool. Growing, shrinking and deleting move the bytes behind, while a
 * PoolObject goes on naming the same object, so tests compare raw bytes as well as names.
 */
#include "runtime/core/base/object_pools.h"

#include <gtest/gtest.h>

#include "runtime/core/base/memory.h"
#include "tests/runtime/support/linked_runtime.h"

namespace runtime {
namespace {

using namespace std::string_view_literals;
using support::ShownMessages;
using Objects = std::vector<PoolObject>;

constexpr std::size_t kLengthWord = 2;

// Copies behind the length word, which the allocation has already filled in: "ab" gives a length
// of 4.
PoolObject Holding(std::string_view text) {
    const PoolObject object = AllocateObject(kLengthWord + text.size());
    common::CopyClipped(object.bytes().subspan(kLengthWord), common::AsBytes(text));
    return object;
}

/// The first `count` bytes of the pool that `first` begins.
std::string_view PoolStart(PoolObject first, std::size_t count) {
    return common::AsText({first.bytes().data(), count});
}

Objects InPoolOrder() {
    Objects objects;
    for (PoolObject object = NextObject(); object; object = NextObject(object)) objects.push_back(object);
    return objects;
}

TEST(ObjectPools, NamesFollowObjectsThatMove) {
    const PoolObject first = Holding("ab");
    const PoolObject second = Holding("cd");
    const PoolObject third = Holding("ef");

    // Opens two zero bytes at offset 3, between a and b, and the length becomes 6. The 16 bytes
    // compared are 6+4+4 and the end marker.
    ASSERT_TRUE(GrowObject(first, 3, 2));
    EXPECT_EQ(PoolStart(first, 16), "\6\0a\0\0b\4\0cd\4\0ef\0\0"sv);
    ShrinkObject(second, 2, 1);
    DeleteObject(first);
    EXPECT_EQ(PoolStart(second, 14), "\3\0d\4\0ef\0\0\0\0\0\0\0"sv);
    EXPECT_EQ(common::AsText(third.bytes()), "\4\0ef"sv);

    const PoolObject successor = Holding("gh");
    // The new object must not bring the deleted one's name back to life.
    EXPECT_FALSE(first);
    EXPECT_EQ(InPoolOrder(), (Objects{second, third, successor}));

    support::LinkedRuntime().call(FunctionCode::EndSession);
    EXPECT_FALSE(second);
    EXPECT_EQ(common::LiveHandleCount(), 0);
}

// Later allocations may fill a pool up to 49,152 bytes: 49,000+152 just fits, and one byte more
// goes to the next pool. The smaller object then still finds room in the first, hence the order.
TEST(ObjectPools, APoolKeepsItsReserve) {
    const PoolObject big = AllocateObject(49'000);
    const PoolObject oneTooMany = AllocateObject(153);
    const PoolObject justFits = AllocateObject(152);
    EXPECT_EQ(InPoolOrder(), (Objects{big, justFits, oneTooMany}));
}

TEST(ObjectPools, ANewPoolServesOneAllocation) {
    const PoolObject first = AllocateObject(10);
    EXPECT_EQ(support::LinkedRuntime().call(FunctionCode::UseNewPool), 0);
    const PoolObject apart = AllocateObject(10);
    const PoolObject together = AllocateObject(10);
    EXPECT_EQ(InPoolOrder(), (Objects{first, together, apart}));
}

// Objects of 50,000 bytes cannot share a pool, so the loop makes one pool for each until none is
// left. An emptied pool takes even 60,000 bytes and keeps its place in the order.
TEST(ObjectPools, ThereAreTwentyAndAnEmptiedOneIsReused) {
    while (AllocateObject(50'000)) continue;
    ASSERT_EQ(InPoolOrder().size(), 20u);
    DeleteObject(InPoolOrder()[7]);
    const PoolObject again = AllocateObject(60'000);
    EXPECT_EQ(InPoolOrder().at(7), again);
}

TEST(ObjectPools, RefusedGrowthChangesNothing) {
    const PoolObject big = AllocateObject(40'000);
    const PoolObject behind = Holding("ab");

    // 40,000+25,531, the 4 bytes behind and the 2-byte marker make 65,537, one more than a pool
    // holds, and the refusal is silent. Growing by 25,536 makes the object itself 65,536 bytes,
    // too long for its length word, and that is reported.
    EXPECT_FALSE(GrowObject(big, 2, 25'531)) << "the end marker needs its room";
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_FALSE(GrowObject(big, 2, 25'536));
    EXPECT_EQ(ShownMessages().at(0), "Fatal memory error: object length will exceed 64k");
    EXPECT_EQ(big.bytes().size(), 40'000u);

    EXPECT_TRUE(GrowObject(big, 2, 25'530));
    EXPECT_EQ(PoolStart(behind, 6), "\4\0ab\0\0"sv);
}

TEST(RecordStore, BeginsWithItsTwoListsAndKeepsItsReserve) {
    EXPECT_EQ(PoolStart(WindowListRecord(), 10), "\4\0\xFF\xFF\4\0\xFE\xFF\0\0"sv);
    EXPECT_FALSE(NextRecord(ResourceListRecord()));

    // The two list records take 8 bytes, so 61,432 more fill the store to its limit of 61,440.
    EXPECT_FALSE(AppendRecord(61'433));
    const PoolObject record = AppendRecord(61'432);
    EXPECT_TRUE(record);
    EXPECT_EQ(NextRecord(ResourceListRecord()), record);
}

TEST(Memory, AFailedAllocationAsksTheUser) {
    // The product is 0x1'0000'0002, which would wrap to 2 in 32 bits and must not pass as a small
    // request.
    EXPECT_FALSE(AllocMemory(0x8000'0001, 2));
    EXPECT_EQ(ShownMessages().at(0), "$malloc failed: $Abort?");
}

}  // namespace
}  // namespace runtime
