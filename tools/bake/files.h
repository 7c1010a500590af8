// Whole files, the cache of baked things, and work spread over all cores.
#pragma once

#include <functional>
#include <string>

namespace bake {

/// These throw, naming the file. Writing makes the folders and never leaves half a file.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

/// The bytes made from a recipe, kept by the recipe's hash in the user's cache folder or in
/// $TAMSIVORN_BAKE_CACHE.
std::string cached(const std::string& recipe, const std::function<std::string()>& make);

/// Runs job(0) to job(count - 1), and shows their progress when they take a while.
void inParallel(const std::string& what, std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace bake
