# The content tests run the generator and the validator on real packs: they need the
# generator's executable and the pack the build made.
target_compile_definitions(test_content PRIVATE
  HOTEL_CONTENT_EXE="$<TARGET_FILE:hotel-content>" HOTEL_PACK="${HOTEL_RUN_DIR}")
add_dependencies(test_content hotel_pack hotel-content)

# The game's own validator on the generated pack, as CI and content authors run it.
if(TARGET hotel)
  add_test(NAME content_check_data_cli COMMAND hotel --check-data --data ${HOTEL_RUN_DIR})
  set_tests_properties(content_check_data_cli PROPERTIES LABELS content
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
