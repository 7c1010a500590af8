/*
 * Opens a shared library at run time and finds its functions by name, throwing with the loader's
 * own message when the library or a function is missing.
 */
#include "platform/on_demand.h"

#include <dlfcn.h>
#include <stdexcept>

namespace platform {

namespace {

std::string lastError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

} // namespace

OnDemandLibrary::OnDemandLibrary(const std::string& soname)
    : soname_(soname), handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE), dlclose) {
    if (!handle_)
        throw std::runtime_error("cannot load " + soname_ + ": " + lastError());
}

void* OnDemandLibrary::address(const char* name) const {
    if (void* found = dlsym(handle_.get(), name))
        return found;
    throw std::runtime_error(soname_ + " lacks " + name + ": " + lastError());
}

} // namespace platform
