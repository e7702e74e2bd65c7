# quenmar_game_module(NAME SOURCES files... [LIBRARIES libraries...] [OUTPUT file])
#
# Builds game code into the module NAME.so. One of the sources holds its QUENMAR_GAME_MODULE block
# (engine/host/modules/declaration.h). LIBRARIES are those it uses besides the engine, such as
# Quenmar::startup. OUTPUT is where a copy goes after each build: in a content folder, that is
# Assets/DynamicRes/ReleaseAssembly/Hotfix_dll.bytes.
#
# Needs only the target Quenmar::engine, so it serves outside this tree as well.
function(quenmar_game_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT" "SOURCES;LIBRARIES")
    if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES)
        message(FATAL_ERROR
            "Usage: quenmar_game_module(NAME SOURCES files... [LIBRARIES ...] [OUTPUT file])")
    endif()

    add_library(${name} MODULE ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Quenmar::engine ${arg_LIBRARIES})

    # With hidden symbols, the module would get its own copy of every singleton of the framework.
    set_target_properties(${name} PROPERTIES
        PREFIX "" CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)

    # Results must be the same on every processor. And g++'s unique symbols would make a reloaded
    # module share the statics of the one before.
    target_compile_options(${name} PRIVATE
        -ffp-contract=off $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)

    # A missing symbol should fail the build, not a player's start. A sanitizer's runtime lives in
    # the program, so its builds must leave symbols undefined.
    if(NOT QUENMAR_SANITIZE AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()

    if(arg_OUTPUT)
        cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        cmake_path(GET arg_OUTPUT PARENT_PATH folder)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}> ${arg_OUTPUT}
            BYPRODUCTS ${arg_OUTPUT}
            VERBATIM)
    endif()
endfunction()
