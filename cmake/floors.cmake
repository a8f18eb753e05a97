# Fails when a file includes one from a higher floor, or when folders include each other in a circle.
# Run as: cmake -DSOURCE=<the src folder> -P floors.cmake
cmake_minimum_required(VERSION 3.25)

# A folder stands on the floor of the first line that matches it.
set(floors
    "1 ^base|^engine/behaviour"
    "2 ^engine"
    "3 ^platform"
    "4 ^foundation"
    "5 ^game/(rules|bots)$"
    "6 /model$"
    "12 ^app/(startup|debug)|^main"
    "11 /(screens|widgets)(/|$)|^ui/(dialogs|menus|onboarding|store)|^table/(cards|seats)"
    "7 ^app/records|^services"
    "8 ^(progression|rewards|ads|table|ui)|^game/seeds|^app/statistics"
    "9 ^game"
    "10 ^app")

function(floor_of folder result)
    foreach(line IN LISTS floors)
        string(REGEX MATCH "^([0-9]+) (.*)" _ "${line}")
        set(number ${CMAKE_MATCH_1})
        if(folder MATCHES "${CMAKE_MATCH_2}")
            set(${result} ${number} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "src/${folder} stands on no floor")
endfunction()

# The engine's qt folder is its private half, not a folder of its own.
function(folder_of file result)
    string(REGEX REPLACE "(/qt)?/[^/]*$" "" folder ${file})
    set(${result} ${folder} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
    folder_of(${file} from)
    file(STRINGS ${SOURCE}/${file} includes REGEX "^#include \".*/")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]*)\".*" "\\1")
    foreach(include IN LISTS includes)
        folder_of(${include} to)
        if(NOT to STREQUAL from AND NOT DEFINED why_${from}_${to})
            set(why_${from}_${to} "${file} includes ${include}")
            list(APPEND below_${from} ${to})
            list(APPEND folders ${from})
            floor_of(${from} from_floor)
            floor_of(${to} to_floor)
            if(to_floor GREATER from_floor)
                message(SEND_ERROR "${why_${from}_${to}}, which is on a higher floor")
            endif()
        endif()
    endforeach()
endforeach()

function(visit folder)
    get_property(done GLOBAL PROPERTY done_${folder})
    if(done)
        return()
    endif()
    list(APPEND path ${folder})
    foreach(next IN LISTS below_${folder})
        if(next IN_LIST path)
            list(JOIN path " > " circle)
            message(SEND_ERROR "Folders include each other: ${circle} > ${next} (${why_${folder}_${next}})")
        else()
            visit(${next})
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY done_${folder} TRUE)
endfunction()

foreach(folder IN LISTS folders)
    visit(${folder})
endforeach()
