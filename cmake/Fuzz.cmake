# Fuzzing build (preset "fuzz", clang): every library is compiled with the fuzzer's coverage
# instrumentation and the sanitizers, so a target sees the loader it feeds, not only its own file.
#
# velmora_fuzz(NAME SOURCE file.cpp LIBS libs... CORPUS dirs...)
#   a libFuzzer target; CORPUS names the shipped folders that seed it (or a level table built into
#   the program, a C++ source: its string rows seed it). Every target is listed in
#   <build>/fuzz-targets.txt (name, then its corpus entries) for scripts/fuzz.sh; the binaries go
#   to <build>/fuzz-bin.
option(VELMORA_FUZZ "Build the libFuzzer targets (clang; instruments the whole build)" OFF)

if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES Clang)
    message(FATAL_ERROR "VELMORA_FUZZ needs clang (use the fuzz preset)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzz_targets)
  file(WRITE "${CMAKE_BINARY_DIR}/fuzz-targets.txt" "")
endif()

function(velmora_fuzz name)
  cmake_parse_arguments(F "" "SOURCE" "LIBS;CORPUS" ${ARGN})
  if(NOT VELMORA_FUZZ)
    return()
  endif()
  add_executable(${name} "${F_SOURCE}")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${F_LIBS} velmora_header_libs)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz-bin")
  add_dependencies(fuzz_targets ${name})
  set(line "${name}")
  foreach(dir ${F_CORPUS})
    string(APPEND line " ${dir}")
  endforeach()
  file(APPEND "${CMAKE_BINARY_DIR}/fuzz-targets.txt" "${line}\n")
endfunction()
