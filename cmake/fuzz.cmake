# The libFuzzer targets, which only the fuzz preset builds. tools/fuzz/run.sh runs them.

target_compile_options(game_options INTERFACE -fsanitize=fuzzer-no-link,float-cast-overflow)

file(GLOB fuzz_sources CONFIGURE_DEPENDS tools/fuzz/*.cpp)
foreach(source ${fuzz_sources})
    cmake_path(GET source STEM name)
    add_executable(fuzz_${name} ${source} tests/support/mutator.cpp tests/support/temporary_folder.cpp)
    target_link_libraries(fuzz_${name} PRIVATE platform -fsanitize=fuzzer)
endforeach()
