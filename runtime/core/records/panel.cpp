/*
 * Works out where the parts of a panel object lie: its head, the definition with its sections end
 * to end, then the runtime data. Positions are summed afresh from the stored lengths on each call,
 * so a changed length moves everything behind it.
 */
#include "runtime/core/records/panel.h"

namespace runtime {

common::Bytes Panel::definition() const {
    return common::Slice(object_.bytes(), sizeof(PanelHead), head().definitionLength);
}

Region Panel::section(Section section) const {
    const common::Bytes bytes = definition();
    if (bytes.empty()) return {};

    const auto& lengths = common::Overlay<DefinitionHead>(bytes);
    const auto index = static_cast<std::size_t>(section);
    std::size_t start = sizeof(PanelHead) + sizeof(DefinitionHead);
    // With lengths 100 and 40 before it, section 2 starts 140 bytes past the two heads.
    for (std::size_t before = 0; before < index; ++before) start += lengths.sectionLengths[before];

    // A section's bytes count in three lengths: the panel head's, the definition's own and the
    // section's entry.
    const Region::LengthWords lengthWords{
        offsetof(PanelHead, definitionLength),
        sizeof(PanelHead) + offsetof(DefinitionHead, length),
        sizeof(PanelHead) + offsetof(DefinitionHead, sectionLengths) + index * kWordSize,
    };
    return {object_, start, lengths.sectionLengths[index], lengthWords};
}

Region Panel::runtimeRegion() const {
    const PanelHead& lengths = head();
    const std::size_t start = sizeof(PanelHead) + lengths.definitionLength;
    const Region::LengthWords lengthWords{offsetof(PanelHead, runtimeLength)};
    return {object_, start, lengths.runtimeLength, lengthWords};
}

common::Flags<FieldState>& Panel::fieldState(FieldId id) const {
    const common::Bytes states =
        common::Slice(runtimeRegion().bytes(), sizeof(PanelRuntimeData), runtime().fieldStateCount);
    // Id 1 has the state at offset 0; lower ids get empty bytes instead of a negative offset.
    return OverlayOrBlank<common::Flags<FieldState>>(id >= 1 ? common::Slice(states, id - 1)
                                                             : common::Bytes());
}

}  // namespace runtime
