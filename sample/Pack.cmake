# cmake -DPACK=quenmar-pack -DMODULE=sample_game.so -DOUT=folder -P Pack.cmake
#
# Writes OUT/package/, which the player starts from, and OUT/assets/, the asset server's root.

set(source ${CMAKE_CURRENT_LIST_DIR})
set(root Assets/DynamicRes)

function(pack)
    execute_process(COMMAND ${PACK} ${ARGN} WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Each build folder signs with a key of its own, so that no private key is ever committed.
if(NOT EXISTS ${OUT}/keys/private.key)
    pack(keys keys)
endif()

file(REMOVE_RECURSE ${OUT}/content ${OUT}/metadata ${OUT}/package ${OUT}/assets)
file(COPY ${source}/content ${source}/package DESTINATION ${OUT})
file(MAKE_DIRECTORY ${OUT}/content/${root}/ReleaseAssembly)
file(COPY_FILE ${MODULE} ${OUT}/content/${root}/ReleaseAssembly/Hotfix_dll.bytes)

# Packaged scenes read plain files. With a copy at the same path, they name the look as pages do.
file(COPY ${source}/content/${root}/UI/Look DESTINATION ${OUT}/package/${root}/UI)

# What start-up loads before the update.
set(packaged
    --packaged ${root}/Video
    --packaged ${root}/Prefabs/UI/SymbolTextInit.prefab
    --packaged ${root}/UI/Look/spark.png)
pack(publish content assets --private-key keys/private.key --version 1 ${packaged})
pack(package content package --public-key keys/public.key ${packaged})

foreach(assembly IN ITEMS
        Runtime.Base Runtime.System Runtime.Core Reactive Widgets Protobuf Framework GraphProcessing
        Json Skeleton RichText Awaiters Scripts.FirstPass Scripts Tweening Inspector NodeGraph Tasks)
    file(WRITE ${OUT}/metadata/${assembly}.dll "{\"format\": 1, \"assembly\": \"${assembly}.dll\"}\n")
endforeach()
pack(bundle metadata package/aotassembly)
