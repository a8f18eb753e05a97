# Tests that run the programs themselves.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

function(add_simulation name)
    add_test(NAME Simulator.${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/simulate.sh ${bin} ${ARGN})
endfunction()

add_simulation(Relaxed --games 2 --seed 1 --mode relaxed)
add_simulation(Competitive --games 2 --seed 2 --mode competitive)
add_simulation(Online --games 1 --seed 3 --mode online)
add_simulation(Monkey --games 2 --seed 4 --monkey)
function(add_monkey_with_adverts name settings)
    add_simulation(Monkey.${name} --games 1 --seed 1 --monkey)
    set_tests_properties(Simulator.Monkey.${name} PROPERTIES ENVIRONMENT "SETTINGS={\"Ads\":${settings}}")
endfunction()
add_monkey_with_adverts(NoAdverts [[{"Fill":false}]])
add_monkey_with_adverts(FailingAdverts [[{"FailToShow":true}]])
foreach(mode relaxed competitive)
    # Nothing listens on this port. The game reports that, and plays on.
    add_simulation(ServerUnreachable.${mode} --games 1 --mode ${mode} --backend-url http://127.0.0.1:1)
    set_tests_properties(Simulator.ServerUnreachable.${mode} PROPERTIES PASS_REGULAR_EXPRESSION "\"games\":1,")
endforeach()

function(add_pictures name)
    add_test(NAME Pictures.${name} COMMAND spades-shots ${PROJECT_BINARY_DIR}/pictures/${name} ${ARGN})
endfunction()

add_pictures(16x9 --size 540x960)
# Other shapes and languages run the same code, so the slow builds leave them out.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_pictures(18x9 --size 540x1080)
    add_pictures(4x3 --size 768x1024)
    file(GLOB languages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/texts ${PROJECT_SOURCE_DIR}/assets/texts/[a-z]*.json)
    list(TRANSFORM languages REPLACE "\\.json$" "")
    list(REMOVE_ITEM languages en)
    foreach(language IN LISTS languages)
        add_pictures(${language} --size 360x640 --language ${language})
    endforeach()
endif()

add_test(NAME Window.PlaysACardWithTheMouse
    COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_SOURCE_DIR}/play_in_window.sh ${bin})
# The desktop's libraries keep memory to the end; the runs without a window look for leaks of ours.
set_tests_properties(Window.PlaysACardWithTheMouse PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

add_test(NAME Window.ShowsWhyItCannotStart
    COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_SOURCE_DIR}/refusal_in_window.sh ${bin})
set_tests_properties(Window.ShowsWhyItCannotStart PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

add_test(NAME Options.HelpNeedsNoDisplay COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${bin}/spades --help)
add_test(NAME Options.ABadOneEndsWithStatus2
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY sh -c "'${bin}/spades' --size huge; [ $? = 2 ]")
# As with a display that is named but cannot be reached, where the refusal cannot be shown in a window.
add_test(NAME Options.ABadOneEndsWithStatus2WhereNoWindowOpens
    COMMAND env QT_QPA_PLATFORM=none-such sh -c "'${bin}/spades' --size huge; [ $? = 2 ]")

# Short runs of what docs/architecture.md describes under "Endurance".
function(add_endurance name script count)
    add_test(NAME Endurance.${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/endurance/${script}.sh ${bin} ${count})
endfunction()

add_endurance(Monkeys monkeys 2)
add_endurance(Kills kills 8)
add_endurance(DamagedFiles damage 2)
add_endurance(FullDisk full_disk 1)
