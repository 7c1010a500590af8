// A keypad with a short display.
#pragma once

#include <string>

namespace level_engine {

class Keypad {
public:
    Keypad(std::string_view code, std::size_t displayLength) : code_(code), displayLength_(displayLength) {}

    /// A digit too many wipes the display.
    void type(int digit) {
        if (display_.size() < displayLength_)
            display_ += char('0' + digit);
        else
            clear();
    }
    void clear() { display_.clear(); }
    /// A wrong code is wiped.
    bool enter() {
        if (display_ != code_)
            clear();
        return display_ == code_;
    }

    const std::string& display() const { return display_; }

private:
    std::string code_;
    std::size_t displayLength_;
    std::string display_;
};

} // namespace level_engine
