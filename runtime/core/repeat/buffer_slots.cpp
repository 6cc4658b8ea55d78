/*
 * Hands the panel's buffer slots to repeat groups and takes them back. A group has a slot when its
 * layout's number and the slot's `groupId` point at each other, so a stale number or a stale owner
 * counts as nothing, both in looking up and in taking.
 */
#include "runtime/core/repeat/buffer_slots.h"

namespace runtime {

RepeatBufferSlot* BufferSlotOf(RepeatGroup group) {
    const int number = group.layout().bufferSlot;
    const std::span slots(group.panel().runtime().bufferSlots);
    if (number < 1 || number > std::ssize(slots)) return nullptr;
    RepeatBufferSlot& slot = slots[number - 1];
    return slot.groupId == group.id() ? &slot : nullptr;
}

RepeatBufferSlot* TakeBufferSlot(RepeatGroup group) {
    if (RepeatBufferSlot* const own = BufferSlotOf(group)) return own;

    const std::span slots(group.panel().runtime().bufferSlots);
    for (RepeatBufferSlot& slot : slots) {
        const RepeatGroup owner(group.panel(), slot.groupId);
        if (BufferSlotOf(owner) == &slot) {
            if (slot.rowsHeld > 0) continue;
            ReleaseBufferSlot(owner);
        }
        // The first member gives the bases from which offsets and numbers in the program's buffers
        // are counted.
        const FieldLayout first = Field(group.panel(), group.memberIds()[0]).layout();
        slot = {
            .groupId = group.id(), .rowBase = first.head.programOffset, .numberBase = first.programNumber};
        // Numbers count from 1, so that 0 can mean no slot: the second slot gets 1 + 1 = 2.
        group.layout().bufferSlot = static_cast<std::int16_t>(&slot - slots.data() + 1);
        return &slot;
    }
    return nullptr;
}

void ReleaseBufferSlot(RepeatGroup group) {
    if (RepeatBufferSlot* const slot = BufferSlotOf(group)) *slot = {};
    group.layout().bufferSlot = 0;
}

}  // namespace runtime
