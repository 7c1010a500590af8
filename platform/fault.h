// Mismatches between code and art: a missing child, label, symbol, sound or text.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// The game prints the message and plays on; the play runner fails the script.
void reportFault(const std::string& message);

void setFaultHandler(std::function<void(const std::string&)> handler);

} // namespace platform
