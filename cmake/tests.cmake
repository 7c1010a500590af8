# The play runner, the unit tests and the play scripts.

sources_in(runner_sources tools/play tests/support)
list(FILTER runner_sources EXCLUDE REGEX "/main.cpp$")
add_library(play_runner STATIC ${runner_sources})
target_link_libraries(play_runner PUBLIC game PkgConfig::TESTING)
target_compile_definitions(play_runner PRIVATE PLAY_SCRIPTS="${PROJECT_SOURCE_DIR}/tests/play")

add_executable(play tools/play/main.cpp)
target_link_libraries(play PRIVATE play_runner CLI11::CLI11)
add_dependencies(play packages test_packages)

sources_in(bench_sources tools/bench)
list(FILTER bench_sources EXCLUDE REGEX "/bare_window.cpp$")
add_executable(bench ${bench_sources} tests/window/desktop.cpp tests/window/process.cpp tests/window/real_game.cpp)
target_link_libraries(bench PRIVATE play_runner PkgConfig::X11)
target_compile_definitions(bench PRIVATE PLAY_SCRIPTS="${PROJECT_SOURCE_DIR}/tests/play")
add_executable(bare_window tools/bench/bare_window.cpp)
target_link_libraries(bare_window PRIVATE common_options PkgConfig::SDL)
add_dependencies(bench bare_window play tamsivorn test_packages)

# The leaks that a library keeps until the process ends are known however ctest is started, and the
# programs that a test starts know them too.
if(TAMSIVORN_SANITIZE)
    set(known_leaks ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/known-leaks.txt:print_suppressions=0")
    set(known_leaks_of_tests PROPERTIES ${known_leaks})
endif()

sources_in(unit_sources tests/unit)
add_executable(unit_tests ${unit_sources})
target_compile_definitions(unit_tests PRIVATE SOURCE_FOLDER="${PROJECT_SOURCE_DIR}")
target_link_libraries(unit_tests PRIVATE play_runner GTest::gtest_main GTest::gmock)
add_dependencies(unit_tests packages test_packages)
include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST ${known_leaks_of_tests})

sources_in(window_sources tests/window)
add_executable(window_tests ${window_sources})
target_link_libraries(window_tests PRIVATE play_runner GTest::gtest_main PkgConfig::X11)
add_dependencies(window_tests tamsivorn test_packages)
gtest_discover_tests(window_tests DISCOVERY_MODE PRE_TEST ${known_leaks_of_tests})

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/play/*.play)
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND play ${PROJECT_SOURCE_DIR}/tests/${script})
    set_tests_properties(${script} PROPERTIES FAIL_REGULAR_EXPRESSION "small: " ${known_leaks})
endforeach()

# The contract between level art that ships nowhere yet and the code that will look for its names.
sources_in(art_test_sources tests/art)
add_executable(art_tests ${art_test_sources})
target_link_libraries(art_tests PRIVATE art kit platform PkgConfig::BAKING flite flite_cmu_us_rms GTest::gtest_main)
gtest_discover_tests(art_tests DISCOVERY_MODE PRE_TEST ${known_leaks_of_tests})
