// A system library that is opened only when the game first needs it, so that the start does not pay for it.
// It stays loaded to the end, so that its functions may be called while the game closes.
#pragma once

#include <memory>
#include <string>

namespace platform {

class OnDemandLibrary {
public:
    /// Throws, naming the library, if it is not installed.
    explicit OnDemandLibrary(const std::string& soname);

    /// Throws if the library lacks the function.
    template <class Function> Function function(const char* name) const {
        return reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    std::string soname_;
    std::unique_ptr<void, int (*)(void*)> handle_;
};

} // namespace platform
