// Edit controls, and the text of any control. The rest is declared by the display's seam.
#pragma once

namespace runtime::display {

/// While one of these lives, what an edit control reports is the runtime's doing and not the user's.
class OwnTextChange {
public:
    OwnTextChange();
    OwnTextChange(const OwnTextChange&) = delete;
    OwnTextChange& operator=(const OwnTextChange&) = delete;
    ~OwnTextChange();

    static bool isUnderWay();
};

}  // namespace runtime::display
