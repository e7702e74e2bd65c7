# The four kinds of target in this tree, and the precompiled header that two of them are given.
# Each takes its sources from where it is declared.

# quenmar_precompile(TARGET [headers...])
# Gives TARGET a precompiled header of QUENMAR_PRECOMPILED_HEADERS and the headers given.
function(quenmar_precompile target)
    target_precompile_headers(${target} PRIVATE ${QUENMAR_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

# quenmar_library(NAME [PUBLIC libraries...] [PRIVATE libraries...])
# Builds the current folder into libquenmar_NAME.so, known to CMake as Quenmar::NAME.
function(quenmar_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(quenmar_${name} SHARED ${sources})
    add_library(Quenmar::${name} ALIAS quenmar_${name})
    target_include_directories(quenmar_${name} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src> $<INSTALL_INTERFACE:include/quenmar>)
    target_compile_features(quenmar_${name} PUBLIC cxx_std_20)
    target_link_libraries(quenmar_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(quenmar_${name} PROPERTIES EXPORT_NAME ${name})
    quenmar_precompile(quenmar_${name})
    install(TARGETS quenmar_${name} EXPORT Quenmar LIBRARY DESTINATION lib)
endfunction()

# quenmar_tests(NAME [LONG] libraries...)
# Builds every *_test.cpp below the current folder into NAME_tests, labelled NAME in ctest. Each
# test gets a process of its own, since the framework has static state. LONG tests are started
# first, so that the longest of them does not run on alone at the end.
function(quenmar_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "LONG" "" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *_test.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock
                                                GTest::gtest_main)
    # Exported symbols name the frames of a stack trace, and let a loaded module share singletons.
    set_target_properties(${name}_tests PROPERTIES ENABLE_EXPORTS ON)
    quenmar_precompile(${name}_tests <gmock/gmock.h> <gtest/gtest.h>)
    set(cost 0)
    if(arg_LONG)
        set(cost 100)
    endif()
    gtest_discover_tests(${name}_tests
        TEST_PREFIX ${name}/
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${name} TIMEOUT 180 COST ${cost})
endfunction()

# quenmar_fuzzer(NAME libraries...)
# Builds NAME_fuzz.cpp into fuzz_NAME. Its seed inputs lie in seeds/NAME/.
function(quenmar_fuzzer name)
    add_executable(fuzz_${name} ${name}_fuzz.cpp)
    target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# quenmar_benchmark(NAME libraries...)
# Builds NAME_bench.cpp into bench_NAME, which prints the line that scripts/bench shows.
function(quenmar_benchmark name)
    add_executable(bench_${name} ${name}_bench.cpp)
    target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/benchmarks)
    target_link_libraries(bench_${name} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
