# Warnings for the project's own targets (not for the Debian headers they include).
function(sw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
