# SPDX-License-Identifier: MIT
# Compiles the Java test host and plays the game on a real JVM with -Xcheck:jni: once with every
# host method present, once with an analytics class lacking sendScreen. Any checker warning fails.
# cmake -DJAVAC=... -DJAVA=... -DSOURCE_DIR=... -DWORK_DIR=... -DLIBRARY_PATH=a:b
#       -DRESOURCE_DIR=... -DTRACKING_ID=... [-DPRELOAD=runtime.so:...] -P run_jvm_host.cmake
foreach(var JAVAC JAVA SOURCE_DIR WORK_DIR LIBRARY_PATH RESOURCE_DIR TRACKING_ID)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_jvm_host: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

function(compile out_dir class_path)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${out_dir}/*.java")
  execute_process(
    COMMAND "${JAVAC}" --release 17 -Xlint:all -Werror -encoding UTF-8 -cp "${class_path}"
            -d "${WORK_DIR}/classes/${out_dir}" ${sources}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run_jvm_host: javac failed for ${out_dir}")
  endif()
endfunction()

# A sanitized library runs in java with the sanitizer runtimes preloaded. Leaks are not looked for:
# the JVM frees nothing at exit, nor does the library's engine, which lives as long as the process.
# The JVM handles SIGSEGV itself (implicit null checks), so the sanitizer must leave it alone.
set(launcher "")
if(PRELOAD)
  set(launcher ${CMAKE_COMMAND} -E env "LD_PRELOAD=${PRELOAD}"
               "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:abort_on_error=1")
endif()

set(host_classes "${WORK_DIR}/classes/host")
compile(host "")
compile(analytics "${host_classes}")
compile(analytics_no_send_screen "${host_classes}")

function(play mode analytics_dir)
  set(data_dir "${WORK_DIR}/data-${mode}")
  file(MAKE_DIRECTORY "${data_dir}")
  execute_process(
    COMMAND ${launcher} "${JAVA}" -Xcheck:jni "-Djava.library.path=${LIBRARY_PATH}" -Djava.awt.headless=true
            -cp "${host_classes}:${WORK_DIR}/classes/${analytics_dir}"
            com.orvelle.wardrova.jvmtest.PlayTest ${mode} "${RESOURCE_DIR}" "${data_dir}"
            "${TRACKING_ID}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  file(WRITE "${WORK_DIR}/${mode}.log" "${output}")
  # -Xcheck:jni reports leaked local references and calls made with an exception pending as
  # warnings and carries on, so its output is the only place they show.
  string(REGEX MATCHALL "[^\n]*(WARNING|FATAL ERROR)[^\n]*" warnings "${output}")
  if(warnings)
    list(REMOVE_DUPLICATES warnings)
    list(JOIN warnings "\n" warnings)
    message(FATAL_ERROR "run_jvm_host: -Xcheck:jni warned in the ${mode} run:\n${warnings}\n"
                        "(whole output in ${WORK_DIR}/${mode}.log)")
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run_jvm_host: the ${mode} run failed (status ${status}):\n${output}")
  endif()
  string(REGEX MATCH "PASS jvm host[^\n]*" verdict "${output}")
  message(STATUS "${verdict} (output in ${WORK_DIR}/${mode}.log)")
endfunction()

play(full analytics)
play(no-send-screen analytics_no_send_screen)
