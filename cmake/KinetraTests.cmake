# kinetra_add_test(name SOURCES ... LIBS ... [QT] [PROPIO_MAIN] [ENV VAR=value ...])
# One GoogleTest executable per tests/ folder, on the plain or the Qt test main
# (PROPIO_MAIN: a main among its sources, on the scripted services alone),
# registered with CTest and run with HOME and XDG folders inside the build tree.
find_package(GTest REQUIRED)
include(GoogleTest)

set(KINETRA_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${KINETRA_TEST_HOME})

function(kinetra_add_test name)
  cmake_parse_arguments(KT "QT;PROPIO_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${KT_SOURCES})
  if(KT_PROPIO_MAIN)
    target_link_libraries(${name} PRIVATE kinetra_test_support)
  elseif(KT_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE kinetra_test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE kinetra_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${KT_LIBS} GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    KINETRA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  set(home ${KINETRA_TEST_HOME}/${name})
  file(MAKE_DIRECTORY ${home})
  file(MAKE_DIRECTORY ${home}/run)
  file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  # The environment is set through a launcher: gtest_discover_tests runs every
  # test (and the discovery) through the target's emulator.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/run;${KT_ENV}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
