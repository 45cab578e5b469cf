# STONEWAKE_SANITIZE: a ';'-list of sanitizers for the whole build, e.g. "address;undefined" or "thread".
set(STONEWAKE_SANITIZE "" CACHE STRING "Sanitizers to build with (address;undefined or thread)")
if(STONEWAKE_SANITIZE)
  set(_sw_sanitizer_list ${STONEWAKE_SANITIZE})
  # gcc's "undefined" leaves out float-to-int conversions out of range: named on their own.
  if("undefined" IN_LIST _sw_sanitizer_list)
    list(APPEND _sw_sanitizer_list float-cast-overflow)
  endif()
  list(JOIN _sw_sanitizer_list "," _sw_sanitizers)
  add_compile_options(-fsanitize=${_sw_sanitizers} -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=${_sw_sanitizers})
endif()

# STONEWAKE_FUZZ: the libFuzzer targets of tests/fuzz, in a build of their own with clang
# (-DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14). Everything is built with
# coverage for the fuzzer and with AddressSanitizer and UndefinedBehaviorSanitizer; see tools/fuzz.sh.
option(STONEWAKE_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(STONEWAKE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "STONEWAKE_FUZZ needs clang (e.g. -DCMAKE_CXX_COMPILER=clang++-14)")
  endif()
  # RapidJSON's internal stack adds an offset to a null pointer on every parse: third-party noise,
  # left out of the pointer-overflow check and nothing else.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer
                      -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/ubsan_ignorelist.txt)
  add_link_options(-fsanitize=address,undefined)
endif()
