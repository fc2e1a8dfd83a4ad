# The content tests run the generator and the validator on real packs: they need the
# generator's executable and the pack the build made.
target_compile_definitions(test_content PRIVATE
  HOTEL_CONTENT_EXE="$<TARGET_FILE:hotel-content>" HOTEL_PACK="${HOTEL_RUN_DIR}")
add_dependencies(test_content hotel_pack hotel-content)
