// The generator's files on disk, through the runtime's file layer: the search path applies to what is
// read, and block files are looked for on it too.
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
