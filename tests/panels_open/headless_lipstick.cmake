# SPDX-License-Identifier: MIT
# Plays level1's lipstick button through the headless driver with the real resource pack: the dump
# must show the eight lipstick thumbnails on the side panel at scale 0.6, and a 768 x 1024 screenshot
# is written next to it for a look.
# Usage: cmake -DHEADLESS=<wardrova-headless> -DRESOURCES=<dir> -DWORK=<dir> -P headless_lipstick.cmake
foreach(var HEADLESS RESOURCES WORK)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK}")
set(shot "${WORK}/level1_lipstick.png")
file(REMOVE "${shot}")

# Play, start, princess 1, then the lipstick button of the half view at (688, 718).
file(WRITE "${WORK}/lipstick.txt"
     "tap 398 236\nwait 1\ntap 110 195\nwait 1\ntap 384 512\nwait 1.5\ntap 688 718\nwait 0.2\n"
     "screenshot ${shot}\ndump -\n")
execute_process(COMMAND "${HEADLESS}" --resources "${RESOURCES}" --script "${WORK}/lipstick.txt"
                OUTPUT_VARIABLE dump ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wardrova-headless exited with ${status}:\n${log}")
endif()
string(JSON screen GET "${dump}" screen)
if(NOT screen STREQUAL "level1")
  message(FATAL_ERROR "expected level1, got ${screen}")
endif()

# The side panel's box, then every lipstick thumbnail inside it.
string(JSON count LENGTH "${dump}" nodes)
math(EXPR last "${count} - 1")
set(panel "")
set(lips "")
foreach(i RANGE ${last})
  string(JSON image ERROR_VARIABLE no_image GET "${dump}" nodes ${i} image)
  if(image STREQUAL "l1_sideviewpanel1.png")
    set(panel ${i})
  elseif(image MATCHES "^l1_sideview_lips[1-8]\\.png$")
    list(APPEND lips ${i})
  endif()
endforeach()
if(panel STREQUAL "")
  message(FATAL_ERROR "no side panel in the dump")
endif()
foreach(k RANGE 3)
  string(JSON p${k} GET "${dump}" nodes ${panel} box ${k})
endforeach()
list(LENGTH lips shown)
if(NOT shown EQUAL 8)
  message(FATAL_ERROR "expected 8 lipstick thumbnails, found ${shown}")
endif()
foreach(i ${lips})
  string(JSON image GET "${dump}" nodes ${i} image)
  string(JSON sx GET "${dump}" nodes ${i} sx)
  string(JSON x0 GET "${dump}" nodes ${i} box 0)
  string(JSON y0 GET "${dump}" nodes ${i} box 1)
  string(JSON x1 GET "${dump}" nodes ${i} box 2)
  string(JSON y1 GET "${dump}" nodes ${i} box 3)
  if(x0 LESS p0 OR y0 LESS p1 OR x1 GREATER p2 OR y1 GREATER p3 OR y1 GREATER 1024)
    message(FATAL_ERROR "${image} at [${x0} ${y0} ${x1} ${y1}] is not on the panel "
                        "[${p0} ${p1} ${p2} ${p3}]")
  endif()
  # The float 0.6 as the dump writes it: 0.6000000238418579.
  if(NOT sx MATCHES "^0\\.60000")
    message(FATAL_ERROR "${image} has scale ${sx}, expected 0.6")
  endif()
endforeach()

# PNG header: width and height are the big-endian words at bytes 16 and 20.
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "no screenshot written")
endif()
file(READ "${shot}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000030000000400")
  message(FATAL_ERROR "screenshot is not 768 x 1024 (IHDR size ${size})")
endif()
message(STATUS "level1 lipstick panel: 8 thumbnails on the panel at 0.6; screenshot ${shot}")
