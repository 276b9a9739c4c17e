# Whole-program checks.
add_test(NAME solvane_headless_frames COMMAND solvane --headless --frames 120)
set_tests_properties(solvane_headless_frames PROPERTIES PASS_REGULAR_EXPRESSION "ran 120 frames")
