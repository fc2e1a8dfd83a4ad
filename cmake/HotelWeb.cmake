# The browser build (Emscripten): the libraries come from HOTEL_WEB_PREFIX, where
# scripts/web builds them from Debian's source packages; the generator, tests and
# benchmarks are native programs and stay out (the pack comes from HOTEL_PACK_DIR).
set(HOTEL_WEB_PREFIX "" CACHE PATH "Folder holding SDL2, zlib, libjpeg, libogg, libvorbis and CLI11 built for the browser")
if(NOT HOTEL_WEB_PREFIX)
  message(FATAL_ERROR "The browser build needs -DHOTEL_WEB_PREFIX=DIR (scripts/web makes it)")
endif()
if(NOT HOTEL_PACK_DIR)
  message(FATAL_ERROR "The browser build needs -DHOTEL_PACK_DIR=DIR, a generated pack")
endif()
set(HOTEL_BUILD_CONTENT OFF CACHE BOOL "" FORCE)
set(HOTEL_BUILD_TESTS OFF CACHE BOOL "" FORCE)

list(APPEND CMAKE_FIND_ROOT_PATH "${HOTEL_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${HOTEL_WEB_PREFIX}")
# Only the prefix's packages: the host's (pixman for the frame benchmark) are native.
set(ENV{PKG_CONFIG_LIBDIR} "${HOTEL_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# CMake knows no whole-archive link for Emscripten; its linker takes the usual flags
# (the data checks' archive is linked whole, app/CMakeLists.txt).
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE
  "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Every program (the page, and the frame benchmark under node) grows its memory.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# The blitter's SSE2 path runs on WebAssembly's 128-bit SIMD. Bulk memory makes a
# memcpy or memset of unknown size one memory.copy/memory.fill instruction: without it
# Emscripten's C library sends every copy of 512 bytes or more out to JavaScript, and the
# blitter's opaque runs spent a third of a frame there.
add_compile_options(-msse2 -msimd128 -mbulk-memory)
add_link_options(-mbulk-memory)

# SDL installs only its static library here; the modules name it SDL2::SDL2.
# Emscripten's own folder holds a configuration for its SDL port, which would be found
# first: only the prefix's SDL is taken.
find_package(SDL2 REQUIRED CONFIG PATHS "${HOTEL_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_link_libraries(SDL2::SDL2 INTERFACE SDL2::SDL2-static)
endif()
# CLI11 is header-only; scripts/web copies its headers into the prefix, so that no
# folder of the host's own headers comes onto the browser build's include path.
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE "${HOTEL_WEB_PREFIX}/include")

# The page: hotel.html (from platform/web/shell.html), hotel.js, hotel.wasm and
# hotel.data, the pack as the game reads it under /game. The per-user folder lives in
# the browser's storage (IndexedDB), which the page mounts before the game starts.
function(hotel_web_page target)
  set(shell ${PROJECT_SOURCE_DIR}/platform/web/shell.html)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS ${shell})
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${shell}"
    "SHELL:--preload-file ${HOTEL_PACK_DIR}/game.ini@/game/game.ini"
    "SHELL:--preload-file ${HOTEL_PACK_DIR}/data@/game/data"
    -lidbfs.js -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    # MINIFY_HTML=0: Debian's emscripten calls its HTML minifier wrongly.
    -sEXIT_RUNTIME=1 -sENVIRONMENT=web -sMINIFY_HTML=0
    # SDL's audio calls Emscripten's JavaScript helpers named in this file; Emscripten's
    # own SDL port would ask for them, a library built from source has to. (A file: the
    # names begin with "$", which the build tools would take for variables.)
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/platform/web/sdl_js_functions.json" "-sEXPORTED_RUNTIME_METHODS=['FS','ENV']")
endfunction()
