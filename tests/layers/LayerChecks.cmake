# The layer order holds at compile time: each case compiles one include with the include roots a library
# gets from what it links. A refused include must fail for want of the header; an allowed one must build,
# which shows the refusals come from the roots and not from a broken probe.
set(layer_probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer-probes)

# library | header | refused or allowed
set(layer_include_cases
  "onestroke_platform|progress/storage/DataValue.h|refused"
  "onestroke_platform|platform/sdl/SdlPng.h|refused"
  "onestroke_services|platform/curl/CurlWebRequests.h|refused"
  "onestroke_progress|widgets/pool/Pooler.h|refused"
  "onestroke_widgets|puzzle/play/GameView.h|refused"
  "onestroke_puzzle|tutorial/GameViewTutorial.h|refused"
  "onestroke_puzzle|services/startup/StartupScene.h|refused"
  "onestroke_puzzle|app/GameRun.h|refused"
  "onestroke_puzzle|SDL.h|refused"
  "onestroke_tutorial|services/startup/StartupScene.h|refused"
  "onestroke_tutorial|screens/popups/ButtonTemplate.h|refused"
  "onestroke_screens|tutorial/GameViewTutorial.h|refused"
  "onestroke_screens|services/startup/StartupScene.h|refused"
  "onestroke_services|tutorial/GameViewTutorial.h|refused"
  "onestroke_devtools|app/GameRun.h|refused"
  "onestroke_tool_levels|platform/sdl/SdlPng.h|refused"
  "onestroke_puzzle|puzzle/play/GameView.h|allowed"
  "onestroke_platform_sdl|SDL.h|allowed"
  "onestroke_app|app/GameRun.h|allowed"
  "onestroke_tool_levels|puzzle/level/LevelFile.h|allowed")

foreach(case IN LISTS layer_include_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 library)
  list(GET fields 1 header)
  list(GET fields 2 expected)
  string(MAKE_C_IDENTIFIER "${library}_${header}" probe)
  file(WRITE ${layer_probe_dir}/${probe}.cpp "#include \"${header}\"\n")
  set(name "LayerIncludes.${library}.${header}.${expected}")
  add_test(NAME ${name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
      "-I$<JOIN:$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>,;-I>"
      ${layer_probe_dir}/${probe}.cpp
    COMMAND_EXPAND_LISTS)
  if(expected STREQUAL "refused")
    # gcc and clang word a missing header differently.
    string(REPLACE "." "\\." header_pattern "${header}")
    set_tests_properties(${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header_pattern}: No such file or directory|'${header_pattern}' file not found")
  endif()
endforeach()

# What the include roots cannot hide: system headers of the backends and includes that climb out of
# their folder. The fixture holds one of each.
add_test(NAME LayerIncludes.BackendHeadersStayInTheirBackends
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/BackendIncludes.cmake)
add_test(NAME LayerIncludes.BackendHeadersOutsideTheirBackendsAreFound
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/layers
    -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/BackendIncludes.cmake)
set_tests_properties(LayerIncludes.BackendHeadersOutsideTheirBackendsAreFound PROPERTIES PASS_REGULAR_EXPRESSION
  "SDL outside src/platform/sdl.*libcurl outside src/platform/curl.*emscripten outside src/platform/web.*climbs out of its folder")
