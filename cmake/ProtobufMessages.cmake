# quenmar_protobuf(TARGET [LITE] files...)
# Compiles .proto files of the current folder into TARGET, which includes "dir/x.pb.h" for
# dir/x.proto. A game module must say LITE: loading full messages a second time aborts the process.
# LITE also embeds the files' descriptors, imports included, so that Utils::Dumper can show lite
# messages field by field; TARGET then links Quenmar::net, which registers them as it loads.
function(quenmar_protobuf target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "LITE" "" "")
    # The compiler runs on the building machine, so it is never taken from a sysroot.
    find_program(QUENMAR_PROTOC protoc NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    find_package(Protobuf REQUIRED)

    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_messages)
    file(MAKE_DIRECTORY ${folder})
    foreach(proto IN LISTS arg_UNPARSED_ARGUMENTS)
        string(REGEX REPLACE "\\.proto$" ".pb" stem ${proto})
        add_custom_command(
            OUTPUT ${folder}/${stem}.cc ${folder}/${stem}.h
            COMMAND ${QUENMAR_PROTOC} --cpp_out=$<$<BOOL:${arg_LITE}>:lite:>${folder} ${proto}
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            DEPENDS ${proto}
            VERBATIM)
        target_sources(${target} PRIVATE ${folder}/${stem}.cc ${folder}/${stem}.h)
        set_source_files_properties(${folder}/${stem}.cc PROPERTIES COMPILE_OPTIONS -w)
    endforeach()

    if(arg_LITE)
        quenmar_detail_embed_descriptors(${target} ${folder} ${arg_UNPARSED_ARGUMENTS})
    endif()

    target_include_directories(${target} SYSTEM PUBLIC ${folder})
    # The full runtime contains the lite one, and a process must not hold both.
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()

# Named after the first file, so that a target can take several calls.
function(quenmar_detail_embed_descriptors target folder first)
    string(REGEX REPLACE "\\.proto$" "" stem ${first})
    set(descriptorSet ${folder}/${stem}.descriptors.bin)
    set(source ${folder}/${stem}.descriptors.cc)
    cmake_path(GET source PARENT_PATH sourceFolder)
    file(MAKE_DIRECTORY ${sourceFolder})
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedDescriptors.cmake)
    # An object of a static library is linked only when something needs it, and nothing calls this
    # one, so the library's users ask for it by name.
    string(MAKE_C_IDENTIFIER "quenmar_lite_descriptors_${target}_${stem}" anchor)
    add_custom_command(
        OUTPUT ${descriptorSet} ${source}
        COMMAND ${QUENMAR_PROTOC} --include_imports --descriptor_set_out=${descriptorSet}
                ${first} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -DSET=${descriptorSet} -DSOURCE=${source} -DANCHOR=${anchor}
                -P ${script}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        DEPENDS ${first} ${ARGN} ${script}
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
    target_link_libraries(${target} PRIVATE Quenmar::net)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
        target_link_options(${target} INTERFACE LINKER:--undefined=${anchor})
    endif()
endfunction()
