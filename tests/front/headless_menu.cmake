# SPDX-License-Identifier: MIT
# Plays the headless driver from its command line as a user would: the demo script reaches the main
# menu with its music, and a script with a bad line runs nothing and exits with status 2.
# Usage: cmake -DHEADLESS=<wardrova-headless> -P headless_menu.cmake
if(NOT HEADLESS)
  message(FATAL_ERROR "HEADLESS is not set")
endif()
set(work "${CMAKE_CURRENT_BINARY_DIR}/headless_menu_work")
file(MAKE_DIRECTORY "${work}")

# printf 'tap 398 236\nwait 1\ndump -\n' | wardrova-headless
file(WRITE "${work}/menu.txt" "tap 398 236\nwait 1\ndump -\n")
execute_process(COMMAND "${HEADLESS}" INPUT_FILE "${work}/menu.txt"
                OUTPUT_VARIABLE dump ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wardrova-headless exited with ${status}:\n${log}")
endif()
string(JSON screen GET "${dump}" screen)
string(JSON music GET "${dump}" audio music)
if(NOT screen STREQUAL "HelloWorld" OR NOT music STREQUAL "MAIN1.mp3")
  message(FATAL_ERROR "expected HelloWorld with MAIN1.mp3, got screen ${screen}, music ${music}")
endif()

# The whole script is checked first: line 3 is bad, so nothing runs (no dump on stdout).
file(WRITE "${work}/bad.txt" "tap 398 236\n# fine\nwait soon\ndump -\n")
execute_process(COMMAND "${HEADLESS}" --script "${work}/bad.txt"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "line 3: wait" OR NOT out STREQUAL "")
  message(FATAL_ERROR "bad script: status ${status}, stderr \"${err}\", stdout \"${out}\"")
endif()
message(STATUS "headless driver: ${screen}, ${music}; bad script refused")
