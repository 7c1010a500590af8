/*
 * Looks up the listed libcurl functions by name at the first call of `curl()`, initialises
 * libcurl, and hands out that same table from then on.
 */
#include "platform/net/curl_library.h"

#include "platform/on_demand.h"

namespace platform {

namespace {

CurlLibrary load(const OnDemandLibrary& library) {
    CurlLibrary functions{};
#define TAMSIVORN_CURL_LOAD(name) functions.name = library.function<decltype(&curl_##name)>("curl_" #name);
    TAMSIVORN_CURL_FUNCTIONS(TAMSIVORN_CURL_LOAD)
#undef TAMSIVORN_CURL_LOAD
    functions.global_init(CURL_GLOBAL_DEFAULT);
    return functions;
}

} // namespace

const CurlLibrary& curl() {
    static const OnDemandLibrary library("libcurl.so.4");
    // If loading throws, the static stays unset and the next call tries again.
    static const CurlLibrary functions = load(library);
    return functions;
}

} // namespace platform
