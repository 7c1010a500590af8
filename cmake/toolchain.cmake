# Compiler and linker settings, and how sources are found.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_library(common_options INTERFACE)
target_include_directories(common_options INTERFACE ${PROJECT_SOURCE_DIR})
# Table rows name only the fields that they use. GCC 12 warns falsely of overlapping string copies.
target_compile_options(common_options INTERFACE
    -Wall -Wextra -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# For everything that runs while the game is played.
add_library(game_options INTERFACE)
target_link_libraries(game_options INTERFACE common_options)
target_compile_options(game_options INTERFACE -O1)
if(TAMSIVORN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(game_options INTERFACE ${sanitizers} -g1 -D_GLIBCXX_ASSERTIONS
        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    target_link_options(game_options INTERFACE ${sanitizers})
endif()

# Every C++ source below some folders, which may hold wildcards.
function(sources_in result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
