// The small window "$$VMTPRG" that tells how far the preview has come while it gets or prints pages.
// It is open exactly as long as this object.
#pragma once

#include <string>

namespace printer {

class ProgressWindow {
public:
    explicit ProgressWindow(const std::string& title);
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;
    ~ProgressWindow();

    /// Shows the text, a blank and the page's number as its one line. The window is current afterwards.
    void show(const std::string& text, int page) const;

private:
    bool opened_;
};

}  // namespace printer
