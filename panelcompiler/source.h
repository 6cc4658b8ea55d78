#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panelcompiler/statement.h"

namespace panelcompiler {

/// A source in UTF-8, and the name by which errors refer to it.
struct Source {
    std::string name;
    std::string text;
};

/// A statement, and those up to its `end` if it is one that has a body.
struct Block {
    Statement statement;
    std::vector<Block> body;
};

/// The source's outermost statements, with their texts in ANSI. `errors` must outlive them.
std::vector<Block> ParseSource(const Source& source, Errors& errors);

}  // namespace panelcompiler
