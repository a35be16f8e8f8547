# SPDX-License-Identifier: MIT
# The web build's libraries: zlib, libpng, libjpeg-turbo and nlohmann-json built for wasm by
# scripts/build-wasm-codecs. The codecs are found there and nowhere else, so no native header or
# library reaches the wasm link.
set(WARDROVA_WASM_CODECS "${PROJECT_SOURCE_DIR}/build/wasm-codecs" CACHE PATH
    "Where scripts/build-wasm-codecs put the wasm codecs")
if(NOT EXISTS "${WARDROVA_WASM_CODECS}/built-from")
  message(FATAL_ERROR "web build: no wasm codecs in ${WARDROVA_WASM_CODECS}; run scripts/build-wasm-codecs")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${WARDROVA_WASM_CODECS}")
set(ZLIB_ROOT "${WARDROVA_WASM_CODECS}")

# The native build that made the resource pack and whose headless driver the wasm one is compared
# with.
set(WARDROVA_NATIVE_BUILD "${PROJECT_SOURCE_DIR}/build/default" CACHE PATH
    "The native build whose resources the web site carries")
set(WARDROVA_RESOURCE_DIR "${WARDROVA_NATIVE_BUILD}/resources")

# No threads in the web build: the site then needs no special HTTP headers. The engine's parallel
# work runs on the calling thread.
add_library(wardrova_no_threads INTERFACE)
add_library(Threads::Threads ALIAS wardrova_no_threads)
