// Sound and video fields in windows of pld.dll. The system's media control interface is replaced by a
// stand-in that notes each command and plays nothing, since this machine has no sound device and no codec;
// what it is asked, and when, is what the library decides.
#include <windows.h>

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/records/field_record.h"
#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/import_patch.h"
#include "tests/support/picture.h"

namespace runtime {
namespace {

using support::ShownPanel;

struct MciCommand {
    MCIDEVICEID device;
    UINT message;
    DWORD_PTR flags;
    /// Of an open: the file, and the alias of a video.
    std::string element;
    std::string alias;
};

// Holds both directions of the exchange: the commands noted so far, and the answers that a test
// sets before the library asks for them.
struct StandIn {
    std::vector<MciCommand> commands;
    MCIDEVICEID lastDevice = 0;
    /// The window that a video is shown in, when a test gives one, and the video's own size.
    HWND videoWindow = nullptr;
    RECT videoSize{};
    /// A file that cannot be opened, and whether a device refuses to play.
    std::string unopenable;
    bool refusesToPlay = false;

    // Gives copies in the order sent, so index 1 is the second command of that kind. Refused
    // commands are among them, as those are noted too.
    std::vector<MciCommand> taken(UINT message) const {
        std::vector<MciCommand> found;
        for (const MciCommand& command : commands) {
            if (command.message == message) found.push_back(command);
        }
        return found;
    }
};

// One shared instance, because the replaced function has a fixed signature with no room for a
// test's own context.
StandIn& Mci() {
    static StandIn standIn;
    return standIn;
}

// Must keep the exact signature and calling convention of mciSendCommandA, whose place it takes in
// the import table. A message without a case of its own is noted and answered with 0, success.
MCIERROR WINAPI SendToStandIn(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parameters) {
    MciCommand command{device, message, flags, "", ""};
    if (message == MCI_OPEN) {
        // The fields that a plain open and an open of a video window share.
        auto* open = reinterpret_cast<MCI_ANIM_OPEN_PARMSA*>(parameters);
        // The text is copied, since the pointer is only the caller's for the length of the call.
        // An open must name a file here: a null name cannot be assigned to a string.
        command.element = open->lpstrElementName;
        // The alias member holds a meaningful pointer only when the flag says so.
        if ((flags & MCI_OPEN_ALIAS) != 0) command.alias = open->lpstrAlias;
        if (command.element == Mci().unopenable) {
            // Noted before the refusal, so a test can count the failed attempt. No device number
            // is used up by it.
            Mci().commands.push_back(command);
            return MCIERR_FILE_NOT_FOUND;
        }
        // Counts up before it is given out: the first successful open gets device 1, the second 2.
        // The tests pass these numbers to Notify.
        open->wDeviceID = ++Mci().lastDevice;
    }
    if (message == MCI_PLAY && Mci().refusesToPlay) {
        Mci().commands.push_back(command);
        return MCIERR_HARDWARE;
    }
    // Only the question for the video's window is answered; for another item the caller's dwReturn
    // stays as it was.
    if (message == MCI_STATUS) {
        auto* status = reinterpret_cast<MCI_STATUS_PARMS*>(parameters);
        if (status->dwItem == MCI_ANIM_STATUS_HWND)
            status->dwReturn = reinterpret_cast<DWORD_PTR>(Mci().videoWindow);
    }
    if (message == MCI_WHERE) reinterpret_cast<MCI_ANIM_RECT_PARMS*>(parameters)->rc = Mci().videoSize;
    Mci().commands.push_back(command);
    return 0;
}

class MediaFields : public ::testing::Test {
protected:
    // The shared instance outlives a test, so it is emptied before each one. Answers must
    // therefore be set in the test's body.
    MediaFields() { Mci() = {}; }
};

// The eight hyphens before a file name are not part of the name that reaches the open. A panel
// with color=4 is one that the tests expect to behave as a design surface.
constexpr char kSounds[] = R"(
panel SOUND size=30x6 title=Sound window=dialog keys=Enter
  image 1,1 name=DING type=audio value="--------ding.wav" size=4x2
end
panel AGAIN size=30x6 title=Again window=dialog keys=Enter
  image 1,1 name=DONG type=audio value="--------dong.wav" size=4x2
end
panel ONCE size=30x6 title=Once window=dialog keys=Enter
  image 1,1 name=CHIME type=audio-once value="--------chime.wav" size=4x2
end
panel DESIGN size=30x6 title=Design window=dialog keys=Enter color=4
  image 1,1 name=BELL type=audio-once value="--------bell.wav" size=4x2 id=1
  image 3,1 name=FILM type=video-once value="--------film.avi" size=4x2 id=2
end
)";

/// A field definition of the current panel, as `get-field-def` gives it.
struct FieldDefinition {
    static constexpr std::size_t kLengths = 13;
    static constexpr std::size_t kRoom = 200;

