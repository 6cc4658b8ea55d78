#include "remotecall/server/cgi.h"

#include "remotecall/reports/errors.h"
#include "remotecall/server/cgi_text.h"
#include "remotecall/server/served_client.h"

namespace remotecall {
namespace {

constexpr std::size_t kLongestName = 245;

}  // namespace

bool SvrRPCCGISetup(Descriptors items) {
    TaskData* task = RequireTaskData("SvrRPCCGISetup");
    if (!task) return false;
    if (items.empty()) return Fail("Insufficient arguments in call to RPCCGISetup");
    task->cgi.profile = common::UpToNul(items.front().text());
    return true;
}

bool SvrRPCCGIRead(Descriptors items) {
    const TaskData* task = RequireTaskData("SvrRPCCGIRead");
    if (!task) return false;
    if (!task->cgi.profile) return Fail("Cannot lock memory in SvrRPCCGIRead");
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        const std::string_view name = common::UpToNul(items[i].text().substr(0, kLongestName));
        StringToField(items[i + 1], FindCgiValue(*task->cgi.profile, name));
    }
    return true;
}

bool SvrRPCCGIWrite(Descriptors items) {
    TaskData* task = RequireTaskData("SvrRPCCGIWrite");
    if (!task) return false;
    for (const ArgDescriptor& item : items) task->cgi.output += CgiOutputText(item.text());
    task->cgi.output += '\n';
    return true;
}

bool SvrRPCCGIWriteRaw(Descriptors items) {
    TaskData* task = RequireTaskData("SvrRPCCGIWriteRaw");
    if (!task) return false;
    for (const ArgDescriptor& item : items) task->cgi.output += item.text();
    return true;
}

// The next two give another entry's name in one report. Those who search their logs know it by that name.

bool SvrRPCCGIClear() {
    TaskData* task = RequireTaskData("SvrRPCCGIWrite");
    if (task) task->cgi.output.clear();
    return task != nullptr;
}

bool SvrRPCCGIReturn() {
    TaskData* task = RequireTaskData("SvrRPCCGISetup");
    if (!task) return false;
    if (task->cgi.output.empty()) return Fail("No response to send in SvrRPCCGIReturn");

    const CgiState cgi = std::exchange(task->cgi, {});
    const common::ConstBytes page = common::AsBytes(cgi.output);
    // The client saves the page as its first argument, and takes its next delta from that.
    if (task->client && task->client->flags.allowRequestDeltas()) task->client->saved.save(0, page);

    Frame reply = ReplyFrame(*task, Code::CallReply);
    reply.add<std::uint16_t>(1).add<std::uint32_t>(page.size()).add(Method::Plain).addCounted(page);
    return SendReply(*task, reply, "Cannot send data to client in SvrRPCCGIReturn");
}

}  // namespace remotecall
