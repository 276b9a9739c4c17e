# Whole-program checks.
add_test(NAME solvane_headless_frames COMMAND solvane --headless --frames 120)
set_tests_properties(solvane_headless_frames PROPERTIES PASS_REGULAR_EXPRESSION "ran 120 frames")

# The shipped master data loads without one error; a copy with a duplicated designer shop id
# is caught.
add_test(NAME master_check_data COMMAND master_check ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(master_check_data PROPERTIES PASS_REGULAR_EXPRESSION "\n0 errors")
add_test(NAME master_check_duplicate_shop_id
         COMMAND ${CMAKE_COMMAND} -DMASTER_CHECK=$<TARGET_FILE:master_check> -DDATA=${CMAKE_SOURCE_DIR}/data
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/master_check_duplicate_shop
                 -P ${CMAKE_SOURCE_DIR}/tests/fixtures/master_check_duplicate_shop.cmake)
