// One line of a play script, read word by word.
#pragma once

#include "platform/storage/save_value.h"

#include <stdexcept>

namespace play {

/// A line that makes no sense, or one that did not hold.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Every reader throws a ScriptError when the line does not go on as it expects.
class Words {
public:
    /// Drops the line's comment.
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }
    const std::string& rest() const { return rest_; }
    std::string peek() const;

    std::string word();
    double number();
    /// Takes the next word if it is this one.
    bool accept(std::string_view expected);
    void require(std::string_view expected);
    /// These take all that is left.
    platform::SaveValue json();
    std::string text();
    void requireEnd() const;

private:
    std::string rest_;
};

double numberIn(std::string_view word);

} // namespace play
