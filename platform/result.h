// The outcome of something that may fail for reasons outside the game: a value, or a message saying why not.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

struct Failure {
    std::string message;
};

/// True when it succeeded. `Result<>` carries no value, and `return {};` is its success.
template <class Value = std::monostate> class Result {
public:
    Result() = default;
    Result(Value value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }

    Value& operator*() & { return std::get<Value>(outcome_); }
    const Value& operator*() const& { return std::get<Value>(outcome_); }
    Value operator*() && { return std::get<Value>(std::move(outcome_)); }
    const Value* operator->() const { return &**this; }
    Value valueOr(Value fallback) const { return *this ? **this : std::move(fallback); }

    /// Empty after a success.
    std::string error() const { return *this ? std::string() : std::get<Failure>(outcome_).message; }

private:
    std::variant<Value, Failure> outcome_;
};

} // namespace platform
