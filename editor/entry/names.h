// The names of the editor's windows and panels, the menu ids of its main menu and the codes of the objects
// that it works on.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace editor {

using runtime::Name;

namespace names {

// Members of the editor's own panel file.
inline const Name kLogoPanel{"$logopan"};
inline const Name kMainWindow{"$mainwin"};
inline const Name kMainMenu{"$mainmen"};
inline const Name kScreenWindow{"$scrnwin"};
inline const Name kPropertyWindow{"$props"};
inline const Name kTreeWindow{"$treewin"};
inline const Name kNameDialog{"$namepan"};
inline const Name kTemplateDialog{"$generat"};
inline const Name kProgressPanel{"$genpanl"};
inline const Name kAlignDialog{"$align"};
inline const Name kFieldValuesDialog{"$fldvals"};

// Windows whose panels the editor makes itself.
inline const Name kDesignFrame{"$tempsiz"};
inline const Name kOwnerWindow{"$ownrwin"};
inline const Name kWorkWindow{"$tempwin"};
inline const Name kToolbarWindow{"$tbarwin"};
inline const Name kSplitter{"$spliwin"};
inline const Name kPaneSplitter{"$spl2win"};
inline const Name kToolbarSplitter{"$spl3win"};
inline const Name kPropertyFrame{"$propsiz"};
inline const Name kTreeFrame{"$treesiz"};
inline const Name kScratchWindow{"workwin"};

/// The name of a designed panel that has none of its own yet.
inline const Name kUnnamedPanel{"$temppan"};
inline const Name kWorkToolbar{"$tbar000"};
inline const Name kFirstMenu{"$menu000"};

}  // namespace names

/// The menu ids of "$mainmen" that the editor acts on.
enum class MenuCommand : std::int16_t {
    OpenPanel = 21,
    NewPanel = 22,
    OpenFile = 23,
    NewFile = 24,
    Generate = 25,
    Save = 26,
    SaveAs = 27,
    Exit = 28,
    DeletePanel = 29,
    PickImageSource = 30,
    /// The Insert menu's fields and text, from the text to the horizontal scroll bar.
    InsertFirst = 41,
    InsertLast = 51,
    EditMenu = 52,
    DeleteCurrent = 53,
    DisplayOptions = 61,
    InputOptions = 62,
    DataOptions = 63,
    ValueOptions = 64,
    SupportOptions = 65,
    GroupOptions = 81,
    RepeatGroupOptions = 82,
    CreateToolbar = 83,
    RemoveToolbar = 84,
    ToolbarOptions = 85,
    DeleteGroup = 86,
    DeleteRepeatGroup = 87,
    TabOrder = 111,
    TestRun = 121,
    PlaceWindow = 122,
    About = 142,
    Cut = 161,
    Copy = 162,
    Paste = 163,
    DeleteSelection = 164,
    Undo = 165,
    Align = 166,
};

/// What `CurrentObjectCode` holds besides the id of a field.
enum ObjectCode : std::int16_t {
    kPanelObject = 0,
    kStaticObject = -1,
    kGroupObject = -2,
    kRepeatGroupObject = -3,
    kNothingChosen = -4,
    kNoObject = -99,
};

}  // namespace editor
