// Opening the system's video device on its own, through a stand-in for the media control interface: this
// machine has no codec to play video.
#include <windows.h>

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <string>

#include "editor/media/media_fields.h"
#include "tests/support/import_patch.h"

namespace editor::media {
namespace {

struct OpenCommand {
    UINT message = 0;
    DWORD_PTR flags = 0;
    std::string deviceType;
};

OpenCommand taken;
MCIERROR answer = 0;

MCIERROR WINAPI SendToStandIn(MCIDEVICEID, UINT message, DWORD_PTR flags, DWORD_PTR parameters) {
    auto* open = reinterpret_cast<MCI_OPEN_PARMSA*>(parameters);
    taken = {message, flags, (flags & MCI_OPEN_TYPE) != 0 ? open->lpstrDeviceType : ""};
    if (answer == 0) open->wDeviceID = 7;
    return answer;
}

TEST(VideoDevice, OpensTheVideoTypeWithoutAFileAndAnswersItsDevice) {
    const support::ImportPatch patch(::GetModuleHandleA(nullptr), "mciSendCommandA", SendToStandIn);
    for (const MCIERROR result : {MCIERROR{0}, MCIERROR{MCIERR_DEVICE_NOT_INSTALLED}}) {
        answer = result;
        EXPECT_EQ(OpenVideoDeviceType(), result == 0 ? 7u : 0u);
        EXPECT_EQ(taken.message, static_cast<UINT>(MCI_OPEN));
        EXPECT_EQ(taken.flags, static_cast<DWORD_PTR>(MCI_OPEN_TYPE));
        EXPECT_EQ(taken.deviceType, "avivideo");
    }
}

}  // namespace
}  // namespace editor::media
