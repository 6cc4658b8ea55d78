#include "runtime/core/store/colors.h"

#include "runtime/core/seams/display/fonts.h"
#include "runtime/core/store/resource_lists.h"

namespace runtime {
namespace {

constexpr int kLastUserColor = 255;
constexpr int kBuiltInSystemPairs = 3;

ColorPair PairOf(Record color) {
    return common::Load<ColorPair>(color.part(Part::Letters));
}

/// Colours 1, 2 and 3 are the system colours 1 on 2, 3 on 4 and 5 on 6.
std::optional<std::int16_t> BuiltInNumberOf(const ColorPair& pair) {
    if (pair.foreground.kind != ColorKind::System || pair.background.kind != ColorKind::System) {
        return std::nullopt;
    }
    for (std::int16_t number = 1; number <= kBuiltInSystemPairs; ++number) {
        const int background = 2 * number;
        if (pair.foreground.systemColor == background - 1 && pair.background.systemColor == background)
            return number;
    }
    return std::nullopt;
}

std::optional<std::int16_t> KnownNumberOf(const ColorPair& pair) {
    if (const auto builtIn = BuiltInNumberOf(pair)) return builtIn;
    for (const Record color : ResourcesOf(ResourceKind::Colors)) {
        const ColorPair known = PairOf(color);
        if (known.foreground.isSameColorAs(pair.foreground) &&
            known.background.isSameColorAs(pair.background)) {
            return ResourceId(color);
        }
    }
    return std::nullopt;
}

Result GetBuiltInColor(Record block) {
    ColorPair pair = PairOf(block);
    if (!display::GetColorAsRgbSpecs(ResourceId(block), pair)) return Result::Failed;
    common::CopyClipped(block.part(Part::Letters), common::BytesOf(pair));
    return Result::Ok;
}

}  // namespace

std::optional<ColorPair> FindUserColor(ColorNumber number) {
    const Record color = FindResource(ResourceKind::Colors, number);
    return color ? std::optional(PairOf(color)) : std::nullopt;
}

Result OnSetColorDef(ParameterBlock block) {
    const Record color(block);
    if (color.part(Part::Numbers).size() < kWordSize) return Result::Failed;
    if (ResourceId(color) >= kFirstUserColor) return StoreResource(ResourceKind::Colors, color);
    if (ResourceId(color) != 0) return Result::Ok;

    const std::optional<std::int16_t> known = KnownNumberOf(PairOf(color));
    const auto number = known ? known : FreeResourceId(ResourceKind::Colors, kFirstUserColor, kLastUserColor);
    if (!number) return Result::Failed;
    common::Store(color.part(Part::Numbers), 0, *number);
    return known ? Result::Ok : StoreResource(ResourceKind::Colors, color);
}

Result OnGetColorDef(ParameterBlock block) {
    const Record color(block);
    if (ResourceId(color) >= kFirstUserColor) return FetchResource(ResourceKind::Colors, color);
    return ResourceId(color) > 0 ? GetBuiltInColor(color) : Result::Failed;
}

Result OnDeleteColor(ParameterBlock block) {
    const int number = ResourceId(Record(block));
    return number >= kFirstUserColor ? DeleteResource(ResourceKind::Colors, number) : Result::Failed;
}

Result OnSaveColors(ParameterBlock) {
    return SaveResourceTable(ResourceKind::Colors);
}

}  // namespace runtime