    std::int16_t answer = 0;
    // The first entry is the size of this array itself, 13 entries of 2 bytes making 26. The next
    // three follow the order of the parts below: layout, attributes, texts. The other nine are
    // zero.
    std::uint16_t lengths[kLengths] = {2 * kLengths, sizeof(FieldLayout), sizeof(FieldAttributes), kRoom};
    FieldLayout layout{};
    FieldAttributes attributes{};
    char texts[kRoom]{};
};

// The id in the layout's head selects the field. A failed call is reported but does not stop the
// test, because a function that returns a value cannot use ASSERT_EQ.
FieldDefinition DefinitionOf(const ShownPanel& form, FieldId id) {
    FieldDefinition definition;
    definition.layout.head.id = id;
    EXPECT_EQ(form.library.call(FunctionCode::GetFieldDef, &definition), 0);
    return definition;
}

// Sent and not posted: the window has dealt with the notice by the time this returns, so its
// effects can be checked on the next line.
void Notify(HWND window, MCIDEVICEID device) {
    ::SendMessageA(window, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(device));
}

TEST_F(MediaFields, OneSoundPlaysAtATimeAndASoundThatPlaysOnceIsHeldAfterwards) {
    ShownPanel form(kSounds);
    // Needs the loaded module, so it follows the form, and precedes display, which sends the first
    // commands. As the later local it is also destroyed before the form.
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    form.display();
    ASSERT_EQ(Mci().taken(MCI_OPEN).size(), 1u);
    EXPECT_EQ(Mci().taken(MCI_OPEN)[0].element, "ding.wav");
    ASSERT_EQ(Mci().taken(MCI_PLAY).size(), 1u);
    // Without this flag the system would send no notice, and the sound's end would go unseen.
    EXPECT_NE(Mci().taken(MCI_PLAY)[0].flags & MCI_NOTIFY, 0u);
    // Kept because the notice must go to this window after another panel has been opened.
    const HWND first = form.window();

    // While it plays, another sound is not started.
    form.open("AGAIN");
    form.display();
    EXPECT_EQ(Mci().taken(MCI_OPEN).size(), 1u);

    // Its end closes it, and frees the way for the next.
    Notify(first, 1);
    ASSERT_EQ(Mci().taken(MCI_CLOSE).size(), 1u);
    EXPECT_EQ(Mci().taken(MCI_CLOSE)[0].device, 1u);
    form.open("ONCE");
    form.display();
    ASSERT_EQ(Mci().taken(MCI_OPEN).size(), 2u);
    EXPECT_EQ(Mci().taken(MCI_OPEN)[1].element, "chime.wav");
    // Device 2, though this is the third sound displayed: the one in AGAIN was never opened and
    // took no number.
    Notify(form.window(), 2);
    // Shown again, a sound that plays once stays silent.
    ::InvalidateRect(form.window(), nullptr, TRUE);
    ::UpdateWindow(form.window());
    EXPECT_EQ(Mci().taken(MCI_OPEN).size(), 2u);
}

TEST_F(MediaFields, ASoundThatDoesNotStartIsClosedAndTheNextOnePlays) {
    ShownPanel form(kSounds);
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    Mci().refusesToPlay = true;
    form.display();
    ASSERT_EQ(Mci().taken(MCI_PLAY).size(), 1u);
    ASSERT_EQ(Mci().taken(MCI_CLOSE).size(), 1u) << "no notice comes of a sound that does not play";
    EXPECT_EQ(Mci().taken(MCI_CLOSE)[0].device, 1u);

    Mci().refusesToPlay = false;
    form.open("AGAIN");
    form.display();
    ASSERT_EQ(Mci().taken(MCI_OPEN).size(), 2u);
    EXPECT_EQ(Mci().taken(MCI_OPEN)[1].element, "dong.wav");
    // The refused play counts as the first, the one of dong.wav as the second.
    EXPECT_EQ(Mci().taken(MCI_PLAY).size(), 2u);
}

/// Whether the area of the field, at a cell of 8 by 16 pixels and so many cells wide and high, shows the
/// hatching of a medium that cannot be shown.
bool ShowsPlaceholder(const ShownPanel& form, int row, int column, int width, int height) {
    const auto window = form.windowRecord();
    const int cellWidth = window.state.cellWidth, cellHeight = window.state.cellHeight;
    // With cells of 8 by 16, a field at row 1, column 1 of 4 by 2 cells covers x from 8 to 40 and
    // y from 16 to 48.
    const RECT area{column * cellWidth, row * cellHeight, (column + width) * cellWidth,
                    (row + height) * cellHeight};
    const support::Picture picture = support::Picture::ofClient(form.window());
    // Black within the area is taken for the hatching, so the field must hold nothing else that is
    // black.
    return picture.boundsOf(RGB(0, 0, 0), area).right > 0;
}

TEST_F(MediaFields, AVideoThatCannotBeOpenedShowsThePlaceholderAndTakesNoSlot) {
    ShownPanel form(R"(
panel BROKEN size=30x6 title=Broken window=dialog keys=Enter
  image 1,1 name=FILM type=video value="--------broken.avi" size=4x2
end
)");
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    Mci().unopenable = "broken.avi";
    form.display();
    ASSERT_EQ(Mci().taken(MCI_OPEN).size(), 1u);
    EXPECT_EQ(Mci().taken(MCI_OPEN)[0].element, "broken.avi");
    // The failed open is itself the one command, so this rules out a play, a status question and a
    // close.
    EXPECT_EQ(Mci().commands.size(), 1u) << "nothing more is asked of a device that did not open";
    EXPECT_TRUE(ShowsPlaceholder(form, 1, 1, 4, 2));
}

TEST_F(MediaFields, OnTheDesignSurfaceNothingPlays) {
    ShownPanel form(kSounds);
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    form.open("DESIGN");
    form.display();
    // The video's window is opened, and neither it nor the sound is played.
    ASSERT_EQ(Mci().taken(MCI_OPEN).size(), 1u);
    EXPECT_EQ(Mci().taken(MCI_OPEN)[0].element, "film.avi");
    EXPECT_EQ(Mci().taken(MCI_PLAY).size(), 0u);
    // The editor saves what its surface shows: a medium that plays once stays so.
    EXPECT_EQ(DefinitionOf(form, 1).attributes.dataType, DataType::AudioReplay);
    EXPECT_EQ(DefinitionOf(form, 2).attributes.dataType, DataType::VideoReplay);
}

TEST_F(MediaFields, StoringTheDefinitionOfAVideoThatPlaysOncePlaysItAgainAndNoSound) {
    ShownPanel form(R"(
panel REPLAY size=30x6 title=Replay window=dialog keys=Enter
  image 1,1 name=CHIME type=audio value="--------chime.wav" size=4x2 id=1
  image 3,1 name=FILM type=video value="--------film.avi" size=4x2 id=2
end
)");
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    form.display();
    ASSERT_EQ(Mci().taken(MCI_OPEN).size(), 2u);
    ASSERT_EQ(Mci().taken(MCI_PLAY).size(), 2u);
    // The sound ends: its device is numbered by the order of the opens.
    const bool soundFirst = Mci().taken(MCI_OPEN)[0].element == "chime.wav";
    // The order in which the two fields open is not fixed by the test: the sound is device 1 if it
    // was opened first, otherwise 2.
    Notify(form.window(), soundFirst ? 1 : 2);
    ASSERT_EQ(Mci().taken(MCI_CLOSE).size(), 1u);

    for (const auto& [id, type] :
         {std::pair{1, DataType::AudioReplay}, std::pair{2, DataType::VideoReplay}}) {
        // Starts from the definition as it stands, so that the data type is the only thing changed
        // by the store.
        FieldDefinition definition = DefinitionOf(form, static_cast<FieldId>(id));
        definition.attributes.dataType = type;
        EXPECT_EQ(form.library.call(FunctionCode::SetFieldDef, &definition), 0);
    }
    EXPECT_EQ(Mci().taken(MCI_OPEN).size(), 2u) << "a stored sound does not start";
    EXPECT_EQ(Mci().taken(MCI_PLAY).size(), 3u) << "the video plays again";
}

TEST_F(MediaFields, AVideoSizedToAFieldOfNoHeightIsOneLineHigh) {
    ShownPanel form(R"(
panel FITTED size=30x6 title=Fitted window=dialog keys=Enter
  image 1,1 name=FILM type=video value="--------film.avi" size=8x0 fit=image
end
)");
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    // A real window, since its size is measured afterwards. It starts at 1 by 1, so the size found
    // must have been set during the display, and it has to exist before that.
    Mci().videoWindow =
        ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, form.window(), nullptr, nullptr, nullptr);
    form.display();
    RECT video{};
    ::GetWindowRect(Mci().videoWindow, &video);
    const auto window = form.windowRecord();
    EXPECT_EQ(video.right - video.left, 8 * window.state.cellWidth);
    EXPECT_EQ(video.bottom - video.top, window.state.cellHeight);
    ::DestroyWindow(Mci().videoWindow);
}

