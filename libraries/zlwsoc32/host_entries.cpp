// The calls of a conversation with a host. Arguments without a name are reserved.

#include "libraries/zlwsoc32/arguments.h"
#include "sockmsg/base/log.h"
#include "sockmsg/host/point.h"
#include "sockmsg/host/receiving.h"
#include "sockmsg/host/sending.h"

namespace {

using sockmsg::BufferArgument;
using sockmsg::ReceiveResult;
using sockmsg::TextArgument;

constexpr int kDone = 0;
constexpr int kSendFailed = 1;

/// The size changes only with a delivery, so a call that is repeated still knows its buffer's capacity.
int Answer(sockmsg::Receipt receipt, std::int32_t* size) {
    if (receipt.result == ReceiveResult::Delivered) *size = receipt.length;
    return static_cast<int>(receipt.result);
}

}  // namespace

extern "C" {

/// Has no result, but COBOL takes whatever a call leaves behind for the program's own return code.
int __stdcall INIT_POINT(void*, void*, const char* flags, const char* address, const char* addressIdent) {
    sockmsg::InitPoint(flags ? flags[0] : '\0', TextArgument(address), TextArgument(addressIdent));
    return kDone;
}

int __stdcall INIT_DATACOMM(const char* port, const char* address) {
    // They serve the log alone, so programs get away with passing anything while that is off.
    if (!sockmsg::IsLogged(sockmsg::LogLevel::Debug)) port = address = nullptr;
    return static_cast<int>(sockmsg::InitDatacomm(TextArgument(port), TextArgument(address)));
}

int __stdcall SEND_MESSAGE(void*, std::uint8_t* start, const std::int32_t* size) {
    const auto message = BufferArgument(start, size);
    return message && sockmsg::SendHostMessage(*message) ? kDone : kSendFailed;
}

int __stdcall NEXT_MESSAGE(void*, std::uint8_t* start, std::int32_t* size) {
    const auto buffer = BufferArgument(start, size);
    if (!buffer) return static_cast<int>(ReceiveResult::ReceiveError);
    return Answer(sockmsg::NextMessage(*buffer), size);
}

int __stdcall NextMsgByHdrLength(void*, std::uint8_t* start, std::int32_t* size, int offset, int width) {
    const auto buffer = BufferArgument(start, size);
    if (!buffer) return static_cast<int>(ReceiveResult::NoMessage);
    return Answer(sockmsg::NextMsgByHdrLength(*buffer, offset, width), size);
}

int __stdcall RECV_MESSAGE() {
    const sockmsg::Trace trace("RECV_MESSAGE");
    return kDone;
}

int __stdcall TERM_DATACOMM(void*) {
    sockmsg::TermDatacomm();
    return kDone;
}

int __stdcall TERM_POINT() {
    sockmsg::TermPoint();
    return kDone;
}

}  // extern "C"
