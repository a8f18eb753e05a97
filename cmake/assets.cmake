# Packs each folder of assets/, together with what the generators made for it, into one bundle file.
set(generated ${PROJECT_BINARY_DIR}/generated)
set(bundle_folder ${PROJECT_BINARY_DIR}/assets/AssetBundles/Linux)

# Runs a generator into its own folder, generated/<name>/<bundle>/..., for the bundles it contributes to.
function(generate name)
    cmake_parse_arguments(ARG "" "" "ARGUMENTS;BUNDLES;DEPENDS" ${ARGN})
    if(NOT TARGET spades-${name})
        return()
    endif()
    add_custom_command(OUTPUT ${generated}/${name}.done
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${generated}/${name}
        COMMAND spades-${name} ${ARG_ARGUMENTS} ${generated}/${name}
        COMMAND ${CMAKE_COMMAND} -E touch ${generated}/${name}.done
        DEPENDS spades-${name} ${ARG_DEPENDS}
        COMMENT "Generating the ${name}")
    foreach(bundle IN LISTS ARG_BUNDLES)
        set(generator_of_${bundle} ${name} PARENT_SCOPE)
    endforeach()
    set(bundles ${bundles} ${ARG_BUNDLES} PARENT_SCOPE)
endfunction()

file(GLOB bundles CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/recipes/*)
generate(art BUNDLES game themes)
generate(sounds BUNDLES sounds ARGUMENTS ${PROJECT_SOURCE_DIR}/assets/sounds/recipes DEPENDS ${recipes})
list(REMOVE_DUPLICATES bundles)

# Compiles the templates as the bundles are packed; a bundle is packed again with a new compiler, too.
if(TARGET Qt6::qmlcachegen)
    set(qmlcachegen $<TARGET_FILE:Qt6::qmlcachegen>)
else()
    find_program(qmlcachegen qmlcachegen PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} REQUIRED)
endif()

foreach(bundle IN LISTS bundles)
    set(folders ${PROJECT_SOURCE_DIR}/assets/${bundle})
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folders}/*)
    if(generator_of_${bundle})
        list(APPEND folders ${generated}/${generator_of_${bundle}}/${bundle})
        list(APPEND inputs ${generated}/${generator_of_${bundle}}.done)
    endif()
    add_custom_command(OUTPUT ${bundle_folder}/${bundle} ${bundle_folder}/${bundle}.compiled
        COMMAND ${CMAKE_COMMAND} -DBUNDLE=${bundle} "-DFOLDERS=${folders}" -DRCC=$<TARGET_FILE:Qt6::rcc>
                -DQMLCACHEGEN=${qmlcachegen}
                -DWORK=${generated} -DOUTPUT=${bundle_folder}/${bundle} -P ${PROJECT_SOURCE_DIR}/cmake/pack_bundle.cmake
        DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/pack_bundle.cmake ${qmlcachegen}
        COMMENT "Packing the bundle ${bundle}"
        VERBATIM)
    list(APPEND bundle_files ${bundle_folder}/${bundle})
endforeach()

add_custom_target(bundles ALL DEPENDS ${bundle_files})
foreach(program programs spades spades-bench spades-seeds spades-shots spades-sim)
    if(TARGET ${program})
        add_dependencies(${program} bundles)
    endif()
endforeach()