/// Whether the point of a cell, in the window's client area, is to be painted again.
bool IsToBePainted(HWND window, const ShownPanel& form, int row, int column) {
    const auto record = form.windowRecord();
    // The middle of the cell, clear of its edges: with cells of 8 by 16, row 5 and column 12 give
    // x = 100 and y = 88.
    const int x = column * record.state.cellWidth + record.state.cellWidth / 2;
    const int y = row * record.state.cellHeight + record.state.cellHeight / 2;
    const HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    // FALSE keeps the query from erasing the background.
    const bool inside = ::GetUpdateRgn(window, region, FALSE) != NULLREGION && ::PtInRegion(region, x, y);
    ::DeleteObject(region);
    return inside;
}

TEST_F(MediaFields, ASoundFieldNarrowedOnTheDesignSurfaceIsDrawnAgainOverItsOldArea) {
    ShownPanel form(R"(
panel SURFACE size=30x8 title=Surface window=dialog keys=Enter color=4
  image 1,1 name=BELL type=audio value="--------bell.wav" size=8x2 id=1
  entry 5,10 name=CODE id=2 length=6
end
)");
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    form.display();
    // Storing the entry unchanged makes it the current field, and draws nothing.
    FieldDefinition entry = DefinitionOf(form, 2);
    ASSERT_EQ(form.library.call(FunctionCode::SetFieldDef, &entry), 0);
    ::ValidateRect(form.window(), nullptr);

    FieldDefinition sound = DefinitionOf(form, 1);
    // Layout sizes are in tenths of a cell, so the width goes from 80 to 20, from eight cells to
    // two. Column 6 then lies in the old area but outside the new one.
    sound.layout.width = 20;
    ASSERT_EQ(form.library.call(FunctionCode::SetFieldDef, &sound), 0);
    EXPECT_TRUE(IsToBePainted(form.window(), form, 1, 6)) << "the placeholder's old area";
    EXPECT_FALSE(IsToBePainted(form.window(), form, 5, 12)) << "the current field";
    EXPECT_TRUE(Mci().commands.empty());
}

