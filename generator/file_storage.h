// The generator's files on disk, through the runtime's file layer. The template is found as named or
// in a directory of the search path; block files and targets are made as named, and block numbers are
// only taken when no file of the name exists in either place.
#pragma once

#include "generator/template/storage.h"

namespace generator {

class FileStorage : public Storage {
public:
    std::unique_ptr<ByteInput> openForReading(const std::string& name) override;
    std::unique_ptr<ByteOutput> create(const std::string& name) override;
    bool exists(const std::string& name, bool onSearchPath) override;
    void remove(const std::string& name) override;
};

}  // namespace generator
