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
  "onestroke_puzzle|tutorial/TutorialScreenView.h|refused"
  "onestroke_puzzle|services/startup/StartupScene.h|refused"
  "onestroke_puzzle|app/GameRun.h|refused"
  "onestroke_puzzle|SDL.h|refused"
  "onestroke_tutorial|services/startup/StartupScene.h|refused"
  "onestroke_tutorial|screens/popups/ButtonTemplate.h|refused"
  "onestroke_screens|tutorial/TutorialScreenView.h|refused"
  "onestroke_screens|services/startup/StartupScene.h|refused"
  "onestroke_services|tutorial/TutorialScreenView.h|refused"
  "onestroke_devtools|app/GameRun.h|refused"
  "onestroke_tool_levels|platform/sdl/SdlPng.h|refused"
  "onestroke_puzzle|AdBuildSettings.h|refused"
  "onestroke_app|AdBuildSettings.h|refused"
  "onestroke_puzzle|puzzle/play/GameView.h|allowed"
  "onestroke_platform_sdl|SDL.h|allowed"
  "onestroke_app|app/GameRun.h|allowed"
  "onestroke_tool_levels|puzzle/level/LevelFile.h|allowed"
  "onestroke_services|AdBuildSettings.h|allowed")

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
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/IncludeRules.cmake)
add_test(NAME LayerIncludes.BackendHeadersOutsideTheirBackendsAreFound
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/layers -DFOLDERS=src
    -P ${PROJECT_SOURCE_DIR}/cmake/IncludeRules.cmake)
set_tests_properties(LayerIncludes.BackendHeadersOutsideTheirBackendsAreFound PROPERTIES PASS_REGULAR_EXPRESSION
  "SDL outside src/platform/sdl.*libcurl outside src/platform/curl.*emscripten outside src/platform/web.*climbs out of its folder")

# The build-time checks in a small project of two layers, lower and upper (tests/fixtures/layers/probe):
# its lower layer as it should be builds; one that declares and calls the upper layer's function fails
# to link alone; one that includes the upper layer's header through "../" fails the include rules.
# case | what the build must say ("" for a build that succeeds)
set(layer_build_cases
  "clean|"
  "declares-upper|undefined reference to `UpperValue"
  "climbs|src/climbs/Lower.cpp: an include that climbs out of its folder")
foreach(case IN LISTS layer_build_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 folder)
  list(GET fields 1 message)
  set(name "LayerBuild.${folder}")
  add_test(NAME ${name}
    COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/layers/probe
      ${CMAKE_CURRENT_BINARY_DIR}/layer-build-${folder} --build-generator ${CMAKE_GENERATOR}
      --build-options -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCASE=${folder}
        -DONESTROKE_CMAKE_DIR=${PROJECT_SOURCE_DIR}/cmake)
  if(message)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
  endif()
endforeach()