TEST_F(MediaFields, AFieldTakesTheSizeOfItsVideoExceptOnTheDesignSurface) {
    ShownPanel form(R"(
panel PLAYED size=30x10 title=Played window=dialog keys=Enter
  image 1,1 name=FILM type=video-held value="--------film.avi" size=8x4 id=1
end
panel DESIGN size=30x10 title=Design window=dialog keys=Enter color=4
  image 1,1 name=FILM type=video-held value="--------film.avi" size=8x4 id=1
end
)");
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    Mci().videoSize = {0, 0, 160, 64};
    form.display();
    const auto window = form.windowRecord();
    const FieldLayout played = DefinitionOf(form, 1).layout;
    // In tenths of a cell again: at 8 by 16 pixels a cell, 160 by 64 pixels become 200 by 40. The
    // width is what differs there from the 80 by 40 written in the panel.
    EXPECT_EQ(played.width, 160 * 10 / window.state.cellWidth);
    EXPECT_EQ(played.height, 64 * 10 / window.state.cellHeight);

    form.open("DESIGN");
    form.display();
    const FieldLayout designed = DefinitionOf(form, 1).layout;
    EXPECT_EQ(designed.width, 80);
    EXPECT_EQ(designed.height, 40);
}

TEST_F(MediaFields, RemovingAPanelStartsTheMediaOfThePanelsThatStay) {
    ShownPanel form(R"(
panel SHOW size=30x10 title=Show window=dialog keys=Enter
  image 1,1 name=FILM type=video value="--------film.avi" size=8x4
  image 6,1 name=DING type=audio value="--------ding.wav" size=4x2
end
panel NOTE size=10x2 row=8
  text 0,0 "Note"
end
)");
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    form.display();
    ASSERT_EQ(form.library.callWithName(FunctionCode::LoadPanel, "NOTE"), 0);
    ASSERT_EQ(Mci().taken(MCI_PLAY).size(), 2u);

    EXPECT_EQ(form.library.callWithName(FunctionCode::RemovePanel, "NOTE"), 0);
    EXPECT_EQ(Mci().taken(MCI_CLOSE).size(), 2u) << "the window's media stop";
    const std::vector<MciCommand> opened = Mci().taken(MCI_OPEN);
    ASSERT_EQ(opened.size(), 4u);
    // The reopening must also keep the order of the first opens, whichever that was.
    EXPECT_EQ(opened[2].element + " " + opened[3].element, opened[0].element + " " + opened[1].element);
    EXPECT_EQ(Mci().taken(MCI_PLAY).size(), 4u) << "and start again";
}

