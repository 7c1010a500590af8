// Loading a package's code, and finding names in a domain.
#include "platform/package/package.h"

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/fault.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

/// A shared object loaded from memory, so that the bytes that were checked are the bytes that run.
struct Package::Code {
    Code() = default;
    Code(const Code&) = delete;

    /// The loader knows an object by its path, so the descriptor's number stays taken for as long as the
    /// object is loaded: for good, if it refuses to go.
    ~Code() {
        if (object)
            dlclose(object);
        // RTLD_NOLOAD loads nothing: it gives a handle only if the object is still there, and that
        // handle counts as a reference to hand back. The path needs the descriptor, so closing
        // comes last. After a failed load there is no object, and the descriptor is simply closed.
        if (void* lingering = object ? dlopen(path().c_str(), RTLD_LAZY | RTLD_NOLOAD) : nullptr)
            dlclose(lingering);
        else if (descriptor >= 0)
            close(descriptor);
    }

    // Each result goes into its member at once, so that the destructor can tidy up when a later
    // step throws.
    void load(const Library& library) {
        if (library.code.empty())
            throw PackageError(library.name + " holds no code");
        descriptor = memfd_create(library.name.c_str(), MFD_CLOEXEC);
        // A short write counts as a failure, since the loader would otherwise meet a truncated
        // object.
        if (descriptor < 0 ||
            write(descriptor, library.code.data(), library.code.size()) != std::ssize(library.code))
            throw PackageError("no memory for the code of " + library.name);
        // RTLD_NOW makes an unresolved function fail here and not in the middle of a later call.
        // RTLD_LOCAL keeps the names private, so that several packages may export the same ones.
        object = dlopen(path().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!object)
            throw PackageError(fmt::format("cannot load the code of {}: {}", library.name, dlerror()));
    }

    // The memory file has no name in a directory, and dlopen wants a path, so it is reached
    // through the process's descriptors.
    std::string path() const { return fmt::format("/proc/{}/fd/{}", getpid(), descriptor); }

    int descriptor = -1;
    void* object = nullptr;
};

Package::Package(std::shared_ptr<const Library> library) : library_(std::move(library)) {}
// Defined here because the unique_ptr can destroy a Code only where that type is complete.
Package::~Package() = default;

std::shared_ptr<Package> Package::open(std::string bytes, std::string_view expectedName) {
    return std::make_shared<Package>(std::make_shared<Library>(readPackage(bytes, expectedName)));
}

const std::string& Package::name() const {
    return library_->name;
}

void* Package::codeSymbol(const char* symbol) {
    if (!code_) {
        auto code = std::make_unique<Code>();
        code->load(*library_);
        // Kept only after the load succeeded, so a failed load is tried afresh at the next call.
        code_ = std::move(code);
    }
    void* address = dlsym(code_->object, symbol);
    if (!address)
        throw PackageError(fmt::format("the code of {} lacks {}", name(), symbol));
    return address;
}

void Domain::add(std::shared_ptr<Package> package) {
    packages_.push_back(std::move(package));
}

// The parent searches its own parent first, so the outermost domain wins, then the packages in the
// order they were added. The result shares ownership of the library.
template <class Test> std::shared_ptr<const Library> Domain::first(Test test) const {
    if (auto inherited = parent_ ? parent_->first(test) : nullptr)
        return inherited;
    for (const auto& package : packages_)
        if (test(*package->library()))
            return package->library();
    return nullptr;
}

bool Domain::has(std::string_view symbol) const {
    return first([&](const Library& each) { return each.exports.contains(symbol); }) != nullptr;
}

Clip Domain::create(std::string_view symbol, std::string name) const {
    const auto library = first([&](const Library& each) { return each.exports.contains(symbol); });
    if (!library) {
        reportFault(fmt::format("no package has the symbol {}", symbol));
        return {};
    }
    // The test above found the symbol in this very library, so the lookup cannot miss.
    const Clip clip(instantiate(stage_.state(), library, library->exports.find(symbol)->second));
    clip.setName(std::move(name));
    return clip;
}

bool Domain::hasSound(std::string_view name) const {
    return first([&](const Library& each) { return each.sounds.contains(name); }) != nullptr;
}

std::shared_ptr<const Sound> Domain::sound(std::string_view name) const {
    if (const auto library = first([&](const Library& each) { return each.sounds.contains(name); }))
        return library->sounds.find(name)->second;
    reportFault(fmt::format("no package has the sound {}", name));
    return nullptr;
}

// The English fallback happens within each package, so an earlier package's English string comes
// before a later one's in the stage's language. A missing id gives an empty string without a fault
// report.
std::string Domain::text(std::string_view id) const {
    const auto library = first([&](const Library& each) { return each.text(id, stage_.language()); });
    return library ? *library->text(id, stage_.language()) : "";
}

} // namespace platform
