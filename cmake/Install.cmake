# What `cmake --install` lays down: the libraries with their headers, the programs, and a package
# through which a game module finds them with find_package(Quenmar).

include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/Quenmar)

install(DIRECTORY src/ DESTINATION include/quenmar FILES_MATCHING PATTERN *.h)
install(EXPORT Quenmar NAMESPACE Quenmar:: FILE QuenmarTargets.cmake DESTINATION ${package_folder})

# A module must be built against the very version that will load it.
write_basic_package_version_file(QuenmarConfigVersion.cmake COMPATIBILITY ExactVersion)
install(FILES
    cmake/QuenmarConfig.cmake
    cmake/GameModule.cmake
    cmake/ProtobufMessages.cmake
    cmake/EmbedDescriptors.cmake
    cmake/RequireSoundCompiler.cmake
    ${PROJECT_BINARY_DIR}/QuenmarConfigVersion.cmake
    DESTINATION ${package_folder})
