#pragma once
// The generator's core: everything a generation step needs, in one include.
//
// A step is a function `void step(content::Pack&)` that draws or composes some files
// of the pack and writes them through the Pack. It registers itself from its own .cpp
// (no central list to edit):
//
//     static void makeLobby(content::Pack& pack) { ... }
//     HOTEL_CONTENT_STEP("hotel/lobby", makeLobby);
//
// Steps run in parallel (two threads) and must be independent: a step writes only its
// own files. Files that several steps fill (data/translation.ini, data/sounds/sounds.ini,
// ...) are shared INI files: steps add keys with Pack::addIni and the runner writes each
// shared file once, after all steps, in a fixed order (so the bytes never depend on
// which thread ran first).
//
//   canvas.h       Canvas: a cairo ARGB32 surface with its cairo context.
//   effects.h      Blur, colours, gradients, rounded rectangles and stars.
//   image_io.h     TGA (colour + grey mask "_name.tga") and JPEG writers, PNG for galleries.
//   ini_builder.h  IniBuilder: INI text in the engine's layout.
//   pack.h         Pack: the output folder, shared INI files, the gallery, errors.
//   registry.h     HOTEL_CONTENT_STEP and the list of steps.
//   rng.h          Rng: a small deterministic random generator seeded from a name.
//   runner.h       Running the steps in parallel and finishing the shared files.
//   gallery.h      Contact sheets (PNG) of every sprite and font for review.
#include "content/core/canvas.h"
#include "content/core/effects.h"
#include "content/core/gallery.h"
#include "content/core/image_io.h"
#include "content/core/ini_builder.h"
#include "content/core/pack.h"
#include "content/core/registry.h"
#include "content/core/rng.h"
