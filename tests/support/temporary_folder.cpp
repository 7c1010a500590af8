// Makes and removes a test's folder.
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace support {

// The space makes sure that paths are encoded wherever they become addresses.
TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tamsivorn test XXXXXX") {
    if (!::mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace support
