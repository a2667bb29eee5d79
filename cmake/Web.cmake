# The browser build's libraries. scripts/web-deps builds SDL2 and its companions once into a cache
# folder (a no-op when they are there) and prints that folder; ONESTROKE_WEB_PREFIX names another.
set(ONESTROKE_WEB_PREFIX "" CACHE PATH "Folder holding the browser build's SDL libraries (empty: scripts/web-deps)")
set(ONESTROKE_WEB_LIBS ${ONESTROKE_WEB_PREFIX})
if(NOT ONESTROKE_WEB_LIBS)
  # Every configure asks the script, so a new version of a source package is built and used.
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-deps
    OUTPUT_VARIABLE deps_out ERROR_VARIABLE deps_err RESULT_VARIABLE deps_rc)
  if(NOT deps_rc EQUAL 0)
    message(FATAL_ERROR "scripts/web-deps failed:\n${deps_err}")
  endif()
  string(STRIP "${deps_out}" deps_out)
  string(REGEX REPLACE ".*\n" "" ONESTROKE_WEB_LIBS "${deps_out}")
endif()
message(STATUS "The browser build's libraries: ${ONESTROKE_WEB_LIBS}")
# Found paths into the libraries of an earlier build are looked for again.
if(ONESTROKE_WEB_LIBS_USED AND NOT ONESTROKE_WEB_LIBS_USED STREQUAL ONESTROKE_WEB_LIBS)
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(var IN LISTS cached)
    if("${${var}}" MATCHES "^${ONESTROKE_WEB_LIBS_USED}")
      unset(${var} CACHE)
    endif()
  endforeach()
endif()
set(ONESTROKE_WEB_LIBS_USED ${ONESTROKE_WEB_LIBS} CACHE INTERNAL "")
# Ours, not the stand-ins for emscripten's own ports in its sysroot.
foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  set(${lib}_DIR ${ONESTROKE_WEB_LIBS}/lib/cmake/${lib} CACHE PATH "" FORCE)
endforeach()
list(APPEND CMAKE_PREFIX_PATH ${ONESTROKE_WEB_LIBS})
list(APPEND CMAKE_FIND_ROOT_PATH ${ONESTROKE_WEB_LIBS})

# nlohmann-json and fmt are header-only here; a folder that holds only their headers keeps the
# system's C headers off the include path.
set(system_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${system_headers})
foreach(dir nlohmann fmt)
  if(NOT EXISTS ${system_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${system_headers}/${dir} SYMBOLIC)
  endif()
endforeach()
# Standard headers this emscripten's libc++ lacks (cmake/web-include), for every target.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine)  # clang 14 finds the traits in experimental
# The routines hand over from one coroutine to the next (symmetric transfer): WebAssembly tail calls,
# in every browser since 2023.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The storages and readers report damaged input by exceptions: WebAssembly's own (emscripten leaves
# exceptions out unless asked).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${system_headers})
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${system_headers}
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)

# The static libraries' targets under the names the desktop's shared ones have.
macro(onestroke_web_library_names)
  foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
    if(NOT TARGET ${lib}::${lib})
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
  endforeach()
endmacro()
