// The transfer library's functions, loaded at the first request: with the libraries that it pulls in, it
// would cost the start more than anything else that the game links.
#pragma once

#include <curl/curl.h>

namespace platform {

// clang-format off
#define TAMSIVORN_CURL_FUNCTIONS(X) \
    X(global_init) \
    X(easy_init) \
    X(easy_cleanup) \
    X(easy_setopt) \
    X(easy_getinfo) \
    X(easy_strerror) \
    X(multi_init) \
    X(multi_cleanup) \
    X(multi_add_handle) \
    X(multi_remove_handle) \
    X(multi_info_read) \
    X(multi_poll) \
    X(multi_perform)
// clang-format on

struct CurlLibrary {
#define TAMSIVORN_CURL_POINTER(name) decltype(&curl_##name) name;
    TAMSIVORN_CURL_FUNCTIONS(TAMSIVORN_CURL_POINTER)
#undef TAMSIVORN_CURL_POINTER
};

/// Loaded and initialised once, from any thread. Throws if it is not installed.
const CurlLibrary& curl();

} // namespace platform
