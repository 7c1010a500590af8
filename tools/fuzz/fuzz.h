// What the libFuzzer targets share. Each defines `fuzz`, which must take any bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

void fuzz(const std::string& input);

inline void check(bool held, const char* promise) {
    if (held)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz({bytes, bytes + size});
    return 0;
}
