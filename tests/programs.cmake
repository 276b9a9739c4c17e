# Whole-program checks. A check that passes on its output text ignores the exit code, so a
# sanitizer report in the output fails it explicitly.
set(SOLVANE_SANITIZER_REPORT "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:")

# The longest plays, in frames. A frame under the sanitizers costs several times as much, so there
# they play shorter; each check asks the same of its run (the shorter counts are ones at which
# every assertion holds for seed 1, as the full ones are).
if(SOLVANE_SANITIZE)
  set(SOLVANE_HEADLESS_RUN_FRAMES 18000)  # the headless run and the boss defeat
  set(SOLVANE_RUN_END_DIE_AT 5000)        # the run end's scripted death
  set(SOLVANE_RETURN_FIRST_FRAMES 7000)   # the first launch before the return bonus
  set(SOLVANE_WINDOW_RUN_FRAMES 2400)     # the run in the window (after the quest purchase)
else()
  set(SOLVANE_HEADLESS_RUN_FRAMES 36000)
  set(SOLVANE_RUN_END_DIE_AT 20000)
  set(SOLVANE_RETURN_FIRST_FRAMES 17000)
  set(SOLVANE_WINDOW_RUN_FRAMES 4400)
endif()
# Each program test gets a save folder of its own: two copies of the game never share one.
add_test(NAME solvane_headless_frames COMMAND solvane --headless --frames 120
  --data-dir ${CMAKE_CURRENT_BINARY_DIR}/solvane_headless_frames)
