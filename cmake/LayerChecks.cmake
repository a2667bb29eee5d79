# Build-time checks of the layer order, for what the include roots alone cannot refuse.

set(ONESTROKE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# onestroke_include_rules(NAME ROOT FOLDER...): a target NAME that checks every .h and .cpp under the
# FOLDERs of ROOT with IncludeRules.cmake whenever one of them changes. A library that depends on NAME
# compiles only once the rules hold, so an include that climbs out of its folder ("../") or a backend's
# header outside its backend fails the build.
function(onestroke_include_rules name root)
  set(checked "")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
    list(APPEND checked ${found})
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DFOLDERS=${ARGN}" -P ${ONESTROKE_CMAKE_DIR}/IncludeRules.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checked} ${ONESTROKE_CMAKE_DIR}/IncludeRules.cmake
    COMMENT "Checking the include rules"
    VERBATIM)
  add_custom_target(${name} DEPENDS ${stamp})
endfunction()

# onestroke_links_alone(TARGET): links every object of the static library TARGET, with only what TARGET
# links itself (the layers below it), into a small program TARGET_links_alone. A symbol the layer uses
# without defining it or getting it from below, such as a hand-written declaration of an upper layer's
# function, then fails the build with "undefined reference". The program is never run.
function(onestroke_links_alone target)
  if(EMSCRIPTEN)
    return()  # the desktop builds check the same sources; CMake knows no whole-archive link for emscripten
  endif()
  set(main ${CMAKE_BINARY_DIR}/links-alone/main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(${target}_links_alone ${main})
  target_link_libraries(${target}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  # Only the link matters: no debug information to write.
  target_link_options(${target}_links_alone PRIVATE -Wl,--strip-debug)
endfunction()
