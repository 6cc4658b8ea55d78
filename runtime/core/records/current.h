// What the function codes mean by "the" window, panel or field. All are handles, so none ever needs
// binding again after objects have moved, and each turns into nothing when its object is deleted.
#pragma once

#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"

namespace runtime {

Window CurrentWindow();
Panel CurrentPanel();
Field CurrentField();

/// False, with nothing changed, when there is no such window. The current panel stays as it is.
bool SelectWindow(Window window);

/// Choosing another panel, or nothing, leaves no field current.
void SelectPanel(Panel panel);

/// False, with nothing changed, when the current panel has no such field.
bool SelectField(FieldId id);
void SelectNoField();

/// Makes the window, panel and field that are current now current again when it goes.
class CurrentObjectsKeeper {
public:
    CurrentObjectsKeeper() = default;
    CurrentObjectsKeeper(const CurrentObjectsKeeper&) = delete;
    CurrentObjectsKeeper& operator=(const CurrentObjectsKeeper&) = delete;
    ~CurrentObjectsKeeper();

private:
    Window window_ = CurrentWindow();
    Panel panel_ = CurrentPanel();
    Field field_ = CurrentField();
};

}  // namespace runtime
