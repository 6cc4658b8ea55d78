#include "screenadapter/messages.h"

#include <algorithm>
#include <cstring>

#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/store/panel_files.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/runtime_requests.h"

namespace screenadapter {
namespace {

#pragma pack(push, 1)

/// The block of `show-message-box`, for one line.
struct MessageBoxBlock {
    std::int16_t returnCode = 0;
    std::int16_t lengths[6]{sizeof lengths, sizeof lineCount, sizeof style, sizeof title + sizeof line,
                            sizeof title,   sizeof line};
    std::int16_t lineCount = 1;
    char style[4]{'b', 0, 0, 0};  // An exclamation mark and an OK button.
    common::PaddedText<40> title{"Message"};
    common::PaddedText<kLongestMessage> line{""};
};
static_assert(sizeof(MessageBoxBlock) == 140);

#pragma pack(pop)

runtime::Name MemberNameOf(std::int16_t number) {
    return runtime::Name(runtime::FormatNumber(number, 3));
}

std::string NamedAfterPanelFile() {
    const runtime::PanelFile* const file = runtime::CurrentPanelFile();
    const std::string name = file != nullptr ? file->name() : "";
    // The full stop of a directory's name is no extension.
    const std::size_t nameStart = name.find_last_of("\\/:") + 1;
    const std::size_t stop = name.find('.', nameStart);
    return name.substr(0, stop) + ".msg";
}

}  // namespace

std::string MessageFileName() {
    return IsOn(Switch::MessagesBesidePanelFile) ? NamedAfterPanelFile()
                                                 : "msgs." + runtime::GetRuntimePrefix();
}

std::optional<std::string> ReadMessage(std::int16_t number) {
    if (number == 0) return std::nullopt;
    const runtime::BorrowedPanelFile file(MessageFileName(), {});
    std::optional<common::ByteBuffer> text;
    if (file.get() != nullptr) text = file.get()->read(MemberNameOf(number), kLongestMessage);
    if (text && !text->empty()) return std::string(common::AsText(*text));
    return "message " + runtime::FormatNumber(number, 3) + " not found";
}

void AnswerMessageRequest(MessageRequest& request) {
    if (std::string_view(request.mark, sizeof request.mark) != MessageRequest::kMark) return;
    std::ranges::fill(request.text, ' ');
    const std::string text = ReadMessage(request.number).value_or("");
    std::ranges::copy(std::string_view(text).substr(0, kLongestMessage), request.text);
    const std::string_view filled(request.text, sizeof request.text);
    request.length = static_cast<std::int16_t>(common::TrimmedLength(filled));
    Log("zzzm=");
    Log(filled);
}

std::optional<std::string> ReadMessage(const std::uint8_t* choice) {
    std::int16_t number = 0;
    std::memcpy(&number, choice + offsetof(MessageChoice, first), sizeof number);
    if (number != MessageChoice::kSecondWord) return ReadMessage(number);
    std::memcpy(&number, choice + offsetof(MessageChoice, second), sizeof number);
    if (number != MessageChoice::kInlineText) return ReadMessage(number);
    const char* const text = reinterpret_cast<const char*>(choice + offsetof(MessageChoice, text));
    return std::string(text, kLongestMessage);
}

void ShowMessage(const std::string& text) {
    MessageBoxBlock block;
    block.line = common::PaddedText<kLongestMessage>(text);
    std::ignore = RequestWithBlock(FunctionCode::ShowMessageBox, &block);
}

}  // namespace screenadapter
