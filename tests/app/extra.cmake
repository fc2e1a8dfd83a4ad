# The real executable, headless: a short run, a missing game.ini, a second copy.
if(TARGET hotel)
  add_test(NAME app_headless_run
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_run.sh $<TARGET_FILE:hotel>
            ${CMAKE_CURRENT_LIST_DIR}/fixtures ${CMAKE_CURRENT_BINARY_DIR}/headless_run)
  set_tests_properties(app_headless_run PROPERTIES LABELS app TIMEOUT 120
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
