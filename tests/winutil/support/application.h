// The tests' side of zlwind32.dll: its exports, and a window such as an application would have.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/support/import_patch.h"
#include "tests/support/input.h"
#include "tests/support/picture.h"
#include "tests/support/shipped_library.h"

/// An entry of the shipped library by its decorated name, and by its "ex" name, which must be the
/// same code: `ZL(LoadToolBar)(parent, instance, name)`.
#define ZL(name) ::winutil::DecoratedEntry<decltype(::winutil::name)>(#name)
#define ZL_EX(name) ::winutil::AliasedEntry<decltype(::winutil::name)>(#name)

namespace winutil {

using support::FileContents;
using support::FileExists;
using support::Picture;
using support::PumpUntil;
using support::PutFile;

const support::ShippedLibrary& Shipped();

template <typename Answer, typename... Arguments>
constexpr int ArgumentBytes(Answer(WINAPI*)(Arguments...)) {
    return 4 * sizeof...(Arguments);
}

template <typename Function>
Function* DecoratedEntry(const std::string& name) {
    const int bytes = ArgumentBytes(static_cast<Function*>(nullptr));
    return Shipped().entry<Function>(('_' + name + '@' + std::to_string(bytes)).c_str());
}

template <typename Function>
Function* AliasedEntry(const std::string& name) {
    Function* entry = Shipped().entry<Function>(("ex" + name).c_str());
    EXPECT_TRUE(entry == DecoratedEntry<Function>(name)) << name;
    return entry;
}

HMODULE ShippedModule();

/// Diverts the library's calls of a system function.
support::ImportPatch Divert(const char* function, auto* replacement) {
    return {ShippedModule(), function, replacement};
}

/// Callers know results as numbers, and so the tests state them as numbers.
int Number(auto result) {
    return static_cast<int>(result);
}

/// A caller's item for a text.
using TextItem = std::array<char, 300>;

/// The test program's module, which holds resources/sample.rc.
HINSTANCE Instance();

/// "x,y widthxheight" in the parent's client area.
std::string PlaceOf(HWND window);

/// Runs `call`, which must show a message box with this title, and answers the box's text.
std::string MessageFrom(const std::string& title, const std::function<void()>& call);

/// A shown, frameless top-level window.
class AppWindow {
public:
    explicit AppWindow(int width = 402, int height = 200);
    AppWindow(const AppWindow&) = delete;
    ~AppWindow() { ::DestroyWindow(window_); }

    HWND get() const { return window_; }
    void resize(int width, int height) const;

    /// Sees every message first.
    std::function<void(UINT, WPARAM, LPARAM)> onMessage;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
};

}  // namespace winutil
