// Reading, writing and caching files.
#include "tools/bake/files.h"

#include "art/kit/random.h"
#include "platform/parallel.h"

#include <atomic>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <future>
#include <sstream>
#include <unistd.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

// The first variable that is set wins. TAMSIVORN_BAKE_CACHE is used as it stands, while the others
// get a subfolder: HOME=/home/me gives /home/me/.cache/tamsivorn-bake.
fs::path cacheFolder() {
    if (const char* chosen = std::getenv("TAMSIVORN_BAKE_CACHE"))
        return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"))
        return fs::path(caches) / "tamsivorn-bake";
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "tamsivorn-bake";
}

} // namespace

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Made absolute first, as a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays on one file system and replaces the
    // file in one step. The thread's number keeps threads that write the same path apart.
    const std::string draft = fmt::format("{}.{}", path, gettid());
    // Flushed within the condition, so that a full disk is noticed before the rename.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
    fs::rename(draft, path);
}

std::string cached(const std::string& recipe, const std::function<std::string()>& make) {
    const fs::path file = cacheFolder() / fmt::format("{:016x}-{:x}", kit::hash(recipe), recipe.size());
    // A file that exists is complete, thanks to the rename in writeFile(). Two threads that both
    // miss it both make the bytes, and the later one replaces the file.
    if (fs::exists(file))
        return readFile(file);
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

void inParallel(const std::string& what, std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> done = 0;
    // The work has a thread of its own, which leaves this one free to report every four seconds.
    // Shorter work prints nothing.
    auto work = std::async(std::launch::async, [&] {
        platform::inParallel(count, [&](std::size_t index) {
            job(index);
            ++done;
        });
    });
    while (work.wait_for(std::chrono::seconds(4)) != std::future_status::ready)
        fmt::print(stderr, "  {}: {} of {}\n", what, done.load(), count);
    // Throws here what the work has thrown.
    work.get();
}

} // namespace bake
