# Registers a GoogleTest program with CTest suite by suite: one CTest test per test suite (the
# tests of one TEST_F fixture or one TEST first name), run as `<program> --gtest_filter=Suite.*`.
# A test process costs its start-up (under the sanitizers a good part of a second), so one per
# suite instead of one per test case saves most of it; a failing case is still named in the
# output ("[  FAILED  ] Suite.Case") and CTest names its suite.
#
# The suites are listed when CTest starts (like gtest_discover_tests' PRE_TEST mode): the
# program is asked for its tests (--gtest_list_tests) whenever it is newer than the list
# written from it, so a new test or suite needs no build-file edit.
#
#   solvane_add_test_suites(<target> [PROPERTIES <test properties>...])

set(_SOLVANE_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake)

function(solvane_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "PROPERTIES")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  set(tests_file "${base}_tests.cmake")
  string(CONCAT content
    "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
    "  if(NOT EXISTS \"${tests_file}\" OR\n"
    "     NOT \"${tests_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
    "     NOT \"${tests_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include(\"${_SOLVANE_TEST_SUITES_SCRIPT}\")\n"
    "    solvane_list_test_suites(\n"
    "      EXECUTABLE [==[$<TARGET_FILE:${target}>]==]\n"
    "      WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]\n"
    "      PROPERTIES [==[${_arg_PROPERTIES}]==]\n"
    "      OUT [==[${tests_file}]==])\n"
    "  endif()\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
