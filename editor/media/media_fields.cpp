#include "editor/media/media_fields.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <optional>
#include <string>

#include "runtime/core/base/file_layer.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/items/item_area.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/controls.h"

namespace editor::media {
namespace {

using runtime::DataType;
using runtime::Field;

struct VideoSlot {
    HWND window = nullptr;
    MCIDEVICEID device = 0;
};

struct AudioSlot {
    MCIDEVICEID device = 0;
    HWND window = nullptr;
};

constexpr std::size_t kVideoSlots = 5;

/// For the process: at most five windows show video, and one sound plays, at a time.
struct MediaSlots {
    std::array<VideoSlot, kVideoSlots> video;
    AudioSlot audio;
};

MediaSlots& Slots() {
    static MediaSlots slots;
    return slots;
}

/// The value's first 12 characters name the file.
constexpr std::size_t kNameLength = 12;
/// The panel that the editor shows in its work window has this colour: the design surface.
constexpr runtime::ColorNumber kDesignSurfaceColour = runtime::kWindowColor;
constexpr int kShown = SW_SHOW;

HWND CurrentPanelWindow() {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(runtime::CurrentWindow().state().systemHandle));
}

bool IsDesignSurface() {
    return runtime::CurrentPanel().properties().color == kDesignSurfaceColour;
}

bool IsAudio(DataType type) {
    return type == DataType::AudioPlay || type == DataType::AudioHold || type == DataType::AudioReplay;
}

bool IsVideo(DataType type) {
    return type == DataType::VideoPlay || type == DataType::VideoHold || type == DataType::VideoReplay;
}

/// The name of the file, as the search path finds it.
std::string FileOf(std::string_view value) {
    std::string name(common::Trimmed(value.substr(0, std::min(value.size(), kNameLength))));
    if (name.empty()) return name;
    if (const std::optional<std::string> found = runtime::FileFindOnPath(name)) return *found;
    return name;
}

MCIERROR Send(MCIDEVICEID device, UINT message, DWORD_PTR flags, void* parameters) {
    return ::mciSendCommandA(device, message, flags, reinterpret_cast<DWORD_PTR>(parameters));
}

void Close(MCIDEVICEID device) {
    MCI_GENERIC_PARMS close{};
    Send(device, MCI_CLOSE, 0, &close);
}

/// Sizes the video to the field, or the field to the video, and puts it over the field.
void PlaceVideoWindow(HWND video, const VideoSlot& slot, Field field) {
    MCI_ANIM_RECT_PARMS where{};
    Send(slot.device, MCI_WHERE, MCI_ANIM_WHERE_SOURCE, &where);
    const runtime::Window window = runtime::CurrentWindow();
    const int cellWidth = window.cellWidth();
    const int cellHeight = window.cellHeight();
    runtime::FieldLayout& layout = field.layout();
    const int left = (layout.head.column - window.state().firstShownColumn) * cellWidth;
    const int top = (layout.head.row - window.state().firstShownRow) * cellHeight;
    constexpr int kTenths = 10;
    int width = where.rc.right - where.rc.left;
    int height = where.rc.bottom - where.rc.top;
    // On the design surface the field keeps the size it is designed with, which the editor saves: the
    // video is fitted to it instead.
    if (field.attributes().specialFormat == runtime::SpecialFormat::SizeImageToField || IsDesignSurface()) {
        // A field of no height is one line high.
        width = layout.width * cellWidth / kTenths;
        height = (layout.height != 0 ? layout.height : kTenths) * cellHeight / kTenths;
    } else {
        layout.width = static_cast<std::int16_t>(width * kTenths / cellWidth);
        layout.height = static_cast<std::int16_t>(height * kTenths / cellHeight);
    }
    ::MoveWindow(video, left, top, width, height, TRUE);
}

/// Opens the file in a video window of the current panel window. False when no slot is free or the file
/// cannot be opened.
bool OpenVideoWindow(const std::string& file, Field field) {
    const int index = FindVideoSlot(SlotSearch::Free);
    if (index < 0) return false;
    const std::string alias(1, static_cast<char>('0' + index));
    MCI_ANIM_OPEN_PARMSA open{};
    open.lpstrElementName = file.c_str();
    open.lpstrAlias = alias.c_str();
    open.dwStyle = WS_CHILD;
    open.hWndParent = CurrentPanelWindow();
    const DWORD flags = MCI_OPEN_ELEMENT | MCI_OPEN_ALIAS | MCI_ANIM_OPEN_WS | MCI_ANIM_OPEN_PARENT;
    if (Send(0, MCI_OPEN, flags, &open) != 0) return false;
    VideoSlot& slot = Slots().video[static_cast<std::size_t>(index)];
    slot = {CurrentPanelWindow(), open.wDeviceID};
    MCI_STATUS_PARMS status{.dwItem = MCI_ANIM_STATUS_HWND};
    Send(slot.device, MCI_STATUS, MCI_STATUS_ITEM, &status);
    PlaceVideoWindow(reinterpret_cast<HWND>(status.dwReturn), slot, field);
    MCI_ANIM_WINDOW_PARMSA show{};
    show.nCmdShow = kShown;
    Send(slot.device, MCI_WINDOW, MCI_ANIM_WINDOW_STATE, &show);
    return true;
}

void PlayVideo() {
    const int index = FindVideoSlot(SlotSearch::Own);
    if (index < 0) return;
    MCI_PLAY_PARMS play{.dwCallback = reinterpret_cast<DWORD_PTR>(CurrentPanelWindow())};
    Send(Slots().video[static_cast<std::size_t>(index)].device, MCI_PLAY, MCI_NOTIFY, &play);
}

/// False when a sound plays already, which goes on, or the file cannot be opened or played.
bool PlayAudioFile(const std::string& file) {
    AudioSlot& audio = Slots().audio;
    if (audio.device != 0) return false;
    MCI_OPEN_PARMSA open{};
    open.lpstrElementName = file.c_str();
    if (Send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open) != 0) return false;
    audio = {open.wDeviceID, CurrentPanelWindow()};
    MCI_PLAY_PARMS play{.dwCallback = reinterpret_cast<DWORD_PTR>(audio.window)};
    if (Send(audio.device, MCI_PLAY, MCI_NOTIFY, &play) == 0) return true;
    // A sound that does not start sends no notice of its end: its device is closed now, so that the next
    // sound may play.
    Close(audio.device);
    audio = {};
    return false;
}

