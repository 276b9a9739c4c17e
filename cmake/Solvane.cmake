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
  # GCC 12's optimiser reports appends to and moves of short std::string values inside the
  # standard headers (a '.' put before a file name, a literal assigned, a read key moved into an
  # optional) as overflowing, over-reading, out of bounds, overlapping or uninitialised: false
  # positives of that compiler, printed for correct code in every optimised build. Only its
  # optimised builds leave these five checks out.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                               -Wno-restrict -Wno-maybe-uninitialized>)
  endif()
endfunction()

if(SOLVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Programs are linked at a fixed address: the sanitizers' per-check data holds millions of
  # pointers, which a position-independent program relocates at every start (a test process
  # then spends most of its start-up on it). Shared modules stay position-independent.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# ccache, when it is installed (a clean machine has none, and needs none): a build tree compiled
# again after a clean, or a second tree of the same sources, takes its objects from the cache.
# The precompiled headers are cached too under ccache's pch sloppiness.
option(SOLVANE_CCACHE "Compile through ccache when it is installed" ON)
if(SOLVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(SOLVANE_CCACHE_PROGRAM ccache)
  if(SOLVANE_CCACHE_PROGRAM)
    set(_launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${SOLVANE_CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
  endif()
endif()

# The linker (-fuse-ld=SOLVANE_LINKER; gold in the dev and asan presets, where it links the big
# debug programs in about half the time of the default ld.bfd). A linker the compiler cannot use
# falls back to the default one.
set(SOLVANE_LINKER "" CACHE STRING "Linker the compiler is told to use (-fuse-ld=...); empty: its default")
if(SOLVANE_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${SOLVANE_LINKER}" SOLVANE_LINKER_WORKS_${SOLVANE_LINKER})
  if(SOLVANE_LINKER_WORKS_${SOLVANE_LINKER})
    add_link_options(-fuse-ld=${SOLVANE_LINKER})
  endif()
endif()

# Unity (jumbo) builds, on in the dev and asan presets: each library and test program is
# compiled in batches of SOLVANE_UNITY_BATCH_SIZE sources, one compiler run per batch, so the
# headers and templates they share are compiled once per batch instead of once per file.
# Sources are batched per folder. A source whose file-local names (anonymous namespace,
# static functions, file-local macros) clash with a neighbour's, or whose types GCC reports
# with -Wsubobject-linkage once the file is included into a batch (a coroutine frame or a test
# class on a base from an anonymous namespace), is compiled on its own: its file name (without
# folder, so the entry survives a move) is listed here.
option(SOLVANE_UNITY_BUILD "Compile the libraries and test programs in batches of sources" OFF)
set(SOLVANE_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
set(SOLVANE_UNITY_SKIP
  BattleBanners.cpp Canvas.cpp Clock.cpp Collider2D.cpp CostButtons.cpp CurrencyUI.cpp
  DefenderGameMode.cpp DetailIcons.cpp EngineHelpersTest.cpp EventSystem.cpp FlipAnimationTest.cpp
  GameRun.cpp GeneralUtilsTest.cpp HudHpBars.cpp HudRoot.cpp Input.cpp Inquiry.cpp
  LabyrinthGameMode.cpp LabyrinthLevelCalc.cpp LevelCalcTest.cpp LocalizationManagerTest.cpp
  LocalizedComponentsTest.cpp LocalizedSpriteTest.cpp Log.cpp LogDebuggerTest.cpp Main.cpp MainHud.cpp MenuPanelBase.cpp
  MyButton.cpp NormalLevelCalc.cpp ParameterDetailUI.cpp PoolTest.cpp RecordHelpersTest.cpp
  ResourceManager.cpp RewardManager.cpp SaveSecrets.cpp
  SceneHelpersTest.cpp SceneRenderer.cpp Screen.cpp ScriptedServerManager.cpp StillUniqueGacha.cpp
  TapWaitTest.cpp TarvoTweenTest.cpp TaskScheduler.cpp Tasks.cpp ToggleGroups.cpp
  UniqueFighterStrategies.cpp UniqueInheritanceLogic.cpp UniqueRecruitLogic.cpp
  UpgradeListStandIns.cpp UseCase_AfterDead.cpp UseCase_Battle.cpp UseCase_BattleSecretBoss.cpp
  UseCase_HandleMenu.cpp UseCase_Login.cpp UseCase_PlayerFlows.cpp UseCase_PowerUp.cpp
  UseCase_ProgressDepth.cpp UseCase_Quest.cpp UseCase_Return.cpp UseCase_ReturnBonus.cpp
  UseCase_StartGame.cpp UseCase_StartUpFlows.cpp UseCase_TapPlayer.cpp UseCase_UseSkill.cpp
  UseCase_UseSortie.cpp UseCase_ViewTutorial.cpp UtilsTextsTest.cpp UtilsViewTest.cpp
  WorldView.cpp)

function(solvane_unity target)
  if(NOT SOLVANE_UNITY_BUILD)
    return()
  endif()
  # Batches are made per folder (GROUP mode), so a file added to one folder changes only that
  # folder's batches, never which files of other folders meet in one unit.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(_sources ${target} SOURCES)
  set(_skip)
  foreach(_source IN LISTS _sources)
    get_filename_component(_name "${_source}" NAME)
    if(NOT _source MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    if(_name IN_LIST SOLVANE_UNITY_SKIP)
      list(APPEND _skip "${_source}")
      continue()
    endif()
    get_filename_component(_dir "${_source}" DIRECTORY)
    file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}" "${_dir}")
    string(MAKE_C_IDENTIFIER "${_rel}" _folder)
    if(NOT DEFINED _count_${_folder})
      set(_count_${_folder} 0)
    endif()
    math(EXPR _chunk "${_count_${_folder}} / ${SOLVANE_UNITY_BATCH_SIZE}")
    math(EXPR _count_${_folder} "${_count_${_folder}} + 1")
    set_source_files_properties("${_source}" TARGET_DIRECTORY ${target} PROPERTIES
                                UNITY_GROUP "${_folder}_${_chunk}")
  endforeach()
  if(_skip)
    set_source_files_properties(${_skip} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# Precompiled headers: the standard library, fmt and nlohmann-json for the libraries and
# programs, GoogleTest on top for the test programs. They cut a clean build roughly in half.
# With a third argument the target uses that target's precompiled header instead of compiling
# its own (both must be compiled with the same flags).
function(solvane_use_pch target kind)
  if(NOT SOLVANE_PCH)
    return()
  endif()
  if(ARGC GREATER 2)
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}Pch.h)
  endif()
endfunction()
