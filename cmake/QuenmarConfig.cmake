# find_package(Quenmar) gives a target for each library (Quenmar::engine, Quenmar::startup and so
# on), and the functions quenmar_game_module and quenmar_protobuf.

include(${CMAKE_CURRENT_LIST_DIR}/RequireSoundCompiler.cmake)

include(CMakeFindDependencyMacro)
find_dependency(fmt)
find_dependency(glm)
find_dependency(nlohmann_json)
find_dependency(Threads)

include(${CMAKE_CURRENT_LIST_DIR}/QuenmarTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/GameModule.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ProtobufMessages.cmake)
