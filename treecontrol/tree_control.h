// One tree control: a window of its own that holds the system's tree view, keeps the item that the program
// works on, and reports what the user does to the panel window that it lies in.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <optional>

#include "treecontrol/tree_block.h"

namespace treecontrol {

class TreeControl {
public:
    /// Makes the control as a child of the panel window; null when it cannot be made.
    static HWND Create(HINSTANCE instance, HWND panel, int controlId, RECT place);

    /// The control of a window that `Create` made, or null.
    static TreeControl* Of(HWND window);

    /// The library's slot in the runtime, which leads the code of each event reported.
    static void SetEventSlot(std::uint8_t slot);

    /// Codes 80 and 81: carry out the block's request, leaving the answer in its return-code word.
    void set(TreeControlBlock& block);
    void get(TreeControlBlock& block);

    TreeControl(const TreeControl&) = delete;
    TreeControl& operator=(const TreeControl&) = delete;

private:
    TreeControl(HWND container, HWND tree, int controlId);

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT notified(const NMHDR& header);

    void report(TreeEvent event) const;
    void select(HTREEITEM item);
    void insert(const TreeControlBlock& block);
    void goToLevel(int level);
    bool selectPlace(int place);
    void endDrag(POINT screen);
    void dropAt(POINT screen);
    /// A request of the program's: a drop held for it is let go.
    void heardFromProgram();

    int levelOf(HTREEITEM item) const;
    int placeOf(HTREEITEM item) const;
    HTREEITEM parentOf(HTREEITEM item) const;
    HTREEITEM firstOfLevel() const;
    void copyText(HTREEITEM item, TreeControlBlock& block) const;

    HWND container_;
    HWND tree_;
    int fieldId_;
    /// The item that the program's requests work on, and the parent of the current level (the root for
    /// the top level).
    HTREEITEM selected_ = nullptr;
    HTREEITEM level_ = TVI_ROOT;
    /// Set while the user drags an item out of the tree, and while the control selects one itself.
    bool dragging_ = false;
    bool selecting_ = false;
    /// From the report of a drag until the program's next request, which shows that it has taken the
    /// report; a drop in that time waits for it here.
    bool dragUnheard_ = false;
    std::optional<POINT> heldDrop_;
};

}  // namespace treecontrol
