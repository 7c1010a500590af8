// The zip library's functions, loaded when the first package is read: with the ciphers that it pulls in, it
// would hold up the start before the window opens, while the packages are read beside it.
#pragma once

#include <zip.h>

namespace platform {

// clang-format off
#define TAMSIVORN_ZIP_FUNCTIONS(X) \
    X(close) \
    X(discard) \
    X(file_add) \
    X(file_set_mtime) \
    X(fopen_index) \
    X(fread) \
    X(fclose) \
    X(get_num_entries) \
    X(open_from_source) \
    X(set_file_compression) \
    X(source_buffer_create) \
    X(source_free) \
    X(source_close) \
    X(source_keep) \
    X(source_open) \
    X(source_read) \
    X(source_stat) \
    X(stat_index)
// clang-format on

struct ZipLibrary {
#define TAMSIVORN_ZIP_POINTER(name) decltype(&zip_##name) name;
    TAMSIVORN_ZIP_FUNCTIONS(TAMSIVORN_ZIP_POINTER)
#undef TAMSIVORN_ZIP_POINTER
};

/// Loaded once, from any thread. Throws if it is not installed.
const ZipLibrary& zipLibrary();

} // namespace platform
