# Run by CTest through the include file of solvane_add_test_suites (cmake/TestSuites.cmake):
# lists the test suites of one GoogleTest program and writes a CTest file that adds one test per
# suite.

function(_solvane_quote out value)
  set(guard "==")
  while(value MATCHES "]${guard}]")
    string(APPEND guard "=")
  endwhile()
  set(${out} "[${guard}[${value}]${guard}]" PARENT_SCOPE)
endfunction()

function(solvane_list_test_suites)
  cmake_parse_arguments(PARSE_ARGV 0 _arg "" "EXECUTABLE;WORKING_DIRECTORY;PROPERTIES;OUT" "")
  execute_process(COMMAND "${_arg_EXECUTABLE}" --gtest_list_tests
                  WORKING_DIRECTORY "${_arg_WORKING_DIRECTORY}"
                  TIMEOUT 60 OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${_arg_EXECUTABLE} failed (${result}):\n${output}${errors}")
  endif()

  # "Suite." (typed and parameterised suites: "Prefix/Suite/0.  # TypeParam = ...") starts a
  # suite, "  Case" lines are its tests.
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(suites)
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ")
      if(suite STREQUAL "")
        continue()
      endif()
      math(EXPR _cases_${suite} "${_cases_${suite}} + 1")
    elseif(line MATCHES "^([^ #]+)\\.( +#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      if(NOT DEFINED _cases_${suite})
        list(APPEND suites "${suite}")
        set(_cases_${suite} 0)
      endif()
    else()
      set(suite "")  # the "Running main() from ..." line
    endif()
  endforeach()

  set(properties "")
  foreach(value IN LISTS _arg_PROPERTIES)
    _solvane_quote(quoted "${value}")
    string(APPEND properties " ${quoted}")
  endforeach()
  _solvane_quote(exe "${_arg_EXECUTABLE}")
  _solvane_quote(dir "${_arg_WORKING_DIRECTORY}")
  set(script "# ${_arg_EXECUTABLE}: one CTest test per GoogleTest suite\n")
  foreach(suite IN LISTS suites)
    _solvane_quote(name "${suite}")
    _solvane_quote(filter "--gtest_filter=${suite}.*")
    string(APPEND script
      "# ${_cases_${suite}} cases\n"
      "add_test(${name} ${exe} ${filter})\n"
      "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir}${properties})\n")
  endforeach()
  file(WRITE "${_arg_OUT}" "${script}")
endfunction()
