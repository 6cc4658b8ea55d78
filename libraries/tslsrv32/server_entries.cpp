#include <array>

#include "libraries/tslsrv32/entry_forms.h"
#include "remotecall/reports/errors.h"
#include "remotecall/server/cgi.h"
#include "remotecall/server/requests.h"
#include "remotecall/server/served_client.h"

using namespace entries;
using namespace remotecall::cobol_items;
using remotecall::ArgDescriptor;

namespace {

/// The program name, the data area and the argument information.
constexpr std::size_t kRequestItems = sizeof(remotecall::RequestAreas) / sizeof(ArgDescriptor);

/// An item that the caller left out counts as empty.
ArgDescriptor FirstItem(ArgDescriptor* descriptors, std::uint16_t count) {
    return ListAt(descriptors, count).empty() ? ArgDescriptor{} : *descriptors;
}

int ExclusiveStatus(const auto& work) {
    return StatusOf(Exclusively(false, work));
}

}  // namespace

extern "C" {

int SvrStartServer(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    return ExclusiveStatus([&] { return remotecall::SvrStartServer(FirstItem(descriptors, count).text()); });
}

int SvrGetRequest(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    return ExclusiveStatus([&] {
        const remotecall::Descriptors areas = ListAt(descriptors, count);
        if (areas.size() < kRequestItems)
            return remotecall::Fail("3 arguments are required when calling SvrGetRequest");
        return remotecall::SvrGetRequest({.program = areas[0], .data = areas[1], .information = areas[2]});
    });
}

int SvrReturnDataToClient(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    return ExclusiveStatus(
        [&] { return remotecall::SvrReturnDataToClient(FirstItem(descriptors, count).bytes()); });
}

/// Takes the arguments of the descriptor form, or none: they are not read.
int SvrReturnCallError() {
    return ExclusiveStatus(remotecall::SvrReturnCallError);
}

int SvrGetClientAddr(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    const remotecall::TaskData* task = remotecall::GetTaskData();
    remotecall::StringToField(FirstItem(descriptors, count), task ? task->clientAddress : "");
    return 0;
}

int StartServer(void* argument) {
    ArgDescriptor item{argument, kStartArgumentLength};
    return SvrStartServer("StartServer", 1, &item);
}

int GetRequest(void* program, void* data, void* information) {
    std::array<ArgDescriptor, kRequestItems> items{
        {{program, kProgramNameLength}, {data, kDataAreaLength}, {information, kInformationLength}}};
    return SvrGetRequest("GetRequest", items.size(), items.data());
}

int ReturnDataToClient(void* data) {
    ArgDescriptor item{data, kDataAreaLength};
    return SvrReturnDataToClient("ReturnDataToClient", 1, &item);
}

int GetClientAddr(void* address) {
    ArgDescriptor item{address, kClientAddressLength};
    return SvrGetClientAddr("GetClientAddr", 1, &item);
}

int SendDataToRPCClient(const void* data, int length) {
    return SendRaw(data, length, remotecall::SendDataToRPCClient);
}

HGLOBAL GetDataFromRPCClient(std::uint32_t* length) {
    return ReceiveRaw(length, remotecall::GetDataFromRPCClient);
}

int SvrRPCCGISetup(const char*, std::uint16_t count, ArgDescriptor* items) {
    return StatusOf(remotecall::SvrRPCCGISetup(ListAt(items, count)));
}

int SvrRPCCGIRead(const char*, std::uint16_t count, ArgDescriptor* items) {
    return StatusOf(remotecall::SvrRPCCGIRead(ListAt(items, count)));
}

int SvrRPCCGIWrite(const char*, std::uint16_t count, ArgDescriptor* items) {
    return StatusOf(remotecall::SvrRPCCGIWrite(ListAt(items, count)));
}

int SvrRPCCGIWriteRaw(const char*, std::uint16_t count, ArgDescriptor* items) {
    return StatusOf(remotecall::SvrRPCCGIWriteRaw(ListAt(items, count)));
}

int SvrRPCCGIClear() {
    return StatusOf(remotecall::SvrRPCCGIClear());
}

int SvrRPCCGIReturn() {
    return ExclusiveStatus(remotecall::SvrRPCCGIReturn);
}

}  // extern "C"
