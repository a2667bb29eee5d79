# The browser build's libraries. scripts/web-deps builds SDL2 and its companions once into a cache
# folder (a no-op when they are there) and prints that folder; ONESTROKE_WEB_PREFIX names another.
set(ONESTROKE_WEB_PREFIX "" CACHE PATH "Folder holding the browser build's SDL libraries (empty: scripts/web-deps)")
if(NOT ONESTROKE_WEB_PREFIX)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-deps
    OUTPUT_VARIABLE deps_out ERROR_VARIABLE deps_err RESULT_VARIABLE deps_rc)
  if(NOT deps_rc EQUAL 0)
    message(FATAL_ERROR "scripts/web-deps failed:\n${deps_err}")
  endif()
  string(STRIP "${deps_out}" deps_out)
  string(REGEX REPLACE ".*\n" "" deps_prefix "${deps_out}")
  set(ONESTROKE_WEB_PREFIX ${deps_prefix} CACHE PATH "" FORCE)
endif()
# Ours, not the stand-ins for emscripten's own ports in its sysroot.
foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  set(${lib}_DIR ${ONESTROKE_WEB_PREFIX}/lib/cmake/${lib} CACHE PATH "" FORCE)
endforeach()
list(APPEND CMAKE_PREFIX_PATH ${ONESTROKE_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${ONESTROKE_WEB_PREFIX})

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
