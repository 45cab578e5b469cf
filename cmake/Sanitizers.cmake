# STONEWAKE_SANITIZE: a ';'-list of sanitizers for the whole build, e.g. "address;undefined" or "thread".
set(STONEWAKE_SANITIZE "" CACHE STRING "Sanitizers to build with (address;undefined or thread)")
if(STONEWAKE_SANITIZE)
  list(JOIN STONEWAKE_SANITIZE "," _sw_sanitizers)
  add_compile_options(-fsanitize=${_sw_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${_sw_sanitizers})
endif()
