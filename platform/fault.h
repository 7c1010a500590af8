// Telling of what has gone wrong.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// A line on the standard error stream.
void complain(const std::string& message);

/// A mismatch between code and art: a missing child, label, symbol, sound or text.
/// The game complains and plays on; the play runner fails the script.
void reportFault(const std::string& message);

void setFaultHandler(std::function<void(const std::string&)> handler);

} // namespace platform
