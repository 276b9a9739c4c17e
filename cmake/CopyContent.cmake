# Puts the game's content beside the programs of a release build, which look for it there: data/
# and assets/ as in the source tree (files gone from the source go from the copy), and the save
# settings as config/save.json (0600) when a file of the build's own is given.
#   cmake -DSRC=<source tree> -DDEST=<folder of the programs> [-DSAVE_SETTINGS=<file>] -P this-file
cmake_minimum_required(VERSION 3.25)
foreach(folder data assets)
  file(GLOB_RECURSE _have RELATIVE "${DEST}/${folder}" "${DEST}/${folder}/*")
  file(GLOB_RECURSE _want RELATIVE "${SRC}/${folder}" "${SRC}/${folder}/*")
  foreach(name IN LISTS _have)
    if(NOT name IN_LIST _want)
      file(REMOVE "${DEST}/${folder}/${name}")
    endif()
  endforeach()
  # Unchanged files (same time stamp) are not copied again.
  file(COPY "${SRC}/${folder}" DESTINATION "${DEST}")
endforeach()
if(SAVE_SETTINGS)
  if(NOT EXISTS "${SAVE_SETTINGS}")
    message(FATAL_ERROR "the save settings file ${SAVE_SETTINGS} does not exist")
  endif()
  file(MAKE_DIRECTORY "${DEST}/config")
  file(COPY_FILE "${SAVE_SETTINGS}" "${DEST}/config/save.json" ONLY_IF_DIFFERENT)
  file(CHMOD "${DEST}/config/save.json" PERMISSIONS OWNER_READ OWNER_WRITE)
endif()
