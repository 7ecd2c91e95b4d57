# pelkor_add_library(<area> SOURCES ... DEPS ...)
#   Creates the library target pelkor_<area> from a subsystem folder.
function(pelkor_add_library area)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(pelkor_${area} STATIC ${ARG_SOURCES})
  target_include_directories(pelkor_${area} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pelkor_${area} PUBLIC ${ARG_DEPS})
endfunction()

# pelkor_add_test(<name> SOURCES ... DEPS ...)
#   One GoogleTest executable per test folder; each test runs headless, with a
#   pinned locale and a private home folder so no test touches a real home.
function(pelkor_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    PELKOR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;PELKOR_HOME=${CMAKE_BINARY_DIR}/test-home/${name};HOME=${CMAKE_BINARY_DIR}/test-home/${name}-user;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/${name}-xdg")
endfunction()
