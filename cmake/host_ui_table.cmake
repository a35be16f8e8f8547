# SPDX-License-Identifier: MIT
# host/host_ui.json, the hosts' one table of texts and timings, as the desktop host's C++ headers:
# host_text.h (the shared texts and the desktop's own, `k` + the key) and host_timing.h. Written
# when CMake configures, and again whenever the table changes.

# A JSON string as the body of a C++ string literal (UTF-8 stays as it is).
function(wardrova_cpp_string value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# "toastSeconds" -> "kToastSeconds".
function(wardrova_constant_name key out)
  string(SUBSTRING "${key}" 0 1 first)
  string(SUBSTRING "${key}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(${out} "k${first}${rest}" PARENT_SCOPE)
endfunction()

# One `inline constexpr` line per member of `section` of `json`, appended to `out`.
function(wardrova_host_ui_members json section type out)
  set(lines "${${out}}")
  string(JSON count LENGTH "${json}" ${section})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${json}" ${section} ${i})
    string(JSON value GET "${json}" ${section} ${key})
    wardrova_constant_name(${key} name)
    if(type STREQUAL "text")
      wardrova_cpp_string("${value}" value)
      string(APPEND lines "inline constexpr std::string_view ${name} = \"${value}\";\n")
    else()
      string(APPEND lines "inline constexpr ${type} ${name} = ${value};\n")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(wardrova_host_ui_headers table dir)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(READ ${table} json)
  set(opening "// Generated from host/host_ui.json by cmake/host_ui_table.cmake: edit the table, not this.\n#pragma once\n\n")

  set(texts "")
  wardrova_host_ui_members("${json}" texts text texts)
  wardrova_host_ui_members("${json}" desktop text texts)
  file(CONFIGURE OUTPUT ${dir}/host_text.h CONTENT
       "${opening}#include <string_view>\n\nnamespace wardrova::desktop::host_text {\n\n${texts}\n}  // namespace wardrova::desktop::host_text\n"
       @ONLY)

  set(timings "")
  wardrova_host_ui_members("${json}" timings double timings)
  string(JSON min_target GET "${json}" minTargetPoints)
  string(APPEND timings "// The smallest side of a host control, in points.\n")
  string(APPEND timings "inline constexpr float kMinTargetPoints = ${min_target};\n")
  file(CONFIGURE OUTPUT ${dir}/host_timing.h CONTENT
       "${opening}namespace wardrova::desktop::host_timing {\n\n// Seconds.\n${timings}\n}  // namespace wardrova::desktop::host_timing\n"
       @ONLY)
endfunction()
