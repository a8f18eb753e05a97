# Packs the files below FOLDERS into the bundle file OUTPUT. The bundle "kit" also becomes the QML module Kit. Each
# template travels compiled, so that no start compiles it again: in OUTPUT.compiled, under its own path in the bundle
# with a "c" appended. That file apart keeps Qt's many looks into the bundle off the compiled templates' pages.
cmake_minimum_required(VERSION 3.25)

set(prefix ${BUNDLE})
if(BUNDLE STREQUAL "kit")
    set(prefix Kit)
endif()
# Units of a template that no longer exists must not travel with the next bundle.
set(units ${WORK}/units/${BUNDLE})
file(REMOVE_RECURSE ${units})

set(module "module Kit\n")
foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
    foreach(file IN LISTS files)
        string(APPEND entries "<file alias=\"${file}\">${folder}/${file}</file>\n")
        if(BUNDLE STREQUAL "kit" AND file MATCHES "([^/]*)\\.qml$")
            set(line "${CMAKE_MATCH_1} 1.0 ${file}\n")
            file(STRINGS ${folder}/${file} singleton REGEX "^pragma Singleton")
            if(singleton)
                string(PREPEND line "singleton ")
            endif()
            string(APPEND module ${line})
        endif()
        if(file MATCHES "\\.qml$")
            # Under its path in the bundle, which is the name its errors give, and which the game checks it by.
            cmake_path(GET file PARENT_PATH folder_inside)
            file(MAKE_DIRECTORY ${units}/${folder_inside})
            execute_process(COMMAND ${QMLCACHEGEN} --only-bytecode --resource-path /${prefix}/${file}
                                    -o ${units}/${file}c ${folder}/${file} COMMAND_ERROR_IS_FATAL ANY)
            # Each file in the packed file follows its four bytes of size, so with the header of the format's second
            # version and each unit's size four more than a multiple of eight, every unit lies where its fields align.
            file(SIZE ${units}/${file}c size)
            math(EXPR padding "(12 - ${size} % 8) % 8")
            if(padding)
                string(REPEAT " " ${padding} spaces)
                file(APPEND ${units}/${file}c "${spaces}")
            endif()
            string(APPEND compiled "<file alias=\"${file}c\">${units}/${file}c</file>\n")
        endif()
    endforeach()
endforeach()

if(BUNDLE STREQUAL "kit")
    file(WRITE ${WORK}/kit.qmldir ${module})
    string(APPEND entries "<file alias=\"qmldir\">${WORK}/kit.qmldir</file>\n")
endif()

file(WRITE ${WORK}/${BUNDLE}.qrc "<RCC><qresource prefix=\"/${prefix}\">\n${entries}</qresource></RCC>\n")
cmake_path(GET OUTPUT PARENT_PATH output_folder)
file(MAKE_DIRECTORY ${output_folder})
execute_process(COMMAND ${RCC} --binary --no-compress ${WORK}/${BUNDLE}.qrc -o ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${WORK}/${BUNDLE}.compiled.qrc "<RCC><qresource prefix=\"/${prefix}\">\n${compiled}</qresource></RCC>\n")
execute_process(COMMAND ${RCC} --binary --no-compress --format-version 2 ${WORK}/${BUNDLE}.compiled.qrc -o ${OUTPUT}.compiled
                COMMAND_ERROR_IS_FATAL ANY)