set_tests_properties(solvane_headless_frames PROPERTIES PASS_REGULAR_EXPRESSION "ran 120 frames"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# The executable in a window on SDL's offscreen driver writes its last frame as a PNG of the
# window's size.
if(TARGET solvane_engine_sdl)
  add_test(NAME solvane_screenshot
    COMMAND solvane --screenshot ${CMAKE_CURRENT_BINARY_DIR}/solvane-screenshot.png --frames 5
            --data-dir ${CMAKE_CURRENT_BINARY_DIR}/solvane_screenshot)
  set_tests_properties(solvane_screenshot PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "screenshot .*solvane-screenshot.png: 720x1280"
    FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
  # A running lane drawn: after two seconds of a first launch the frame shows the hero and the
  # soldiers on the mode's background, every picture from the shipped art.
  add_test(NAME solvane_screenshot_lane
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            SOLVANE_DATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/solvane_screenshot_lane
            $<TARGET_FILE:solvane> --seed 1 --frames 120
            --data-dir ${CMAKE_CURRENT_BINARY_DIR}/solvane_screenshot_lane
            --screenshot ${CMAKE_CURRENT_BINARY_DIR}/solvane-lane.png)
  set_tests_properties(solvane_screenshot_lane PROPERTIES
    PASS_REGULAR_EXPRESSION "solvane-lane.png: 720x1280 [^\n]*sprites [1-9][0-9]*, placeholders 0\n"
    FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT};\\[error\\]")
  add_test(NAME solvane_screenshot_refuses_headless
    COMMAND solvane --headless --screenshot ${CMAKE_CURRENT_BINARY_DIR}/never.png)
  set_tests_properties(solvane_screenshot_refuses_headless PROPERTIES WILL_FAIL TRUE)
  add_test(NAME solvane_screenshot_unwritable
    COMMAND solvane --screenshot /nonexistent-solvane-folder/shot.png --frames 2
            --data-dir ${CMAKE_CURRENT_BINARY_DIR}/solvane_screenshot_bad_folder)
  set_tests_properties(solvane_screenshot_unwritable PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" WILL_FAIL TRUE)
endif()

# The shipped master data loads without one error; a copy with a duplicated designer shop id
# is caught.
add_test(NAME master_check_data COMMAND master_check ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(master_check_data PROPERTIES PASS_REGULAR_EXPRESSION "\n0 errors"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
add_test(NAME master_check_duplicate_shop_id
         COMMAND ${CMAKE_COMMAND} -DMASTER_CHECK=$<TARGET_FILE:master_check> -DDATA=${CMAKE_SOURCE_DIR}/data
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/master_check_duplicate_shop
                 -P ${CMAKE_SOURCE_DIR}/tests/fixtures/master_check_duplicate_shop.cmake)
# The shop's fixed entries and the limited-pack candidates: a candidate on a generated id and a
# missing fixed entry are reported.
add_test(NAME master_check_shop_ids
         COMMAND ${CMAKE_COMMAND} -DMASTER_CHECK=$<TARGET_FILE:master_check> -DDATA=${CMAKE_SOURCE_DIR}/data
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/master_check_shop_ids
                 -P ${CMAKE_SOURCE_DIR}/tests/fixtures/master_check_shop_ids.cmake)

# The app core starts headless on an empty save folder and reaches the end of the main scene's
# set-up; a start on a damaged master table ends in the boot-failure window.
add_test(NAME solvane_main_setup
  COMMAND ${CMAKE_COMMAND} -E env SOLVANE_DATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/solvane-main-setup
          $<TARGET_FILE:solvane> --headless --frames 30
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/solvane-main-setup)
set_tests_properties(solvane_main_setup PROPERTIES
  PASS_REGULAR_EXPRESSION "Main: set-up done"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}|An error occurred")
add_test(NAME solvane_boot_failure_broken_master
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DDATA=${CMAKE_SOURCE_DIR}/data
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_broken_master
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_broken_master.cmake)

# A first launch on an empty folder reaches the started game, and a second start resumes the
# mode the first one saved.
add_test(NAME solvane_start_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_start_twice
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_start_twice.cmake)
set_tests_properties(solvane_start_twice PROPERTIES PASS_REGULAR_EXPRESSION "started twice")

# The layer rule over src/: no include runs upward against cmake/Layers.cmake except through the
# seam headers of the layer table in docs/architecture.md. The second check plants upward
# includes in a small tree and expects each reported by file and line.
add_test(NAME layer_rule
         COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -DORDER=${CMAKE_SOURCE_DIR}/cmake/Layers.cmake
                 -DGUIDE=${CMAKE_SOURCE_DIR}/docs/architecture.md -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
add_test(NAME layer_rule_reports_upward_includes
         COMMAND ${CMAKE_COMMAND} -DFIXTURE=${CMAKE_SOURCE_DIR}/tests/fixtures/layers
                 -DCHECK=${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
                 -P ${CMAKE_SOURCE_DIR}/tests/fixtures/layer_rule_fixture.cmake)

# The engine's waits refuse a condition closure that owns state written inline (our compiler
# destroys a temporary inside a co_await twice, releasing what it captured one time too many) and
# take the other forms (tests/fixtures/owning_condition/Waits.cpp).
add_test(NAME engine_waits_take_their_condition_forms
         COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror
                 -I${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests/fixtures/owning_condition/Waits.cpp)
add_test(NAME engine_waits_refuse_an_owning_closure_inline
         COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -DOWNING_CLOSURE_INLINE
                 -I${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests/fixtures/owning_condition/Waits.cpp)
set_tests_properties(engine_waits_refuse_an_owning_closure_inline PROPERTIES
  PASS_REGULAR_EXPRESSION "make a condition that owns state a std::function")

# A headless run loads no library of the window back end: SDL comes with the window.
if(TARGET solvane_window)
  add_test(NAME solvane_headless_loads_no_sdl COMMAND solvane --headless --frames 1
    --data-dir ${CMAKE_CURRENT_BINARY_DIR}/solvane_headless_loads_no_sdl)
  set_tests_properties(solvane_headless_loads_no_sdl PROPERTIES ENVIRONMENT "LD_DEBUG=files"
    PASS_REGULAR_EXPRESSION "ran 1 frames"
    FAIL_REGULAR_EXPRESSION "libSDL2|libsolvane_window|${SOLVANE_SANITIZER_REPORT}")
endif()

# The art and sound tools, run again, give the committed assets byte for byte.
find_program(SOLVANE_PYTHON3 python3)
if(SOLVANE_PYTHON3)
  add_test(NAME assets_reproducible
           COMMAND ${CMAKE_COMMAND} -DPYTHON=${SOLVANE_PYTHON3} -DSRC=${CMAKE_SOURCE_DIR}
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/assets_reproducible
                   -P ${CMAKE_SOURCE_DIR}/tools/check_reproducible.cmake)
  set_tests_properties(assets_reproducible PROPERTIES PASS_REGULAR_EXPRESSION "assets reproducible")

  # One class name, one definition per namespace across the game's sources (the compiler cannot
  # see two definitions in different files; the linker silently keeps one of them).
  add_test(NAME one_definition_per_class
           COMMAND ${SOLVANE_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/check_one_definition.py
                   ${CMAKE_SOURCE_DIR}/src)
  # The window checks' compare with a reference picture, over a table of small pictures
  # (tests/fixtures/screen_reference/compare_cases.py).
  add_test(NAME screenshot_reference_compare
           COMMAND ${SOLVANE_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/fixtures/screen_reference/compare_cases.py
                   ${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
                   ${CMAKE_CURRENT_BINARY_DIR}/screenshot_reference_compare)
  set_tests_properties(screenshot_reference_compare PROPERTIES
    PASS_REGULAR_EXPRESSION "reference compare cases pass")
  add_test(NAME one_definition_reports_a_second_definition
           COMMAND ${SOLVANE_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/check_one_definition.py
                   ${CMAKE_SOURCE_DIR}/tests/fixtures/one_definition)
  set_tests_properties(one_definition_reports_a_second_definition PROPERTIES
    PASS_REGULAR_EXPRESSION "solvane::Popup is defined 2 times: [^ ]*First.h:9, [^ ]*Second.h:6"
    FAIL_REGULAR_EXPRESSION "Local|Traits|Inner")
endif()

# A battle frame with the full party (with and without the unique soldiers) and 250 monsters
# allocates nothing once the pools are warm.
if(SOLVANE_BUILD_BENCH)
  add_test(NAME battle_frame_allocates_nothing
    COMMAND bench_battle_frame --benchmark_filter=BM_BattleFrame --benchmark_min_time=0.05)
  set_tests_properties(battle_frame_allocates_nothing PROPERTIES
    PASS_REGULAR_EXPRESSION "allocs_per_frame=0 "
    FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}|allocs_per_frame=[0-9.]*[1-9]")
endif()

# Ten minutes of game time (five under the sanitizers) headless from a first launch, twice with
# seed 1: the hero walks down the lane and kills monsters (depth 4 or more, a kill or more), no
# error is logged, the gems the run ends paid are held (printed and saved), and both runs report
# the same figures; a third with effects switched off reports them too. The shipped data has no
# background set for the normal dungeon yet; that one error line is let through until it has.
# The embedded backend: a first login makes the account, the next one finds it.
add_test(NAME solvane_backend_login
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_backend_login
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_backend_login.cmake)

add_test(NAME solvane_headless_run_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DSAVEDUMP=$<TARGET_FILE:savedump>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_headless_run -DFRAMES=${SOLVANE_HEADLESS_RUN_FRAMES}
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_headless_run.cmake)

# The event modes by action script, each twice with seed 1 from a first launch: the started
# game changes to the event's mode, the boss labyrinth's level rises ten steps in 6000 frames,
# the labyrinth reports its depth and event gems and its run end pays its event-gem entry, the
# defence reports its waves, medals and gems and its run end pays the gems, and both runs print
# the same.
add_test(NAME solvane_event_boss_labyrinth_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_event_boss
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/event-scripts/boss-labyrinth.txt
          -DMODE=LabyrinthBoss -DFRAMES=7000 -DLEVEL_STEP=10
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_event_run.cmake)
add_test(NAME solvane_event_labyrinth_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_event_labyrinth
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/event-scripts/labyrinth.txt
          -DMODE=Labyrinth -DFRAMES=1200 -DREPORTS=1 "-DEXPECT=run end at depth [0-9]+, rewards: 105000000 x [0-9]+"
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_event_run.cmake)
add_test(NAME solvane_event_defence_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_event_defence
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/event-scripts/defence.txt
          -DMODE=Defender -DFRAMES=1800 "-DEXPECT=run end at depth [0-9]+, rewards: 105000002 x [0-9]+"
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_event_run.cmake)

# Stories in the whole program on a data copy with two stories of its own: a start-up story plays
# once and its flag is saved; a restartable story cut by the end of a launch is replayed by its
# stored key at the next; a stored key of a story that no longer exists plays nothing.
add_test(NAME solvane_story_runs
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DROOT=${CMAKE_SOURCE_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_story_runs
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_story_runs.cmake)
set_tests_properties(solvane_story_runs PROPERTIES
  PASS_REGULAR_EXPRESSION "stories: start-up once, cut story replayed, missing story skipped")

# The first-launch tutorial played through by script: its lines in order, the quest tab and the
# first quest's cost button touched where they are lifted, the quest bought, the flags saved, and
# a second launch plays on without it.
add_test(NAME solvane_tutorial_run
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DSAVEDUMP=$<TARGET_FILE:savedump>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/tutorial/first.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_tutorial_run
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_tutorial_run.cmake)
set_tests_properties(solvane_tutorial_run PROPERTIES
  PASS_REGULAR_EXPRESSION "tutorial: lines in order")

# The daily login bonus in the whole program: a mode-load story receives it; the first row is
# paid once a server day, and a fresh run with the same seed pays the same. Through the
# heroine's talk (scripted taps): row 0, then nothing the same day, then row 1 a day later.
add_test(NAME solvane_daily_bonus
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DROOT=${CMAKE_SOURCE_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_daily_bonus
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_daily_bonus.cmake)
set_tests_properties(solvane_daily_bonus PROPERTIES
  PASS_REGULAR_EXPRESSION "daily bonus: first row once a day, same on a fresh run")

# The boss-defeat flow in the whole program, on a data copy whose hero can fight through the first
# stage alone: the first boss falls, the stored depth passes it and stops before the next living
# boss, the same seed gives the same figures twice, and the game services keep the kill's
# NormalDepth progress.
add_test(NAME solvane_headless_boss_defeat
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DROOT=${CMAKE_SOURCE_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_headless_boss -DFRAMES=${SOLVANE_HEADLESS_RUN_FRAMES}
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_headless_boss.cmake)
# The player's actions in a scripted headless run: taps on monsters (one held) and the hero, the
# bar tab and back, a language switch; taps deal damage, a treasure pops, one seed gives the same
# figures twice. A title data asking for a newer required version keeps the game blocked.
add_test(NAME solvane_player_actions_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_player_actions
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_player_actions.cmake)
set_tests_properties(solvane_player_actions_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "player actions: same figures twice")
# The soldier menu by action script: a soldier hired from the gacha and levelled up, a random
# ability drawn on its ability screen, a dish cooked; twice with the same lines
# (tests/fixtures/solvane_soldier_menu.cmake).
add_test(NAME solvane_soldier_menu_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_soldier_menu
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_soldier_menu.cmake)
set_tests_properties(solvane_soldier_menu_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "soldier menu: the same lines twice")
# The unit list by action script: a soldier drawn and taken with the list's order logged, then a
# launch 12000 s later offered the coins for the time away; twice with the same lines
# (tests/fixtures/solvane_unit_list.cmake).
add_test(NAME solvane_unit_list_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/unit_list
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_unit_list
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_unit_list.cmake)
set_tests_properties(solvane_unit_list_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "unit list: the same lines twice")
# The unit ability screen from the unit list: its rows, the free random ability drawn and its
# presentation tapped through; twice with the same lines (tests/fixtures/solvane_unit_screens.cmake).
add_test(NAME solvane_unit_screens_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_unit_screens
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_unit_screens.cmake)
set_tests_properties(solvane_unit_screens_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "unit screens: the same lines twice")
# The footer's tabs open the quest and power-up panels, whose cost buttons buy; the same seed
# logs the same lines twice (tests/fixtures/solvane_main_menu.cmake).
add_test(NAME solvane_main_menu_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_main_menu
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_main_menu.cmake)
set_tests_properties(solvane_main_menu_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "main menu: the same lines twice")
# The shop menu headless, same seed twice: an ad row bought and cooling, a store pack bought from
# its row, the week's limited packs replaced at Sunday 00:00, every tab and the after-death
# shop's functions tab logged (tests/fixtures/solvane_shop_menu.cmake).
add_test(NAME solvane_shop_menu_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_shop_menu
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_shop_menu.cmake)
set_tests_properties(solvane_shop_menu_same_seed_twice PROPERTIES TIMEOUT 300
  PASS_REGULAR_EXPRESSION "shop menu: the same lines twice")
add_test(NAME solvane_update_required_blocks
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DDATA=${CMAKE_SOURCE_DIR}/data
          -DCONFIG=${CMAKE_SOURCE_DIR}/config -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_update_required
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_update_required.cmake)
set_tests_properties(solvane_update_required_blocks PROPERTIES
  PASS_REGULAR_EXPRESSION "update check: blocked only when required")

# The run end as a whole program, by action script: a death at frame 20000 (5000 under the
# sanitizers) ends the run once with its rewards and starts the next (the same twice for one
# seed), and every run end's gems are in the saved play record afterwards (savedump reads it); a
# watched retry ad reloads the run instead; a launch cut inside the after-death sequence is
# resumed by the next one.
add_test(NAME solvane_run_end_scripted
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DSAVEDUMP=$<TARGET_FILE:savedump>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_run_end -DDIE_AT=${SOLVANE_RUN_END_DIE_AT}
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_run_end.cmake)
set_tests_properties(solvane_run_end_scripted PROPERTIES PASS_REGULAR_EXPRESSION "cut: resumed")
# The experience screen of a run end by action script: the best rows' rank and level texts read,
# a tap, the receive pressed; the rebirth footer's locked seasonal tab toasts and its rebirth button
# starts the next run; the same seed gives the same lines
# (tests/fixtures/solvane_exp_gain.cmake).
add_test(NAME solvane_exp_gain_scripted
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_exp_gain -DDIE_AT=${SOLVANE_RUN_END_DIE_AT}
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_exp_gain.cmake)
set_tests_properties(solvane_exp_gain_scripted PROPERTIES
  PASS_REGULAR_EXPRESSION "experience screen: the same lines twice")
# The first playable run in the window: a minute of a normal run (40 s under the sanitizers) on
# the offscreen driver, a soldier hired on the way, its last frame checked for the HUD's panels and its figures against the
# same run headless (tests/fixtures/solvane_screenshot_run.cmake).
if(TARGET solvane_engine_sdl AND SOLVANE_PYTHON3)
  add_test(NAME solvane_window_run_screenshot
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DHUD_LAYOUT=$<TARGET_FILE:hud_layout>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_run -DFRAMES=${SOLVANE_WINDOW_RUN_FRAMES}
            "-DLANE_KINDS=hero;soldier;monster"
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_run.cmake)
  set_tests_properties(solvane_window_run_screenshot PROPERTIES TIMEOUT 300)
  # The first-launch tutorial's frame at its cost-button wait: the bubble's line, the heroine's
  # portrait and the arrow over the lifted button (tests/fixtures/solvane_screenshot_tutorial.cmake).
  add_test(NAME solvane_window_tutorial
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/tutorial/window.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_tutorial
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_tutorial.cmake)
  set_tests_properties(solvane_window_tutorial PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "tutorial shown: bubble, portrait and arrow")
  # A locked tab's refusal shows in the upper toast (tests/fixtures/solvane_toast_shot.cmake).
  add_test(NAME solvane_toast_screenshot
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DHUD_LAYOUT=$<TARGET_FILE:hud_layout>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_toast_shot
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_toast_shot.cmake)
  set_tests_properties(solvane_toast_screenshot PROPERTIES PASS_REGULAR_EXPRESSION "toast seen")
  # A damage number by the fight, a locked cost button, the run-end panel after a death and the
  # boss win banner (tests/fixtures/solvane_screenshot_moments.cmake).
  add_test(NAME solvane_window_moments
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DHUD_LAYOUT=$<TARGET_FILE:hud_layout>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DROOT=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_moments
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_moments.cmake)
  set_tests_properties(solvane_window_moments PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "moments seen")
  # The defence's food and medal headers on its frame (tests/fixtures/solvane_screenshot_defence.cmake).
  add_test(NAME solvane_window_defence_header
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DHUD_LAYOUT=$<TARGET_FILE:hud_layout>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_defence
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_defence.cmake)
  set_tests_properties(solvane_window_defence_header PROPERTIES
    PASS_REGULAR_EXPRESSION "defence header shown")
  # The developer panel's secret-data command: the message window with the ids masked
  # (tests/fixtures/solvane_screenshot_secret_data.cmake).
  add_test(NAME solvane_window_secret_data
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/secret_data/show.play
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_secret_data
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_secret_data.cmake)
  set_tests_properties(solvane_window_secret_data PROPERTIES
    PASS_REGULAR_EXPRESSION "secret data shown")
  # The bar tab (against its reference picture) and the employ screen's three candidates in the
  # window (tests/fixtures/solvane_screenshot_employ.cmake).
  add_test(NAME solvane_window_employ_screen
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit/first.play
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_employ
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_employ.cmake)
  set_tests_properties(solvane_window_employ_screen PROPERTIES
    PASS_REGULAR_EXPRESSION "employ screen shown")
  # A failed start's crash report with its screenshot in the window, and without one headless
  # (tests/fixtures/solvane_window_crash_report.cmake).
  add_test(NAME solvane_window_crash_report
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DDATA=${CMAKE_SOURCE_DIR}/data
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_crash_report
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_window_crash_report.cmake)
  set_tests_properties(solvane_window_crash_report PROPERTIES
    PASS_REGULAR_EXPRESSION "crash reports written with and without a window")
  # The unit ability screen in the window: training, in Japanese, and the draw's reveal
  # (tests/fixtures/solvane_screenshot_units.cmake).
  add_test(NAME solvane_window_unit_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_units
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_units.cmake)
  set_tests_properties(solvane_window_unit_screens PROPERTIES
    PASS_REGULAR_EXPRESSION "draw reveal shown")
  # The recruit screen free, by dia and by dia in Japanese against its reference pictures
  # (tests/fixtures/solvane_screenshot_convocation.cmake).
  add_test(NAME solvane_window_convocation_screen
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_convocation
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_convocation.cmake)
  set_tests_properties(solvane_window_convocation_screen PROPERTIES
    PASS_REGULAR_EXPRESSION "recruit screen shown")
  # The material chest screen's title and rows in the window (tests/fixtures/solvane_screenshot_chest.cmake).
  add_test(NAME solvane_window_chest_screen
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/chest/open.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_chest
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_chest.cmake)
  set_tests_properties(solvane_window_chest_screen PROPERTIES
    PASS_REGULAR_EXPRESSION "chest screen shown")
  # The transfer-complete screen's player id and key in the window
  # (tests/fixtures/solvane_screenshot_transfer.cmake).
  add_test(NAME solvane_window_transfer_complete
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/transfer_window/transfer.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_transfer
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_transfer.cmake)
  set_tests_properties(solvane_window_transfer_complete PROPERTIES
    PASS_REGULAR_EXPRESSION "transfer-complete screen shown")
  # The data transfer's question and restore screens opened from the options in the window
  # (tests/fixtures/solvane_screenshot_transfer_screens.cmake).
  add_test(NAME solvane_window_transfer_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_transfer_screens
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_transfer_screens.cmake)
  set_tests_properties(solvane_window_transfer_screens PROPERTIES
    PASS_REGULAR_EXPRESSION "transfer screens drawn as their references")
  # The terms pages and the credits roll from the options in the window
  # (tests/fixtures/solvane_screenshot_terms.cmake).
  add_test(NAME solvane_window_terms_and_credits
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_terms
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_terms.cmake)
  set_tests_properties(solvane_window_terms_and_credits PROPERTIES
    PASS_REGULAR_EXPRESSION "terms drawn as their reference, credits rolled")
  # The first launch's questions, the option screens in English and Japanese and the credits
  # mid-roll in the window (tests/fixtures/solvane_screenshot_options.cmake).
  add_test(NAME solvane_window_option_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_options
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_options.cmake)
  set_tests_properties(solvane_window_option_screens PROPERTIES TIMEOUT 600
    PASS_REGULAR_EXPRESSION "option screens drawn as their references")
  # The test store's sheet and the test ad in the window (tests/fixtures/solvane_screenshot_store.cmake).
  add_test(NAME solvane_window_store_and_ad
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/store_window
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_store
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_store.cmake)
  set_tests_properties(solvane_window_store_and_ad PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "store sheet and test ad answered")
  # The main menu's footer and power-up panel in the window against their reference picture
  # (tests/fixtures/solvane_screenshot_main_menu.cmake).
  add_test(NAME solvane_window_main_menu
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_main_menu
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_main_menu.cmake)
  set_tests_properties(solvane_window_main_menu PROPERTIES
    PASS_REGULAR_EXPRESSION "main menu drawn as its reference")
  # The three loading screens in Japanese, each held on the screen by the development verb
  # `dialog`, against their reference pictures
  # (tests/fixtures/solvane_screenshot_loading_ja.cmake).
  add_test(NAME solvane_window_loading_ja
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_loading_ja
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_loading_ja.cmake)
  set_tests_properties(solvane_window_loading_ja PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "loading screens drawn in Japanese as their references")
  # The quest and cooking panels in Japanese in the window against their reference pictures
  # (tests/fixtures/solvane_screenshot_menu_panels_ja.cmake).
  add_test(NAME solvane_window_menu_panels_ja
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_menu_panels_ja
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_menu_panels_ja.cmake)
  set_tests_properties(solvane_window_menu_panels_ja PROPERTIES
    PASS_REGULAR_EXPRESSION "menu panels drawn in Japanese as their references")
  # The unit list after a draw, in English and Japanese, against its reference pictures
  # (tests/fixtures/solvane_screenshot_unit_list.cmake).
  add_test(NAME solvane_window_unit_list
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_unit_list
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_unit_list.cmake)
  set_tests_properties(solvane_window_unit_list PROPERTIES
    PASS_REGULAR_EXPRESSION "unit list drawn as its references")
  # The soldier draw's screens (also in Japanese), both rate screens, the retry offer and the
  # offline reward (tests/fixtures/solvane_screenshot_draw_screens.cmake).
  add_test(NAME solvane_window_draw_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_draw_screens
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_draw_screens.cmake)
  set_tests_properties(solvane_window_draw_screens PROPERTIES
    PASS_REGULAR_EXPRESSION "draw screens and ad offers drawn as their references")
  # The recommendation popup, the daily pack button, both purchase confirmations, a pack's and
  # the premium pass's detail popups in the window against their reference pictures
  # (tests/fixtures/solvane_screenshot_shop_dialogs.cmake).
  add_test(NAME solvane_window_shop_dialogs
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_shop_dialogs
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_shop_dialogs.cmake)
  set_tests_properties(solvane_window_shop_dialogs PROPERTIES TIMEOUT 600
    PASS_REGULAR_EXPRESSION "shop dialogs drawn as their references")
  # The shop panel's diamond tab with its prices in the window against its reference picture
  # (tests/fixtures/solvane_screenshot_shop.cmake).
  add_test(NAME solvane_window_shop_menu
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_shop_menu
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_shop.cmake)
  set_tests_properties(solvane_window_shop_menu PROPERTIES
    PASS_REGULAR_EXPRESSION "shop panel drawn as its reference")
  # The shop's pack, function and other tabs, the after-death shop (also in Japanese) and the
  # seasonal shop (empty, open, a row sold out) in the window against their reference pictures
  # (tests/fixtures/solvane_screenshot_shop_tabs.cmake).
  add_test(NAME solvane_window_shop_tabs
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_shop_tabs
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_shop_tabs.cmake)
  set_tests_properties(solvane_window_shop_tabs PROPERTIES TIMEOUT 600
    PASS_REGULAR_EXPRESSION
      "shop tabs, the after-death shop and the seasonal shop drawn as their references")
  # The unique soldiers' result of a run end in the window against its reference picture
  # (tests/fixtures/solvane_screenshot_unique_result.cmake).
  add_test(NAME solvane_window_unique_result
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/roster/unique_result_window.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_unique_result
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_unique_result.cmake)
  set_tests_properties(solvane_window_unique_result PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "unique soldiers' result drawn as its reference")
  # The present popup reached through the bar talk in the window against its reference picture
  # (tests/fixtures/solvane_screenshot_present.cmake).
  add_test(NAME solvane_window_present_popup
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/present/present_window.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_present_popup
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_present.cmake)
  set_tests_properties(solvane_window_present_popup PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "present popup drawn as its reference")
  # A dismissed soldier's record screen in the window (tests/fixtures/solvane_screenshot_record.cmake).
  add_test(NAME solvane_window_record_screen
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/roster/record_window.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_record
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_record.cmake)
  set_tests_properties(solvane_window_record_screen PROPERTIES
    PASS_REGULAR_EXPRESSION "record screen shown")
  # The same record screen in Japanese against its reference picture
  # (tests/fixtures/solvane_screenshot_record_ja.cmake).
  add_test(NAME solvane_window_record_screen_ja
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/roster/record_window_ja.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_record_ja
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_record_ja.cmake)
  set_tests_properties(solvane_window_record_screen_ja PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "record screen drawn in Japanese as its reference")
  # The unique-soldier screens against their reference pictures, one window launch a shot on a
  # copy of the bar-recruit save (tests/fixtures/solvane_screenshot_soldier_screens.cmake).
  add_test(NAME solvane_window_soldier_detail
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
            -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/soldier_window
            "-DSHOTS=detail_overview;detail_status;detail_ability" -DFRAMES=400
            "-DDONE=soldier detail: three tabs drawn as their references"
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_soldier_detail
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_soldier_screens.cmake)
  set_tests_properties(solvane_window_soldier_detail PROPERTIES TIMEOUT 600
    PASS_REGULAR_EXPRESSION "soldier detail: three tabs drawn as their references")
  # The unique-soldier screens against their reference pictures, one window launch a shot on a
  # copy of the bar-recruit save (tests/fixtures/solvane_screenshot_soldier_screens.cmake).
  add_test(NAME solvane_window_soldier_grid
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
            -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/soldier_window
            "-DSHOTS=grid_browse;grid_move;grid_delete;grid_delete_ja" -DFRAMES=400
            "-DDONE=soldier list: each mode drawn as its reference"
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_soldier_grid
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_soldier_screens.cmake)
  set_tests_properties(solvane_window_soldier_grid PROPERTIES TIMEOUT 600
    PASS_REGULAR_EXPRESSION "soldier list: each mode drawn as its reference")
  # The unique-soldier screens against their reference pictures, one window launch a shot on a
  # copy of the bar-recruit save (tests/fixtures/solvane_screenshot_soldier_screens.cmake).
  add_test(NAME solvane_window_soldier_party
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
            -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/soldier_window
            "-DSHOTS=party;party_change;release_dialog" -DFRAMES=400
            "-DDONE=party, change screen and release question drawn as their references"
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_soldier_party
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_soldier_screens.cmake)
  set_tests_properties(solvane_window_soldier_party PROPERTIES TIMEOUT 600
    PASS_REGULAR_EXPRESSION "party, change screen and release question drawn as their references")
  # The mission panel's three tabs in the window (tests/fixtures/solvane_screenshot_missions.cmake).
  add_test(NAME solvane_window_missions
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_missions
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_missions.cmake)
  set_tests_properties(solvane_window_missions PROPERTIES
    PASS_REGULAR_EXPRESSION "mission panel: three tabs drawn")
  # The rating request and the curse burst in the window
  # (tests/fixtures/solvane_screenshot_story_screens.cmake).
  add_test(NAME solvane_window_story_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_story_screens
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_story_screens.cmake)
  set_tests_properties(solvane_window_story_screens PROPERTIES
    PASS_REGULAR_EXPRESSION "story screens drawn as their references")
  # The developer panel opened through its gate in the window
  # (tests/fixtures/solvane_screenshot_debug_panel.cmake).
  add_test(NAME solvane_window_debug_panel
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_debug_panel
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_debug_panel.cmake)
  set_tests_properties(solvane_window_debug_panel PROPERTIES
    PASS_REGULAR_EXPRESSION "debug panel drawn as its reference")
  # The developer console showing the merged-list probe's lines in the window
  # (tests/fixtures/solvane_screenshot_console_checks.cmake).
  add_test(NAME solvane_window_console_checks
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/console_checks/merge_list.play
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_console_checks
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_console_checks.cmake)
  set_tests_properties(solvane_window_console_checks PROPERTIES
    PASS_REGULAR_EXPRESSION "console shows the merged list")
  # The event screens in the window (tests/fixtures/solvane_screenshot_events.cmake).
  add_test(NAME solvane_window_events
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_events
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_events.cmake)
  set_tests_properties(solvane_window_events PROPERTIES
    PASS_REGULAR_EXPRESSION "event screens: calendar, tab, page, both rankings and the shop drawn")
  # The shared dialogs, the reward popup and the news screens in the window against their
  # reference pictures (tests/fixtures/solvane_screenshot_dialogs.cmake).
  add_test(NAME solvane_window_dialogs_and_news
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_dialogs
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_dialogs.cmake)
  set_tests_properties(solvane_window_dialogs_and_news PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "dialogs, reward popup and news drawn as their references")
  # The return confirmation, the run's result (also in Japanese), the after-death curtain, the
  # status-up and caution banners, the bar's level-up and the body-part collection in the window
  # against their reference pictures
  # (tests/fixtures/solvane_screenshot_run_end_screens.cmake).
  add_test(NAME solvane_window_run_end_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_run_end_screens
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_run_end_screens.cmake)
  set_tests_properties(solvane_window_run_end_screens PROPERTIES TIMEOUT 400
    PASS_REGULAR_EXPRESSION "run-end screens and popups drawn as their references")
  # The experience screen of a run end during its level-ups and at the choice (in Japanese as
  # well) against its reference pictures (tests/fixtures/solvane_screenshot_exp_gain.cmake).
  add_test(NAME solvane_window_exp_gain
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_exp_gain
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_exp_gain.cmake)
  set_tests_properties(solvane_window_exp_gain PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "experience screen drawn as its references")
  # The statistics, the item effects (also folded, also in Japanese), the key dialog of a locked
  # chest and the item and chest details in the window
  # (tests/fixtures/solvane_screenshot_item_screens.cmake).
  add_test(NAME solvane_window_item_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_item_screens
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_item_screens.cmake)
  set_tests_properties(solvane_window_item_screens PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "item screens drawn as their references")
  # The artifact chest screens and the gift box in the window against their reference pictures
  # (tests/fixtures/solvane_screenshot_chests_and_gifts.cmake).
  add_test(NAME solvane_window_chests_and_gifts
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_chests_and_gifts
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_chests_and_gifts.cmake)
  set_tests_properties(solvane_window_chests_and_gifts PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "chest screens and gift box drawn as their references")
  # The artifact collection (also in Japanese), its filter and detail, a material chest, the
  # ability drop rates and the ad roulette against their references
  # (tests/fixtures/solvane_screenshot_artifact_screens.cmake).
  add_test(NAME solvane_window_artifact_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_artifact_screens
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_artifact_screens.cmake)
  set_tests_properties(solvane_window_artifact_screens PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "artifact screens, material chest, rates and roulette drawn as their references")
  # The secret chest's result, the staged reveal (also in Japanese), the secret boss's loss, the
  # limited boss's page and the time attack's result against their references
  # (tests/fixtures/solvane_screenshot_boss_screens.cmake).
  add_test(NAME solvane_window_boss_screens
    COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
            -DPYTHON=${SOLVANE_PYTHON3} -DCHECK=${CMAKE_SOURCE_DIR}/tools/check_screenshot.py
            -DSCREENS=${CMAKE_SOURCE_DIR}/tests/screens
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_window_boss_screens
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_screenshot_boss_screens.cmake)
  set_tests_properties(solvane_window_boss_screens PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "boss and reveal screens drawn as their references")
endif()

# Quests and power-ups bought by script in a first launch, and two hours later the return bonus
# paid for the time away with the capped-bonus notice rescheduled; twice, with the same figures.
add_test(NAME solvane_return_bonus_two_launches
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/return_bonus
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_return_bonus
          -DFIRST_FRAMES=${SOLVANE_RETURN_FIRST_FRAMES}
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_return_bonus.cmake)
set_tests_properties(solvane_return_bonus_two_launches PROPERTIES
  PASS_REGULAR_EXPRESSION "return bonus twice the same")

# The bar tab and the recruit screen tapped by name, headless, twice with one seed
# (tests/fixtures/solvane_bar_screens.cmake).
add_test(NAME solvane_bar_screens_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_screens/tabs.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_bar_screens
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_bar_screens.cmake)
set_tests_properties(solvane_bar_screens_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "bar screens: same lines twice")

# The yes/no question and the reward popup opened by script, headless, twice with one seed
# (tests/fixtures/solvane_dialogs_headless.cmake).
add_test(NAME solvane_dialogs_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/dialogs/question_and_rewards.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_dialogs_headless
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_dialogs_headless.cmake)
set_tests_properties(solvane_dialogs_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "dialogs: same lines twice")
# The run's result played through its sequence by script, headless: a tap mid-count, one after
# the rows, one after the end, the header and rows logged, then the return confirmation's bonus
# text; twice, with the same lines (tests/fixtures/solvane_run_result_headless.cmake).
add_test(NAME solvane_run_result_taps_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/dialogs/result_taps.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_run_result_headless
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_run_result_headless.cmake)
set_tests_properties(solvane_run_result_taps_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "run result: same lines twice")

# Recruiting in the bar by script over three launches: a recruitment cut on the employ screen
# shows the same three candidates at the next launch and is employed there; 30000 seconds away
# charge the ad recruit, an ad closed early recruits nothing and keeps the charge, a watched ad
# pays; twice, with the same candidates and ids.
add_test(NAME solvane_bar_recruit_three_launches
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_bar_recruit
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_bar_recruit.cmake)
set_tests_properties(solvane_bar_recruit_three_launches PROPERTIES
  PASS_REGULAR_EXPRESSION "bar recruit: same candidates twice")

# The test store's pending payments reach the purchase check at the next start; a tampered
# receipt is refused (tests/fixtures/solvane_store_pending.cmake).
add_test(NAME solvane_store_pending
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_store_pending
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_store_pending.cmake)
set_tests_properties(solvane_store_pending PROPERTIES
  PASS_REGULAR_EXPRESSION "store: the genuine pending purchase passed, the tampered one was refused")
# A store purchase through the shop's buy verb, and a payment the store held back granted once
# at the next start (tests/fixtures/solvane_purchase.cmake).
add_test(NAME solvane_purchase
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_purchase
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_purchase.cmake)
set_tests_properties(solvane_purchase PROPERTIES
  PASS_REGULAR_EXPRESSION "purchase: bought once, a held-back payment granted once at the next start")
# The missions played by script headless twice with seed 1: a daily mission received, the
# season pass's step on both sides around the pass's purchase, the daily reset a day later
# (tests/fixtures/solvane_missions.cmake).
add_test(NAME solvane_missions
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_missions
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/missions/missions.play
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_missions.cmake)
set_tests_properties(solvane_missions PROPERTIES
  PASS_REGULAR_EXPRESSION "missions: received, the pass bought and its step paid, reset the next day; the same lines twice")
# Chests opened by script headless twice with the same seed (materials with an ad and the next
# chest, artifact chests), and an opening cut on its choice screen resumed at the next start with
# the same seed and candidates (tests/fixtures/solvane_chest_open.cmake).
add_test(NAME solvane_chest_open
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_chest_open
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_chest_open.cmake)
set_tests_properties(solvane_chest_open PROPERTIES
  PASS_REGULAR_EXPRESSION "chests: the same lines twice, resumed with the same seed")
# The chest screens, the artifact collection and the ad roulette played by their buttons headless,
# twice with seed 1 and the same lines (tests/fixtures/solvane_chest_screens.cmake).
add_test(NAME solvane_chest_screens
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_chest_screens
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/chest/screens.play
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_chest_screens.cmake)
set_tests_properties(solvane_chest_screens PROPERTIES
  PASS_REGULAR_EXPRESSION "chest screens: the same lines twice")
# The locked epic chest's key dialog: no key, asked again, then the break-open try; twice with the
# same lines (tests/fixtures/solvane_locked_chest.cmake).
add_test(NAME solvane_locked_chest
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_locked_chest
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_locked_chest.cmake)
set_tests_properties(solvane_locked_chest PROPERTIES
  PASS_REGULAR_EXPRESSION "locked chest: the same lines twice")
# The secret boss's chest drawn by a held finger, a tap and skip, then closed; twice with the same
# lines (tests/fixtures/solvane_secret_chest.cmake).
add_test(NAME solvane_secret_chest
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_secret_chest
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_secret_chest.cmake)
set_tests_properties(solvane_secret_chest PROPERTIES
  PASS_REGULAR_EXPRESSION "secret chest: the same lines twice")
# The item screens headless from a first launch: the statistics and the item effects from the
# header, the key dialog of a locked chest and its break-open try, a run end; twice, with the
# same lines (tests/fixtures/solvane_item_screens.cmake).
add_test(NAME solvane_item_screens_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/item_screens/whole.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_item_screens
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_item_screens.cmake)
set_tests_properties(solvane_item_screens_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "item screens: same lines twice")
# The roster after those launches: the soldier list sorted, a soldier moved out of the party and
# back, then dismissed through its record screen, the rewards it left and the bar's level logged;
# after a death, a party place filled from the change screen and saved; twice, with the same lines
# (tests/fixtures/solvane_roster.cmake).
add_test(NAME solvane_roster_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/roster/roster.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_roster
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_roster.cmake)
set_tests_properties(solvane_roster_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "roster: same lines twice")

# The unique soldiers' result after those launches: the run begun before the recruits ends, the
# next takes the bar's party along and ends; the ageing and the next button logged; twice, with
# the same lines (tests/fixtures/solvane_unique_result.cmake).
add_test(NAME solvane_unique_result_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/roster/unique_result.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_unique_result
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_unique_result.cmake)
set_tests_properties(solvane_unique_result_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "unique result: same lines twice")

# Taps on the bar's figures through the bar's camera after those launches: a party soldier, a
# slot the bar level opens, a slot sold for dia, the bartender and Zovovo, each tap's effect in
# the log; twice, with the same lines (tests/fixtures/solvane_bar_tap.cmake).
add_test(NAME solvane_bar_tap_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DRECRUIT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_recruit
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/bar_tap/tap.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_bar_tap
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_bar_tap.cmake)
set_tests_properties(solvane_bar_tap_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "bar taps: same lines twice")

# Where a release program finds its content and which save settings it takes, without a release
# tree: a probe with the application unit compiled as a release build's, run in a layout made by
# the release build's own copy step, where it was built, and pointed at the source checkout.
add_executable(release_lookup_probe ${CMAKE_SOURCE_DIR}/tests/fixtures/release_lookup/probe.cpp
                                    ${CMAKE_SOURCE_DIR}/src/engine/Application.cpp)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/engine/Application.cpp
  TARGET_DIRECTORY release_lookup_probe PROPERTIES
  COMPILE_DEFINITIONS "SOLVANE_DEVELOPMENT_BUILD=0;SOLVANE_APP_VERSION=\"${PROJECT_VERSION}\""
  SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
target_link_libraries(release_lookup_probe PRIVATE solvane_platform)
solvane_target_options(release_lookup_probe)
add_test(NAME release_content_lookup
  COMMAND ${CMAKE_COMMAND} -DPROBE=$<TARGET_FILE:release_lookup_probe> -DSRC=${CMAKE_SOURCE_DIR}
          -DMASTER_CHECK=$<TARGET_FILE:master_check>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/release_content_lookup
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/release_lookup.cmake)
set_tests_properties(release_content_lookup PROPERTIES
  PASS_REGULAR_EXPRESSION "release lookup checked"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# The exit codes of a bad command line and of starts that cannot go on, with their reasons.
add_test(NAME solvane_exit_codes
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_exit_codes
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_exit_codes.cmake)
set_tests_properties(solvane_exit_codes PROPERTIES PASS_REGULAR_EXPRESSION "exit codes checked")

# What a hostile or damaged copy plants at the side files of the save folder (a link out of it,
# a second name of an outside file, a pipe, a directory, an endless device, a huge file) neither
# stops nor hangs the start, and no outside file changes.
add_test(NAME solvane_side_file_plants
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_side_file_plants
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_side_file_plants.cmake)
set_tests_properties(solvane_side_file_plants PROPERTIES
  PASS_REGULAR_EXPRESSION "side files checked" TIMEOUT 600)

# The longest checks start first, so a run of the whole suite does not wait on them at its end.
foreach(_long solvane_run_end_scripted solvane_exp_gain_scripted solvane_window_run_screenshot solvane_headless_boss_defeat
              solvane_headless_run_same_seed_twice solvane_player_actions_same_seed_twice
              solvane_return_bonus_two_launches)
  if(TEST ${_long})
    set_tests_properties(${_long} PROPERTIES COST 1000)
  endif()
endforeach()

# The data transfer: launch 1 plays and transfers, launch 2 (an empty save folder on the same
# device and backend) accepts the login's restore offer and holds launch 1's deepest depth,
# launch 3 the same day is refused with the one-restore-a-day message.
add_test(NAME solvane_cloud_transfer_three_launches
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DSAVEDUMP=$<TARGET_FILE:savedump>
          -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/cloud_transfer
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_cloud_transfer
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_cloud_transfer.cmake)
set_tests_properties(solvane_cloud_transfer_three_launches PROPERTIES
  PASS_REGULAR_EXPRESSION "cloud transfer: depth [0-9.]+ restored once, refused the same day"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
# The restore screen by script: a typed id and a key no transfer issued reach the backend, which
# refuses them; the failure dialog names the code.
add_test(NAME solvane_restore_by_key_refused
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/restore_by_key/wrong_key.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_restore_by_key
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_restore_by_key.cmake)
set_tests_properties(solvane_restore_by_key_refused PROPERTIES
  PASS_REGULAR_EXPRESSION "restore by key refused: BackupKeyNotFound"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
# The same three launches against the hosted backend served on PostgreSQL (skips without the
# test run's cluster).
add_test(NAME solvane_cloud_transfer_hosted
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_cloud_transfer_hosted.sh
          $<TARGET_FILE:solvane> $<TARGET_FILE:savedump> $<TARGET_FILE:solvane_backend>
          ${CMAKE_CURRENT_BINARY_DIR}/solvane_cloud_transfer_hosted ${CMAKE_SOURCE_DIR})
# Alone: the transfer's round trips must end within the first launch's last 200 frames.
set_tests_properties(solvane_cloud_transfer_hosted PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
  PASS_REGULAR_EXPRESSION "cloud transfer: depth [0-9.]+ restored once, refused the same day"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
# The hosted backend on PostgreSQL: key handling, serving, seeding, and two launches of the game
# with --backend logging in and reading the title data (skips without the test run's cluster).
add_test(NAME solvane_hosted_backend
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_hosted_backend.sh $<TARGET_FILE:solvane>
          $<TARGET_FILE:solvane_backend> ${CMAKE_CURRENT_BINARY_DIR}/solvane_hosted_backend
          ${CMAKE_SOURCE_DIR})
set_tests_properties(solvane_hosted_backend PROPERTIES SKIP_RETURN_CODE 77)

# Gifts and news in the whole program: an operator's two gifts received from the gift box's
# buttons, the box empty after; a survey link clicked twice opens twice and is rewarded once at
# the next launch.
add_test(NAME solvane_gifts_and_news
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DROOT=${CMAKE_SOURCE_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_gifts_and_news
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_gifts.cmake)
set_tests_properties(solvane_gifts_and_news PROPERTIES
  PASS_REGULAR_EXPRESSION "gifts and news: gifts received once, the survey rewarded once")

# The events in the whole program: a login inside a calendar pays its days one a day, and a time
# attack started by the development verb ends in its result and score, an event row starts its
# event, and the event screens take a calendar day by their button and show the event tab, a page
# and its rankings, the same twice.
add_test(NAME solvane_events
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DROOT=${CMAKE_SOURCE_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_events
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_events.cmake)
set_tests_properties(solvane_events PROPERTIES
  PASS_REGULAR_EXPRESSION "events: calendar days 1 and 2, time-attack result, event start, event screens, same on a fresh run")

# The developer panel's commands by name (`debug NAME`), headless, twice with one seed: the depth
# limit, an hour's time shift and its login, the footer unlocks and the coins
# (tests/fixtures/solvane_debug_commands.cmake).
add_test(NAME solvane_debug_commands_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/debug_commands/commands.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_debug_commands
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_debug_commands.cmake)
set_tests_properties(solvane_debug_commands_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "debug commands: same lines twice"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# The option screens by script, twice with seed 1 (tests/fixtures/solvane_options.cmake): the
# music slider dragged to its left end, the language switched to Japanese and back, each reload
# logging a label in the new language.
add_test(NAME solvane_options_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/options/options_and_language.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_options
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_options.cmake)
set_tests_properties(solvane_options_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "options: same lines twice")

# The first launch answered by script, the options, a restart and the data transfer to another
# device, twice with seed 1 (tests/fixtures/solvane_first_launch.cmake).
add_test(NAME solvane_first_launch_and_transfer
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane> -DSAVEDUMP=$<TARGET_FILE:savedump>
          -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/fixtures/first_launch
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_first_launch
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_first_launch.cmake)
set_tests_properties(solvane_first_launch_and_transfer PROPERTIES
  PASS_REGULAR_EXPRESSION "first launch and transfer: same lines twice"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# The HUD header's buttons tapped by script headless: each opens its screen and closes it
# (tests/fixtures/solvane_header_buttons.cmake).
add_test(NAME solvane_header_buttons
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_header_buttons
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/header_buttons/open.play
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_header_buttons.cmake)
set_tests_properties(solvane_header_buttons PROPERTIES
  PASS_REGULAR_EXPRESSION "header buttons: each screen opened and closed"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# The developer gate in the whole program: the operator's switches for the player fetched by the
# option screen's hidden button pressed thrice, the panel opened from the header, a command run
# (tests/fixtures/solvane_debug_gate.cmake).
add_test(NAME solvane_debug_gate
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_debug_gate
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/debug_gate/open.play
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_debug_gate.cmake)
set_tests_properties(solvane_debug_gate PROPERTIES
  PASS_REGULAR_EXPRESSION "debug gate: switches fetched, panel opened, command run"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# The rating request and the story's caption and curse burst, played from the developer panel
# (tests/fixtures/solvane_story_screens.cmake).
add_test(NAME solvane_story_screens
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_story_screens
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/story_screens/review_and_curse.play
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_story_screens.cmake)
set_tests_properties(solvane_story_screens PROPERTIES
  PASS_REGULAR_EXPRESSION "story screens: rating stored once, caption and burst played"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# The developers' crowd test by console line, headless, twice with seed 1: 300 "bomber" monsters
# and 100 soldiers placed, 600 frames without an error line, the same log both times
# (tests/fixtures/solvane_test_monster.cmake).
add_test(NAME solvane_test_monster_same_seed_twice
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/test_monster/crowd.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_test_monster
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_test_monster.cmake)
set_tests_properties(solvane_test_monster_same_seed_twice PROPERTIES
  PASS_REGULAR_EXPRESSION "crowd test: 300 bomber, 100 soldiers, same log twice"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")

# `solvane_devtool run --data-dir DIR LevelTunerDebug.Test_MaxArtifact`, then the game on DIR: the
# artifact table's rows stay at their maximum (tests/fixtures/solvane_devtool.cmake).
if(TARGET solvane_devtool)
  add_test(NAME solvane_devtool_max_artifacts
    COMMAND ${CMAKE_COMMAND} -DDEVTOOL=$<TARGET_FILE:solvane_devtool>
            -DSOLVANE=$<TARGET_FILE:solvane> -DSAVEDUMP=$<TARGET_FILE:savedump>
            -DROOT=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_devtool
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_devtool.cmake)
  set_tests_properties(solvane_devtool_max_artifacts PROPERTIES
    PASS_REGULAR_EXPRESSION "devtool: [0-9]+ artifact rows at their maximum"
    FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
endif()

# Each balance operation of the developers' tool on a small setting, twice: the same CSV, with the
# figures a hand check gives (tests/fixtures/devtool_tuning.cmake). OP|ARGS|a CSV line.
if(TARGET solvane_devtool)
  set(_solvane_tuning_cases
    "LevelTest.LogCalc1|--N 100|\n100,409600\n"
    "LevelTest.Simulate|--N 20|\n1,1,[0-9]+,[0-9]+,1\n"
    "LevelTest.Find_N_On_AreaIndex|--a 0 --b 0 --N 2 --baseC 1|\n2,-1,1.2999999523162842,0\n"
    "PlayerParamTest.LogPlayer1LevelAndAtk|--playerIndex0 1 --playerIndex1 2 --level0 30|,30,"
    "PlayerParamTest.LogAverageRatio|--playerIndex0 1 --playerIndex1 2 --toLevel 20|\n20,"
    "PlayerParamTest.LogTotalCostPlayer0|--playerIndex0 1 --level0 1|\n1,0\n"
    "PlayerParamTest.CalcCostPlayer0|--playerIndex0 1 --level0 2|\n2,[0-9.]+\n"
    "PlayerParamTest.LogPlayerAtk|--playerIndex0 1 --level0 1|\n1,[0-9]+\n"
    "PlayerParamTest.LogPlayerHp|--playerIndex0 1 --level0 1|\n1,[0-9]+\n"
    "PlayerParamTest.LogParamTest||\n1,32,32,1\n"
    "SecretBossLevelTuner.LogLabyrinthLevel|--baseParam 5 --level 1|\n5,1,5\n"
    "SecretBossLevelTuner.LogHardLevel|--baseParam 7 --level 1|\n7,1,7\n"
    "SecretBossLevelTuner.LogLabyrinthLevelRatio|--baseLevel 40 --goalLevel 40|\n40,40,1\n"
    "UniqueLevelTuner.CalcAndLogAllMasters||\n[a-z0-9_-]+,-?[0-9.]+,"
    "UniqueLevelTuner.CalcRequiredSpEachRanks|--statusType Hp|\n90,99.9,[1-9]"
    "UniqueLevelTuner.CalcRequiredSpEachRanks1RankUp|--statusType Atk|\n80,90,[1-9]"
    "UniqueLevelTuner.CalcRequiredSpEachRanksWithInheritance|--statusType AttackSpd|\n0,99.9,")
  foreach(_case IN LISTS _solvane_tuning_cases)
    string(REPLACE "|" ";" _parts "${_case}")
    list(GET _parts 0 _op)
    list(GET _parts 1 _args)
    list(GET _parts 2 _expect)
    add_test(NAME solvane_devtool_tuning_${_op}
      COMMAND ${CMAKE_COMMAND} -DDEVTOOL=$<TARGET_FILE:solvane_devtool> -DOP=${_op}
              "-DARGS=${_args}" "-DEXPECT=${_expect}"
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/devtool_tuning/${_op}
              -P ${CMAKE_SOURCE_DIR}/tests/fixtures/devtool_tuning.cmake)
    set_tests_properties(solvane_devtool_tuning_${_op} PROPERTIES
      PASS_REGULAR_EXPRESSION "tuning ${_op}: [0-9]+ rows, the same CSV twice"
      FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
  endforeach()
  # The bench run's plot, drawn by gnuplot (scripts/install-deps.sh installs it) and read back.
  find_program(SOLVANE_GNUPLOT gnuplot)
  if(SOLVANE_PYTHON3 AND SOLVANE_GNUPLOT)
    add_test(NAME solvane_devtool_tuning_simulate_plot
      COMMAND ${CMAKE_COMMAND} -DDEVTOOL=$<TARGET_FILE:solvane_devtool> -DOP=LevelTest.Simulate
              "-DARGS=--N 40" "-DEXPECT=\n40," -DPLOT=simulate.png -DPYTHON=${SOLVANE_PYTHON3}
              -DCHECK=${CMAKE_SOURCE_DIR}/tests/fixtures/check_plot.py
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/devtool_tuning/simulate_plot
              -P ${CMAKE_SOURCE_DIR}/tests/fixtures/devtool_tuning.cmake)
    set_tests_properties(solvane_devtool_tuning_simulate_plot PROPERTIES
      PASS_REGULAR_EXPRESSION "plot simulate.png: 1200 x 800, [0-9]+ line pixels")
  endif()
  # Without gnuplot the CSV is still written and the tool says why it drew nothing.
  add_test(NAME solvane_devtool_tuning_plot_without_gnuplot
    COMMAND ${CMAKE_COMMAND} -E env PATH=${CMAKE_CURRENT_BINARY_DIR}/devtool_tuning/no-programs
            $<TARGET_FILE:solvane_devtool> LevelTest.Simulate --N 3
            --csv ${CMAKE_CURRENT_BINARY_DIR}/devtool_tuning/no-gnuplot.csv
            --plot ${CMAKE_CURRENT_BINARY_DIR}/devtool_tuning/no-gnuplot)
  set_tests_properties(solvane_devtool_tuning_plot_without_gnuplot PROPERTIES
    PASS_REGULAR_EXPRESSION "gnuplot not found")
  # A setting of the wrong kind is refused before anything runs.
  add_test(NAME solvane_devtool_tuning_bad_setting
    COMMAND $<TARGET_FILE:solvane_devtool> LevelTest.Simulate --N ten)
  set_tests_properties(solvane_devtool_tuning_bad_setting PROPERTIES
    PASS_REGULAR_EXPRESSION "--N needs a whole number")
endif()
# The cheat object's balance checks and probes by console line, twice with seed 1
# (tests/fixtures/solvane_devtool_checks.cmake).
if(TARGET solvane_devtool)
  add_test(NAME solvane_devtool_balance_checks
    COMMAND ${CMAKE_COMMAND} -DDEVTOOL=$<TARGET_FILE:solvane_devtool>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_devtool_checks
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_devtool_checks.cmake)
  set_tests_properties(solvane_devtool_balance_checks PROPERTIES
    PASS_REGULAR_EXPRESSION "balance checks: 1000 levels, merged 7 4 3, same lines twice"
    FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
endif()
# The seeded headless simulations on several workers twice and on one, the same CSV, and the
# three plots read back (tests/fixtures/solvane_devtool_simulate.cmake). The sanitizer build
# plays fewer and shorter runs.
if(TARGET solvane_devtool AND SOLVANE_PYTHON3)
  if(SOLVANE_SANITIZE)
    set(_simulate_runs 4)
    set(_simulate_minutes 1)
  else()
    set(_simulate_runs 16)
    set(_simulate_minutes 5)
  endif()
  add_test(NAME solvane_devtool_simulate
    COMMAND ${CMAKE_COMMAND} -DDEVTOOL=$<TARGET_FILE:solvane_devtool>
            -DPYTHON=${SOLVANE_PYTHON3}
            -DCHECK=${CMAKE_SOURCE_DIR}/tests/fixtures/simulate/check_plot.py
            -DRUNS=${_simulate_runs} -DMINUTES=${_simulate_minutes} -DJOBS=4
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_devtool_simulate
            -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_devtool_simulate.cmake)
  set_tests_properties(solvane_devtool_simulate PROPERTIES
    PASS_REGULAR_EXPRESSION "simulate: [0-9]+ samples, the same for 4 workers twice"
    FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}"
    PROCESSORS 4 TIMEOUT 900)
endif()
# The options' survey button opens the survey form with its six fields
# (tests/fixtures/solvane_survey_form.cmake).
add_test(NAME solvane_survey_form
  COMMAND ${CMAKE_COMMAND} -DSOLVANE=$<TARGET_FILE:solvane>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/fixtures/survey_form/open.play
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solvane_survey_form
          -P ${CMAKE_SOURCE_DIR}/tests/fixtures/solvane_survey_form.cmake)
set_tests_properties(solvane_survey_form PROPERTIES
  PASS_REGULAR_EXPRESSION "survey form opened with its six fields"
  FAIL_REGULAR_EXPRESSION "${SOLVANE_SANITIZER_REPORT}")
