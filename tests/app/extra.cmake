# The real executable, headless: a short run, a missing game.ini, a second copy.
if(TARGET hotel)
  add_test(NAME app_headless_run
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_run.sh $<TARGET_FILE:hotel>
            ${CMAKE_CURRENT_LIST_DIR}/fixtures ${CMAKE_CURRENT_BINARY_DIR}/headless_run)
  set_tests_properties(app_headless_run PROPERTIES LABELS app TIMEOUT 120
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The bot plays the first day of the first hotel headless and reaches the goal.
if(TARGET hotel)
  add_test(NAME app_bot_day_episode_1
    COMMAND hotel --data ${HOTEL_RUN_DIR} --headless --level 1 --autoplay --seed 7)
  set_tests_properties(app_bot_day_episode_1 PROPERTIES LABELS app TIMEOUT 600
    PASS_REGULAR_EXPRESSION "day 1 1 money [0-9]+ goal [0-9]+ expert [0-9]+ result [12]"
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/bot_day_home")
endif()

# The whole-game bot stops before a named day, and the next run goes on from it.
if(TARGET hotel)
  add_test(NAME app_bot_stop_at
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/stop_at.sh $<TARGET_FILE:hotel> ${HOTEL_RUN_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/stop_at)
  set_tests_properties(app_bot_stop_at PROPERTIES LABELS app TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# cmake --install into a scratch prefix: validators and a run from another folder.
if(TARGET hotel AND TARGET hotel_pack)
  add_test(NAME app_install
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/install_run)
  set_tests_properties(app_install PROPERTIES LABELS app TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The picture of a step does not depend on the frames drawn before it (a real window
# draws every step, a headless run every few): the title page's leaving fade, headless.
if(TARGET hotel)
  add_test(NAME app_draw_cadence
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/draw_cadence.sh $<TARGET_FILE:hotel> ${HOTEL_RUN_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/draw_cadence)
  set_tests_properties(app_draw_cadence PROPERTIES LABELS app TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# A session recorded in a real window under Xvfb (xvfb-run and xdotool, in
# scripts/packages) replays headless to the same pictures; skipped without them. Its
# recording runs in real time, about a minute.
if(TARGET hotel AND TARGET hotel_pack AND NOT HOTEL_PACK_DIR)
  add_test(NAME app_record_replay
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/record_replay ${CMAKE_BINARY_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/record_replay)
  set_tests_properties(app_record_replay PROPERTIES LABELS "app;no_sanitizer" TIMEOUT 300
    SKIP_RETURN_CODE 77)
endif()

# The whole-game bot plays all four episodes headless (normal build only: it plays
# some forty working days), and plays the first days three times to show they repeat
# and that leaving out the pixels of unseen frames changes neither the game nor its
# pictures.
if(TARGET hotel AND NOT HOTEL_SANITIZE)
  foreach(check full repeat)
    add_test(NAME app_whole_game_${check}
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/whole_game.sh $<TARGET_FILE:hotel> ${HOTEL_RUN_DIR}
              ${CMAKE_CURRENT_BINARY_DIR}/whole_game_${check} ${check})
  endforeach()
  set_tests_properties(app_whole_game_full PROPERTIES LABELS "app;slow;no_sanitizer" TIMEOUT 1200)
  set_tests_properties(app_whole_game_repeat PROPERTIES LABELS "app;slow;no_sanitizer" TIMEOUT 600)
endif()
