// A package of symbols, pictures, sounds, texts and code, and the domains in which they are found by name.
#pragma once

#include "platform/display/clip.h"

#include <stdexcept>

namespace platform {

class Stage;
struct Library;

/// Packages made for another version are refused.
inline constexpr int engineVersion = 1;

struct PackageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Sound {
    std::string name;
    std::string ogg;
    double seconds = 0;
};

/// Dropping the last reference unloads its code, so whatever that code made must be gone by then.
class Package {
public:
    /// Opens trusted bytes: a shipped file's, or a download's after its signature was checked. Throws a
    /// PackageError when they are damaged, carry another name or were made for another engine. Runs no code.
    static std::shared_ptr<Package> open(std::string bytes, std::string_view expectedName);
    explicit Package(std::shared_ptr<const Library> library);
    ~Package();

    const std::string& name() const;
    /// An `extern "C"` function of the package's code, which is loaded at the first call. Throws a
    /// PackageError when there is none.
    template <class Function> Function* entryPoint(const char* name) {
        return reinterpret_cast<Function*>(codeSymbol(name));
    }

    /// For the platform itself.
    const std::shared_ptr<const Library>& library() const { return library_; }

private:
    struct Code;

    void* codeSymbol(const char* name);

    std::shared_ptr<const Library> library_;
    std::unique_ptr<Code> code_;
};

/// The first package to bring a name keeps it, and a parent's names come before a child's.
class Domain {
public:
    explicit Domain(Stage& stage, const Domain* parent = nullptr) : stage_(stage), parent_(parent) {}

    void add(std::shared_ptr<Package> package);

    bool has(std::string_view symbol) const;
    /// A new clip, off the stage. The name is that of the field that will hold it.
    Clip create(std::string_view symbol, std::string name) const;
    bool hasSound(std::string_view name) const;
    /// A missing sound is reported as a fault and gives null.
    std::shared_ptr<const Sound> sound(std::string_view name) const;
    /// In the stage's language, else in English, else empty.
    std::string text(std::string_view id) const;

private:
    template <class Test> std::shared_ptr<const Library> first(Test test) const;

    Stage& stage_;
    const Domain* parent_;
    std::vector<std::shared_ptr<Package>> packages_;
};

} // namespace platform
