# The layer rule: a source file under src/ includes only its own folder and the folders below it,
# except for the seam headers named in the layer table of the architecture guide (narrow
# interfaces a lower layer may call, each implemented or registered from above), and each of those
# only from the folders its row lists under "included from" (layer folders as ORDER names them,
# separated by commas; a sub-layer such as masterdata/types is not covered by its parent).
#
#   cmake -DSRC=<src folder> -DORDER=<cmake file setting SOLVANE_LAYERS> -DGUIDE=<architecture.md>
#         -P CheckLayers.cmake
#
# The order is the list SOLVANE_LAYERS that ORDER sets, bottom up; "a|b" names folders of one rank that
# may not include each other. A file belongs to the longest layer folder its path starts with.
# Every upward include that breaks this is reported as "file:line: ..." and the script fails when
# there is one.

cmake_minimum_required(VERSION 3.25)

foreach(var SRC ORDER GUIDE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckLayers: -D${var}=... is missing")
  endif()
endforeach()

get_filename_component(SRC "${SRC}" ABSOLUTE)

# --- the folder order ---
include("${ORDER}")
if(NOT SOLVANE_LAYERS)
  message(FATAL_ERROR "CheckLayers: ${ORDER} sets no SOLVANE_LAYERS")
endif()
set(_folders)
set(_rank 0)
foreach(_entry IN LISTS SOLVANE_LAYERS)
  string(REPLACE "|" ";" _same_rank "${_entry}")
  foreach(_folder IN LISTS _same_rank)
    list(APPEND _folders "${_folder}")
    set(_rank_of_${_folder} ${_rank})
  endforeach()
  math(EXPR _rank "${_rank} + 1")
endforeach()
# Longest folders first, so a sub-layer wins over its parent folder.
set(_by_length)
foreach(_folder IN LISTS _folders)
  string(LENGTH "${_folder}" _len)
  math(EXPR _key "1000 - ${_len}")
  string(LENGTH "${_key}" _key_len)
  if(_key_len LESS 4)
    set(_key "0${_key}")
  endif()
  list(APPEND _by_length "${_key}:${_folder}")
endforeach()
list(SORT _by_length)
list(TRANSFORM _by_length REPLACE "^[0-9]+:" "")

function(layer_of path out)
  foreach(_folder IN LISTS _by_length)
    string(LENGTH "${_folder}/" _flen)
    string(SUBSTRING "${path}" 0 ${_flen} _head)
    if(_head STREQUAL "${_folder}/")
      set(${out} "${_folder}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# --- the seam headers: every `folder/Name.h` in the first cell of a row of the table under
# "## Layers", with the folders its last cell ("included from") lists ---
file(STRINGS "${GUIDE}" _guide_lines)
set(_seams)
set(_in_layers FALSE)
foreach(_line IN LISTS _guide_lines)
  if(_line MATCHES "^## ")
    if(_line MATCHES "^## Layers")
      set(_in_layers TRUE)
    else()
      set(_in_layers FALSE)
    endif()
  elseif(_in_layers AND _line MATCHES "^\\|([^|]*)\\|.*\\|([^|]*)\\|[ \t]*$")
    set(_first "${CMAKE_MATCH_1}")
    set(_last "${CMAKE_MATCH_2}")
    string(REGEX MATCHALL "`[A-Za-z0-9_/]+\\.h`" _found "${_first}")
    if(NOT _found)
      continue()
    endif()
    string(REPLACE "`" "" _last "${_last}")
    string(REPLACE "," ";" _from_list "${_last}")
    list(TRANSFORM _from_list STRIP)
    list(REMOVE_ITEM _from_list "")
    foreach(_seam IN LISTS _found)
      string(REPLACE "`" "" _seam "${_seam}")
      list(APPEND _seams "${_seam}")
      list(APPEND _seam_from_${_seam} ${_from_list})
    endforeach()
  endif()
endforeach()

# --- every quoted include of every source file ---
file(GLOB_RECURSE _files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.cpp" "${SRC}/*.cc")
list(SORT _files)
set(_count 0)
foreach(_file IN LISTS _files)
  layer_of("${_file}" _from)
  if(_from STREQUAL "")
    continue()
  endif()
  file(STRINGS "${SRC}/${_file}" _lines)
  set(_line_no 0)
  foreach(_line IN LISTS _lines)
    math(EXPR _line_no "${_line_no} + 1")
    if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(_target "${CMAKE_MATCH_1}")
    layer_of("${_target}" _to)
    if(_to STREQUAL "" OR _to STREQUAL _from)
      continue()
    endif()
    if(_rank_of_${_to} LESS _rank_of_${_from})
      continue()
    endif()
    if("${_target}" IN_LIST _seams)
      if(_from IN_LIST _seam_from_${_target})
        continue()
      endif()
      message("${SRC}/${_file}:${_line_no}: ${_from} includes the seam header \"${_target}\" of ${_to}, "
              "but its row in the layer table does not list ${_from} under \"included from\"")
      math(EXPR _count "${_count} + 1")
      continue()
    endif()
    message("${SRC}/${_file}:${_line_no}: ${_from} includes \"${_target}\" of ${_to}, "
            "which is not below it and not a seam header of the layer table")
    math(EXPR _count "${_count} + 1")
  endforeach()
endforeach()

list(LENGTH _files _file_count)
list(LENGTH _seams _seam_count)
if(_count GREATER 0)
  message(FATAL_ERROR "${_count} includes break the layer rule")
endif()
message("layer rule holds: ${_file_count} files, ${_seam_count} seam headers")
