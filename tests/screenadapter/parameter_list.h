// The block of `call-screen-adapter` as a program builds it: the addresses of its own items.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screenadapter/parameter_list.h"

namespace support {

class AdapterCall {
public:
    AdapterCall& give(screenadapter::Parameter parameter, void* item) {
        addresses_[static_cast<std::size_t>(parameter) - 1] =
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(item));
        return *this;
    }

    /// The command's item, which a failure overwrites with its status word.
    AdapterCall& command(const std::string& text) {
        command_ = text;
        command_.resize(3, ' ');
        return give(screenadapter::Parameter::Command, command_.data());
    }

    /// A screen name of four characters.
    AdapterCall& screen(const std::string& name) {
        screen_ = name;
        screen_.resize(4, ' ');
        return give(screenadapter::Parameter::Screen, screen_.data());
    }

    void* block() { return addresses_.data(); }
    const std::string& commandItem() const { return command_; }

private:
    std::array<std::uint32_t, screenadapter::kParameterCount> addresses_{};
    std::string command_;
    std::string screen_;
};

}  // namespace support
