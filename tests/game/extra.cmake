# Slow game tests (tests/game/slow/) build into their own executable, labelled
# "game" and "slow": `ctest -L game -LE slow` skips them, `ctest -L slow` runs them.
# They play whole days, too long for the sanitizer build ("no_sanitizer").
get_target_property(game_test_sources test_game SOURCES)
list(FILTER game_test_sources EXCLUDE REGEX "/game/slow/")
set_property(TARGET test_game PROPERTY SOURCES ${game_test_sources})

file(GLOB_RECURSE game_slow_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/game/slow/*.cpp)
if(game_slow_sources)
  add_executable(test_game_slow ${game_slow_sources})
  target_link_libraries(test_game_slow PRIVATE hotel_game GTest::gtest GTest::gtest_main hotel_options)
  target_include_directories(test_game_slow PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game)
  target_compile_definitions(test_game_slow PRIVATE
    HOTEL_PACK="${HOTEL_RUN_DIR}"
    HOTEL_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/game/fixtures"
    HOTEL_TEST_TMP="${CMAKE_CURRENT_BINARY_DIR}/tmp_game_slow")
  add_dependencies(test_game_slow hotel_pack)
  # One CTest test for the whole program, so that it can carry both labels.
  add_test(NAME game_slow COMMAND test_game_slow)
  set_tests_properties(game_slow PROPERTIES LABELS "game;slow;no_sanitizer" TIMEOUT 900
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The character prototype tests load the generated pack.
target_compile_definitions(test_game PRIVATE HOTEL_PACK="${HOTEL_RUN_DIR}")
add_dependencies(test_game hotel_pack)

# The shop and the school on the generated pack, driven by a script from the map.
if(TARGET hotel AND TARGET hotel_pack)
  add_test(NAME game_shop_school_run
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/shop_school_run.sh $<TARGET_FILE:hotel>
            ${HOTEL_RUN_DIR} ${CMAKE_CURRENT_BINARY_DIR}/shop_school_run)
  set_tests_properties(game_shop_school_run PROPERTIES LABELS game TIMEOUT 180
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The first check-in clicked as a new player does: the guest in front of the desk
# takes the key.
if(TARGET hotel AND TARGET hotel_pack)
  add_test(NAME game_first_key_run
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/first_key_run.sh $<TARGET_FILE:hotel>
            ${HOTEL_RUN_DIR} ${CMAKE_CURRENT_BINARY_DIR}/first_key_run)
  set_tests_properties(game_first_key_run PROPERTIES LABELS game TIMEOUT 180
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The typed words of a working day, typed through the window's character messages.
if(TARGET hotel AND TARGET hotel_pack)
  add_test(NAME game_typed_words_run
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/typed_words_run.sh $<TARGET_FILE:hotel>
            ${HOTEL_RUN_DIR} ${CMAKE_CURRENT_BINARY_DIR}/typed_words_run)
  set_tests_properties(game_typed_words_run PROPERTIES LABELS game TIMEOUT 180
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
