# The game's subsystem folders under src/, bottom up. Each is compiled into solvane_game (a
# sub-layer such as masterdata/types is also inside its parent folder's glob; the build drops the
# second copy).
set(SOLVANE_SUBSYSTEMS
  masterdata/types foundation masterdata save app battle growth modes run actions ui soldiers
  items story server shop missions presentation screens debug ui/standins game)

# Every folder of src/ in the order the include check (cmake/CheckLayers.cmake) holds, bottom up:
# a folder includes only itself and the folders before it. "a|b" are two folders of one rank
# that do not include each other. backend_server (the hosted backend, not part of the game) sits on
# top, so no game folder may include it.
set(SOLVANE_LAYERS engine "platform|engine_sdl" ${SOLVANE_SUBSYSTEMS} backend_server)
