# SPDX-License-Identifier: MIT
# Writes `wardrova-assetgen --packs` into OUT whole or not at all: a failed run leaves no list.
# Usage: cmake -DASSETGEN=<wardrova-assetgen> -DOUT=<file> -P write_pack_list.cmake
if(NOT ASSETGEN OR NOT OUT)
  message(FATAL_ERROR "ASSETGEN and OUT must be set")
endif()
execute_process(COMMAND "${ASSETGEN}" --packs OUTPUT_FILE "${OUT}.part" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}.part")
  message(FATAL_ERROR "wardrova-assetgen --packs exited with ${status}")
endif()
file(RENAME "${OUT}.part" "${OUT}")
