# Bakes the packages, and lays the settings and documents of config/ beside them.

file(GLOB package_format ${PROJECT_SOURCE_DIR}/platform/package/*)
set(bake_command ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake>)

# add_package(NAME name INTO folder TEXTS folder... [CODE folder] [DRAFT])
function(add_package)
    cmake_parse_arguments(PARSE_ARGV 0 arg "DRAFT" "NAME;INTO;CODE" "TEXTS")
    set(package ${PROJECT_BINARY_DIR}/${arg_INTO}/${arg_NAME}.zip)
    list(TRANSFORM arg_TEXTS PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM arg_TEXTS APPEND /*.toml OUTPUT_VARIABLE text_patterns)
    file(GLOB texts CONFIGURE_DEPENDS ${text_patterns})
    if(arg_DRAFT OR TAMSIVORN_DRAFT_TEXT)
        set(draft --draft)
    endif()

    # The code is put in afterwards, so that editing it bakes no art.
    set(baked ${package})
    if(arg_CODE)
        sources_in(code ${arg_CODE})
    endif()
    if(code)
        set(baked ${PROJECT_BINARY_DIR}/package-parts/${arg_NAME}.zip)
        add_library(${arg_NAME} MODULE ${code})
        set_target_properties(${arg_NAME} PROPERTIES LIBRARY_OUTPUT_DIRECTORY package-parts SKIP_BUILD_RPATH ON)
        # A unique symbol would keep the code loaded for good.
        target_compile_options(${arg_NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
        target_link_libraries(${arg_NAME} PRIVATE game)
        add_custom_command(OUTPUT ${package} DEPENDS ${baked} ${arg_NAME} VERBATIM
            COMMAND ${bake_command} add-code ${arg_NAME} ${baked} $<TARGET_FILE:${arg_NAME}> ${package})
    endif()
    # A bake keeps every core busy by itself, and the terminal shows its progress.
    add_custom_command(OUTPUT ${baked} DEPENDS bake ${texts} ${package_format} VERBATIM USES_TERMINAL
        COMMAND ${bake_command} package ${arg_NAME} ${baked} ${draft} --texts ${arg_TEXTS}
        COMMENT "Baking ${arg_NAME}")
    set_property(GLOBAL APPEND PROPERTY ${arg_INTO} ${package})
endfunction()

add_package(NAME Shell INTO packages TEXTS text/Shell text/mail)
foreach(name CL_UI DesignPanel)
    add_package(NAME ${name} INTO packages TEXTS text/${name})
endforeach()

file(GLOB levels CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/levels ${PROJECT_SOURCE_DIR}/levels/level*)
foreach(level ${levels})
    string(REPLACE level VRN_ name ${level})
    add_package(NAME ${name} INTO packages TEXTS text/level_kit text/${name} CODE levels/${level})
endforeach()

file(GLOB fixture_art CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/fixtures/*/art)
foreach(art ${fixture_art})
    cmake_path(GET art PARENT_PATH folder)
    cmake_path(GET folder FILENAME name)
    add_package(NAME ${name} INTO test-packages TEXTS text/level_kit ${folder}/text CODE ${folder}/code DRAFT)
endforeach()

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/config ${PROJECT_BINARY_DIR}/share SYMBOLIC)

get_property(shipped GLOBAL PROPERTY packages)
set(icon ${PROJECT_BINARY_DIR}/packages/tamsivorn.png)
add_custom_command(OUTPUT ${icon} DEPENDS bake VERBATIM COMMAND ${bake_command} icon ${icon})
add_custom_target(packages ALL DEPENDS ${shipped} ${icon})
get_property(fixtures GLOBAL PROPERTY test-packages)
add_custom_target(test_packages ALL DEPENDS ${fixtures})
