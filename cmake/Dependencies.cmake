# Every dependency comes from Debian's packages (tools/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(OpenGL REQUIRED)
find_package(GLEW REQUIRED)
find_package(glfw3 3.3 REQUIRED)
find_package(X11 REQUIRED)
find_package(Iconv REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(tinyxml2 REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(rttr CONFIG REQUIRED)
find_package(libzip CONFIG REQUIRED)
# For the tests and benchmarks only: without them the program, its tools and the demo still build.
find_package(GTest QUIET)
find_package(benchmark QUIET)

# RapidJSON's package gives include directories only.
add_library(dep_rapidjson INTERFACE)
target_include_directories(dep_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
target_compile_definitions(dep_rapidjson INTERFACE RAPIDJSON_HAS_STDSTRING=1)
add_library(dep::rapidjson ALIAS dep_rapidjson)

# Debian's C++ build of Lua 5.1: a Lua error unwinds as a C++ exception, so destructors of live
# locals run. It is the one Lua runtime of the process; the Lua modules below resolve against it.
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1-c++)
add_library(dep::lua ALIAS PkgConfig::LUA)

# tolua++ ships only as a static library.
find_library(TOLUA_LIBRARY NAMES tolua++5.1 PATHS /usr/lib REQUIRED)
find_path(TOLUA_INCLUDE_DIR tolua++.h REQUIRED)
add_library(dep_tolua INTERFACE)
target_include_directories(dep_tolua SYSTEM INTERFACE ${TOLUA_INCLUDE_DIR})
target_link_libraries(dep_tolua INTERFACE ${TOLUA_LIBRARY} dep::lua)
add_library(dep::tolua ALIAS dep_tolua)

# Debian's Lua modules, linked without their pkg-config's -llua5.1 (that would be a second runtime).
add_library(dep_lua_modules INTERFACE)
foreach(module cjson zlib filesystem lpeg socket mime)
  find_library(LUA_MODULE_${module} NAMES lua5.1-${module} REQUIRED)
  target_link_libraries(dep_lua_modules INTERFACE ${LUA_MODULE_${module}})
endforeach()
target_link_libraries(dep_lua_modules INTERFACE dep::lua)
add_library(dep::lua_modules ALIAS dep_lua_modules)

pkg_check_modules(QRENCODE IMPORTED_TARGET libqrencode)
if(QRENCODE_FOUND)
  add_library(dep::qrencode ALIAS PkgConfig::QRENCODE)
endif()

# The engine extensions: asset updates over HTTP (libcurl) and the video layer (FFmpeg's libraries).
find_package(CURL REQUIRED)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
add_library(dep::ffmpeg ALIAS PkgConfig::FFMPEG)
