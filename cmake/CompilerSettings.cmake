# How everything in this tree is compiled and linked.

include(RequireSoundCompiler)

set(QUENMAR_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(QUENMAR_FUZZ "Build the fuzz targets, and give all code the coverage that they follow" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_INSTALL_RPATH $ORIGIN/../lib)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    -gline-tables-only
    # Fused multiply-add would make single-precision results differ between x86-64 and ARM64.
    -ffp-contract=off)
add_link_options(-fuse-ld=lld-16 LINKER:--as-needed)

if(QUENMAR_SANITIZE)
    add_compile_options(-fsanitize=${QUENMAR_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUENMAR_SANITIZE})
else()
    # Holds each library to the dependencies it declares. A sanitizer's runtime lives in the
    # program, so its builds must leave symbols undefined.
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

if(QUENMAR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The headers that most files read, parsed once for each library and test program instead of once
# for each file (quenmar_precompile in Targets.cmake). The tree's own headers stay out, so that
# clang-tidy still reads them in every file.
set(QUENMAR_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <set> <span> <stop_token> <string>
    <string_view> <thread> <unordered_map> <utility> <vector> <fmt/format.h> <nlohmann/json.hpp>)
# Without a timestamp in it, a precompiled header lets ccache reuse what was compiled with it.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache, though not for files compiled with a
    # precompiled header, which holds its checkout's paths. The sloppiness lets ccache cache those.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()
