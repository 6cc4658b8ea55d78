// The small window that tells the user which file version control is moving.
#pragma once

#include <windows.h>

#include <string>

#include "common/owner.h"

namespace remotecall {

void RegisterDownloadWindowClass(HINSTANCE instance);

/// Opens with the first file and closes with this object. If it cannot be created, nothing is shown.
class DownloadWindow {
public:
    explicit DownloadWindow(bool wanted) : wanted_(wanted) {}

    /// Shows the name, unless a fixed DownloadMessageText stands in its place.
    void show(const std::string& fileName);

private:
    void open();

    bool wanted_;
    common::Owner<HWND, common::Calls<::DestroyWindow>> window_;
    HWND text_ = nullptr;
};

}  // namespace remotecall
