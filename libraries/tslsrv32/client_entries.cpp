#include <cstdarg>

#include "libraries/tslsrv32/entry_forms.h"
#include "remotecall/client/calls.h"
#include "remotecall/client/connections.h"
#include "remotecall/client/raw_calls.h"
#include "remotecall/client/services.h"

using namespace entries;
using remotecall::ArgDescriptor;

extern "C" {

int RemoteProgram(const remotecall::RemoteProgramBlock* block, ...) {
    va_list items;
    va_start(items, block);
    const int result =
        ResultOf([&] { return remotecall::RemoteProgram(*block, [&] { return va_arg(items, void*); }); });
    va_end(items);
    return result;
}

int IntCallRemoteProgram(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    return ResultOf([&] { return remotecall::IntCallRemoteProgram(ListAt(descriptors, count)); });
}

int CallServer(const char* program, std::uint16_t count, ArgDescriptor* arguments) {
    return ResultOf([&] { return remotecall::CallServer(TextAt(program), ListAt(arguments, count)); });
}

int StandardCallClientReceive(SOCKET socket, std::uint32_t flags, const char* program, std::uint16_t count,
                              ArgDescriptor* arguments, const char* server) {
    return ResultOf([&] {
        return remotecall::StandardCallClientReceive(socket, {flags}, TextAt(program),
                                                     ListAt(arguments, count), TextAt(server));
    });
}

int IntSetPrgServer(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    return StatusOf(remotecall::IntSetPrgServer(ListAt(descriptors, count)));
}

int RemoteCopy(remotecall::RemoteCopyRecord* record) {
    return ResultOf([&] { return remotecall::RemoteCopy(*record); });
}

int VersionCheck(remotecall::VersionCheckRecord* record) {
    return ResultOf([&] { return remotecall::VersionCheck(*record); });
}

int IntVersionCheck(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    return ResultOf([&] { return remotecall::IntVersionCheck(ListAt(descriptors, count)); });
}

int RemoteCommand(const char*, std::uint16_t count, ArgDescriptor* descriptors) {
    return ResultOf([&] { return remotecall::RemoteCommand(ListAt(descriptors, count)); });
}

SOCKET ConnectToRPCServerEx(const char* server, std::uint16_t port, const char* prefix) {
    return Exclusively(SOCKET{0}, [&] {
        return remotecall::ConnectToRPCServer(TextAt(server), port, TextAt(prefix)).value_or(0);
    });
}

SOCKET ConnectToRPCServer(const char* server, std::uint16_t port) {
    return ConnectToRPCServerEx(server, port, "");
}

int DisconnectFromRPCServer(SOCKET socket) {
    return Exclusively(false, [&] {
        remotecall::DisconnectFromRPCServer(socket);
        return true;
    });
}

int SendDataToRPCServer(SOCKET socket, const void* data, int length) {
    return SendRaw(data, length, [&](auto bytes) { return remotecall::SendDataToRPCServer(socket, bytes); });
}

HGLOBAL GetDataFromRPCServer(SOCKET socket, std::uint32_t* length) {
    return ReceiveRaw(length, [&] { return remotecall::GetDataFromRPCServer(socket); });
}

/// Answers 0, since COBOL would take any other answer for the program's own return code.
int ShutdownRPC() {
    remotecall::ShutdownRPC();
    return 0;
}

}  // extern "C"
