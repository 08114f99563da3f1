# Orca, the screen reader, running headless on the accessibility bus while
# the first two boards are played by keyboard; play_first_boards.py checks
# what Orca spoke at each step. Each front end registers its own test with
# telvora_orca_test().
#
# Each step must sound as a user needs it: its explanation, then its
# instruction, then the display's new text, once each, with the terminal's
# abbreviations spoken as words (the `spoken` column of first_boards.py).

set(TELVORA_ORCA_DIR ${CMAKE_CURRENT_LIST_DIR})

# The harness's own parts, which need no Orca: reading its log, comparing.
if(NOT TEST orca_harness)
    add_test(NAME orca_harness COMMAND /usr/bin/python3 ${TELVORA_ORCA_DIR}/test_harness.py)
    set_tests_properties(orca_harness PROPERTIES LABELS orca)
endif()

# Registers orca_<front_end>_first_boards and orca_<front_end>_practice for
# the front end `front_end` (desktop or web) with `target`, the program or the
# built site's folder. Orca's private home, its log and the front end's
# output go to the build folder.
function(telvora_orca_test front_end target)
    set(name orca_${front_end}_first_boards)
    add_test(NAME ${name} COMMAND ${TELVORA_ORCA_DIR}/listen_to_first_boards ${front_end} ${target}
        --expect spoken-steps --state-dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
    # Each run has a process table of its own, where no other Orca is; where
    # none can be made, a run waits for other Orcas to stop (orca_session.py),
    # hence the long limit.
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1800 LABELS orca)

    # "Zelf oefenen" by keyboard (play_practice.py): the table's account, an
    # objection explained, a hint, the verdict and East's check.
    set(name orca_${front_end}_practice)
    add_test(NAME ${name} COMMAND ${TELVORA_ORCA_DIR}/listen_to_first_boards --play practice ${front_end} ${target}
        --state-dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1800 LABELS orca)
endfunction()
