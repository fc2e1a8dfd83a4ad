// hotel-content: writes the game's content pack (game.ini and data/) into a folder.
//
//   hotel-content [DIR] [--gallery DIR] [--only PREFIX] [--jobs N] [--verbose] [--list]
//
// The output is the same bytes on every run: every random choice comes from a
// generator seeded by name, and no file carries a time stamp. A full run first removes
// what the earlier run wrote into DIR (content/core/out_folder.h).
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "content/core/gallery.h"
#include "content/core/out_folder.h"
#include "content/core/pack.h"
#include "content/core/registry.h"
#include "content/core/runner.h"
#include "content/setup/title.h"

namespace {

void usage() {
    std::puts(
        "usage: hotel-content [DIR] [--gallery DIR] [--only PREFIX] [--jobs N] [--verbose] "
        "[--list]\n"
        "  DIR           folder that receives game.ini and data/ (default: the current folder);\n"
        "                the files of the earlier run there are removed first (DIR/.hotel-content\n"
        "                lists them); a folder with other files and no such list is refused\n"
        "  --gallery DIR also write PNG contact sheets of every sprite and font into DIR\n"
        "  --only PREFIX run only the steps whose names start with PREFIX\n"
        "  --jobs N      worker threads (default 2)\n"
        "  --verbose     print each step with its time\n"
        "  --list        list the steps and stop");
}

} // namespace

int main(int argc, char** argv) {
    // Large buffers (music tracks, full-screen canvases) get pages of their own that go
    // back to the system when freed. By default the allocator raises this threshold after
    // the first large free and keeps later buffers in its heaps, where a freed one can
    // stay resident and add to the run's peak.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::string outDir = ".";
    std::string galleryDir;
    content::RunOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "hotel-content: %s needs a value\n", a);
                std::exit(2);
            }
            return argv[++i];
        };
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            usage();
            return 0;
        } else if (!std::strcmp(a, "--gallery")) {
            galleryDir = value();
        } else if (!std::strcmp(a, "--only")) {
            options.only = value();
        } else if (!std::strcmp(a, "--jobs")) {
            options.jobs = std::atoi(value());
        } else if (!std::strcmp(a, "--verbose")) {
            options.verbose = true;
        } else if (!std::strcmp(a, "--list")) {
            for (const content::Step& s : content::registeredSteps())
                std::printf("%s\n", s.name.c_str());
            return 0;
        } else if (a[0] == '-') {
            std::fprintf(stderr, "hotel-content: unknown option %s\n", a);
            usage();
            return 2;
        } else {
            outDir = a;
        }
    }

    // A full run starts from a clean folder; a partial one (--only) writes over the pack.
    const content::OutFolder folder =
        content::prepareOutFolder(outDir, options.only.empty(), content::kGameTitle);
    if (!folder.ok) {
        std::fprintf(stderr, "hotel-content: %s\n", folder.message.c_str());
        return 2;
    }
    if (options.verbose && !folder.message.empty())
        std::printf("hotel-content: %s\n", folder.message.c_str());

    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<content::Gallery> gallery;
    if (!galleryDir.empty()) gallery = std::make_unique<content::Gallery>(galleryDir);
    content::Pack pack(outDir, gallery.get());
    const int steps = content::runSteps(pack, options);
    int sheets = 0;
    if (gallery) sheets = gallery->write();

    std::vector<std::string> written = pack.writtenPaths();
    written.insert(written.end(), folder.listed.begin(), folder.listed.end());
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (!content::writeStamp(outDir, std::move(written)))
        pack.error("cannot write " + outDir + "/" + content::kStampFile);

    const auto errors = pack.errors();
    for (const std::string& e : errors)
        std::fprintf(stderr, "hotel-content: error: %s\n", e.c_str());
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("hotel-content: %d steps, %zu files, %.1f MB in %s (%.1f s)", steps,
                pack.filesWritten(), double(pack.bytesWritten()) / 1e6, outDir.c_str(), secs);
    if (gallery) std::printf(", %d gallery sheets in %s", sheets, galleryDir.c_str());
    std::printf("\n");
    return errors.empty() ? 0 : 1;
}
