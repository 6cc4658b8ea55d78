/*
 * Starts child processes that inherit handles, and waits for them or ends them. A test reruns
 * itself by way of an environment variable, which StartAs sets around the start and Role reads
 * back in the child.
 */
#include "tests/support/child_process.h"

#include "common/environment.h"
#include "tests/support/require.h"
#include "tests/support/wait.h"

namespace support {
namespace {

constexpr char kRoleVariable[] = "TEST_ROLE";

}  // namespace

ChildProcess::ChildProcess(std::string commandLine, const std::string& folder) {
    // Output still buffered here would otherwise appear after the child's.
    std::fflush(stdout);
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // CreateProcessA may write to the command line, hence the modifiable copy.
    Require(::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                             &startup, &started),
            "start " + commandLine);
    const common::KernelHandle thread(started.hThread);
    process_ = common::KernelHandle(started.hProcess);
}

ChildProcess::~ChildProcess() {
    // An object that was moved from has no process to end.
    if (!process_) return;
    ::TerminateProcess(process_.get(), EXIT_FAILURE);
    ::WaitForSingleObject(process_.get(), kPatience.count());
}

std::optional<DWORD> ChildProcess::wait() const {
    if (::WaitForSingleObject(process_.get(), kPatience.count()) != WAIT_OBJECT_0) return std::nullopt;
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process_.get(), &exitCode);
    return exitCode;
}

ChildProcess StartAs(const std::string& role) {
    const std::string ownRole = Role();
    ::SetEnvironmentVariableA(kRoleVariable, role.c_str());
    // The child copies the environment as it is created, so the parent's role can be restored
    // right afterwards.
    ChildProcess child(::GetCommandLineA());
    ::SetEnvironmentVariableA(kRoleVariable, ownRole.c_str());
    return child;
}

std::string Role() {
    return common::ReadEnvironment(kRoleVariable).value_or("");
}

}  // namespace support