// Six panels, one more than the number of windows that may show video, each with a clip of its own
// so that an open can be traced to its panel.
std::string VideoPanels() {
    std::string source;
    for (int panel = 1; panel <= 6; ++panel) {
        const std::string name = "VIDEO" + std::to_string(panel);
        source += "panel " + name + " size=30x6 title=" + name + " window=dialog keys=Enter\n" +
                  "  image 1,1 type=video value=\"--------clip" + std::to_string(panel) +
                  ".avi\" size=8x4\nend\n";
    }
    return source;
}

TEST_F(MediaFields, AtMostFiveWindowsShowVideoAndAnEndedVideoStandsOnItsFirstFrame) {
    ShownPanel form(VideoPanels());
    const support::ImportPatch patch(form.library.module(), "mciSendCommandA", SendToStandIn);
    form.display();
    const HWND first = form.window();
    // The form already shows the first panel, so four more bring the count to five.
    for (int panel = 2; panel <= 5; ++panel) {
        form.open("VIDEO" + std::to_string(panel));
        form.display();
    }
    // The end of the first window's video, while the last window is current, rewinds that video, and plays
    // nothing again.
    Notify(first, 1);
    ASSERT_EQ(Mci().taken(MCI_SEEK).size(), 1u);
    EXPECT_EQ(Mci().taken(MCI_SEEK)[0].device, 1u);
    EXPECT_EQ(Mci().taken(MCI_PLAY).size(), 5u);

    form.open("VIDEO6");
    form.display();
    const std::vector<MciCommand> opened = Mci().taken(MCI_OPEN);
    // Unlike a file that fails to open, the sixth video is not even asked for: no open is noted
    // for it.
    ASSERT_EQ(opened.size(), 5u) << "the sixth window shows the placeholder";
    for (std::size_t slot = 0; slot < opened.size(); ++slot) {
        EXPECT_EQ(opened[slot].element, "clip" + std::to_string(slot + 1) + ".avi");
        // Aliases count from 0 and devices from 1, so clip1.avi has alias "0" and device 1.
        EXPECT_EQ(opened[slot].alias, std::to_string(slot));
    }
    EXPECT_EQ(Mci().taken(MCI_PLAY).size(), 5u);
    EXPECT_TRUE(ShowsPlaceholder(form, 1, 1, 8, 4)) << "drawn in the sixth window";
}

}  // namespace
}  // namespace runtime
