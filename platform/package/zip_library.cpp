/*
 * Opens libzip at the first call, fills a table with its functions by name and hands out that same
 * table ever after, keeping the library open beneath it.
 */
#include "platform/package/zip_library.h"

#include "platform/on_demand.h"

namespace platform {

namespace {

ZipLibrary load(const OnDemandLibrary& library) {
    ZipLibrary functions{};
#define TAMSIVORN_ZIP_LOAD(name) functions.name = library.function<decltype(&zip_##name)>("zip_" #name);
    TAMSIVORN_ZIP_FUNCTIONS(TAMSIVORN_ZIP_LOAD)
#undef TAMSIVORN_ZIP_LOAD
    return functions;
}

} // namespace

const ZipLibrary& zipLibrary() {
    static const OnDemandLibrary library("libzip.so.4");
    static const ZipLibrary functions = load(library);
    return functions;
}

} // namespace platform
