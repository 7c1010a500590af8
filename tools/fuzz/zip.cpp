// Any bytes as a package's zip.
#include "platform/package/zip.h"

#include "tools/fuzz/fuzz.h"

void fuzz(const std::string& input) {
    try {
        platform::unzipped(input);
    } catch (const platform::PackageError&) {
    }
}