void PlayAudioField(Field field, std::string_view value) {
    const DataType type = field.attributes().dataType;
    const bool onSurface = IsDesignSurface();
    if (type == DataType::AudioHold && !onSurface) return;
    if (onSurface) {
        runtime::display::DrawImagePlaceholder(field);
    } else if (!runtime::IsMouseCapturedHere()) {
        const std::string file = FileOf(value);
        if (!file.empty()) static_cast<void>(PlayAudioFile(file));
    }
    // A sound that plays once is held from then on. The design surface keeps the type as designed, since the
    // editor saves the panel from what it shows.
    if (type == DataType::AudioReplay && !onSurface) field.attributes().dataType = DataType::AudioHold;
}

void PlayVideoField(Field field, std::string_view value) {
    const DataType type = field.attributes().dataType;
    const std::string file = FileOf(value);
    const bool mayPlay = !runtime::IsMouseCapturedHere() && !IsDesignSurface();
    const bool isFirstShown = !field.state().has(runtime::FieldState::Displayed);
    if (!file.empty() && isFirstShown) {
        if (!OpenVideoWindow(file, field))
            runtime::display::DrawImagePlaceholder(field);
        else if (type != DataType::VideoHold && mayPlay)
            PlayVideo();
    } else if (file.empty() || FindVideoSlot(SlotSearch::Own) < 0) {
        runtime::display::DrawImagePlaceholder(field);
    } else if (type == DataType::VideoReplay && mayPlay) {
        PlayVideo();
    }
    if (type == DataType::VideoReplay && !IsDesignSurface())
        field.attributes().dataType = DataType::VideoHold;
}

/// The slot of the video that a device plays, or -1.
int VideoSlotOf(MCIDEVICEID device) {
    const auto& video = Slots().video;
    for (std::size_t index = 0; index < video.size(); ++index) {
        if (video[index].window != nullptr && video[index].device == device) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace

int FindVideoSlot(SlotSearch mode) {
    const HWND window = CurrentPanelWindow();
    const auto& video = Slots().video;
    for (std::size_t index = 0; index < video.size(); ++index) {
        if (video[index].window == window) return mode == SlotSearch::Own ? static_cast<int>(index) : -1;
    }
    if (mode == SlotSearch::Own) return -1;
    for (std::size_t index = 0; index < video.size(); ++index) {
        if (video[index].window == nullptr) return static_cast<int>(index);
    }
    return -1;
}

void PlayMediaField(Field field, std::string_view value) {
    const DataType type = field.attributes().dataType;
    if (IsAudio(type)) PlayAudioField(field, value);
    if (IsVideo(type)) PlayVideoField(field, value);
}

bool StopMediaSlots(DataType kind) {
    const bool all = kind == DataType::Any;
    bool redraw = false;
    if (all || IsVideo(kind)) {
        const int index = FindVideoSlot(SlotSearch::Own);
        if (index >= 0) {
            VideoSlot& slot = Slots().video[static_cast<std::size_t>(index)];
            Close(slot.device);
            slot = {};
        } else if (!all) {
            redraw = true;
        }
    }
    if (all || IsAudio(kind)) {
        AudioSlot& audio = Slots().audio;
        if (audio.device != 0 && audio.window == CurrentPanelWindow()) {
            Close(audio.device);
            audio = {};
        } else if (!all && IsDesignSurface()) {
            redraw = true;
        }
    }
    return redraw;
}

std::uint32_t OpenVideoDeviceType() {
    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = "avivideo";
    return Send(0, MCI_OPEN, MCI_OPEN_TYPE, &open) == 0 ? open.wDeviceID : 0;
}

bool OnMciNotify(std::uintptr_t flags, std::intptr_t device) {
    if (flags != MCI_NOTIFY_SUCCESSFUL) return false;
    AudioSlot& audio = Slots().audio;
    if (audio.device != 0 && static_cast<MCIDEVICEID>(device) == audio.device) {
        Close(audio.device);
        audio = {};
        return true;
    }
    // A video that has ended stands on its first frame. The window that shows it need not be the current
    // one: the device tells it.
    const int index = VideoSlotOf(static_cast<MCIDEVICEID>(device));
    if (index >= 0) {
        MCI_SEEK_PARMS seek{};
        Send(Slots().video[static_cast<std::size_t>(index)].device, MCI_SEEK, MCI_SEEK_TO_START, &seek);
    }
    return true;
}

}  // namespace editor::media
