// Where complaints and faults go.
#include "platform/fault.h"

#include <cstdio>

namespace platform {
namespace {

// Empty until one is set; setting an empty function brings back the plain complaint on the error
// stream.
std::function<void(const std::string&)> faultHandler;

} // namespace

void complain(const std::string& message) {
    std::fprintf(stderr, "tamsivorn: %s\n", message.c_str());
}

void reportFault(const std::string& message) {
    if (faultHandler)
        faultHandler(message);
    else
        complain(message);
}

// Replaces the previous handler; there is only one at a time.
void setFaultHandler(std::function<void(const std::string&)> handler) {
    faultHandler = std::move(handler);
}

} // namespace platform
