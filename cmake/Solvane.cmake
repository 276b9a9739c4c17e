include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

function(solvane_glob_sources out dir)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

option(SOLVANE_PCH "Precompile the common headers" ON)

function(solvane_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wpedantic -Wconversion)
  if(SOLVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(SOLVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Precompiled headers: the standard library, fmt and nlohmann-json for the libraries and
# programs, GoogleTest on top for the test programs. They cut a clean build roughly in half.
function(solvane_use_pch target kind)
  if(SOLVANE_PCH)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}Pch.h)
  endif()
endfunction()
