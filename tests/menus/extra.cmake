# The real game on the generated pack: start-up, title page, main menu, the exit
# question and the farewell page, driven by a script; it must end by itself with code 0
# and leave no warning in gerr.log.
if(TARGET hotel AND TARGET hotel_pack)
  add_test(NAME menus_scripted_run
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/scripted_run.sh $<TARGET_FILE:hotel>
            ${HOTEL_RUN_DIR} ${CMAKE_CURRENT_BINARY_DIR}/menus_scripted_run)
  set_tests_properties(menus_scripted_run PROPERTIES LABELS menus TIMEOUT 180
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The menu tests that look at the real pack write their pictures with the shell's PNG
# writer.
target_link_libraries(test_menus PRIVATE hotel_app)
target_compile_definitions(test_menus PRIVATE HOTEL_PACK_FOR_TESTS="${HOTEL_RUN_DIR}")
