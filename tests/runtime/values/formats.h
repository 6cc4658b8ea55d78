// Short ways to describe a field's format.
#pragma once

#include "runtime/fields/pictures/picture.h"

namespace runtime {

/// `format` with this picture, and just long enough to show it.
inline FieldFormat Pictured(DataType type, std::string picture, FieldFormat format) {
    format.type = type;
    format.picture = std::move(picture);
    if (format.displayLength == 0) format.displayLength = ParsePicture(format).expanded.size();
    return format;
}

inline FieldFormat Text(std::string picture, FieldFormat format = {}) {
    return Pictured(DataType::Any, std::move(picture), std::move(format));
}

inline FieldFormat Number(std::string picture, FieldFormat format = {}) {
    return Pictured(DataType::Numeric, std::move(picture), std::move(format));
}

inline FieldFormat Date(std::string picture, FieldFormat format = {}) {
    return Pictured(DataType::Date, std::move(picture), std::move(format));
}

/// A number that the program holds in an item of this length with these decimal places.
inline FieldFormat HeldAs(std::size_t length, std::size_t decimals, FieldFormat format) {
    format.programLength = length;
    format.hasFixedLength = true;
    format.fixedDecimals = decimals;
    return format;
}

}  // namespace runtime
