#pragma once

#include <optional>
#include <string>

#include "common/handles.h"

namespace support {

/// A program that a test started. It inherits the environment, the output and every inheritable
/// handle, and is ended if it outlives this object.
class ChildProcess {
public:
    explicit ChildProcess(std::string commandLine, const std::string& folder = ".");
    ChildProcess(ChildProcess&&) = default;
    ~ChildProcess();

    /// Its exit code once it ends; nothing if it does not end in good time.
    [[nodiscard]] std::optional<DWORD> wait() const;

    HANDLE handle() const { return process_.get(); }

private:
    common::KernelHandle process_;
};

/// Runs the current test (or benchmark) once more in another process, in the same folder. There
/// `Role()` answers `role`, so that one test body holds both sides:
///
///     if (Role() == "writer") return Write();
///     ChildProcess writer = StartAs("writer");
///     EXPECT_EQ(writer.wait(), 0u);
[[nodiscard]] ChildProcess StartAs(const std::string& role);

/// Empty in the process that the test runner started.
std::string Role();

}  // namespace support
