// A language's own pictures (its folder mirrors data/): each stands in for a common
// picture, so that picture must exist (the other languages read it), and the own one
// must be readable and exactly its size, since the layouts place both at one spot. Where
// the common picture has a mask, the own one needs its own: the common mask would cut
// the language's words to the English shapes.
#include <filesystem>
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "base/text.h"
#include "files/language.h"

namespace fs = std::filesystem;

namespace {

std::string picturesFolder() {
    for (const Language& l : languageList())
        if (l.code == languageCurrent()) return l.pictures;
    return {};
}

bool isPicture(const std::string& name) {
    const std::string lower = asciiToLower(name);
    return lower.ends_with(".tga") || lower.ends_with(".jpg");
}

void checkOwnPicture(CheckReport& report, const std::string& own, const std::string& common) {
    if (!dataFileExists(common)) {
        report.error(own, "stands in for " + common + ", which is missing");
        return;
    }
    const ImageInfo mine = checkSprite(report, own, MaskRule::Optional);
    const ImageInfo theirs = checkImageFile(report, common);
    if (mine.ok && theirs.ok && (mine.width != theirs.width || mine.height != theirs.height))
        report.error(own, std::to_string(mine.width) + "x" + std::to_string(mine.height) +
                              ", the picture it stands in for (" + common + ") is " +
                              std::to_string(theirs.width) + "x" + std::to_string(theirs.height));
    if (dataFileExists(derivedMaskName(common)) && !dataFileExists(derivedMaskName(own)))
        report.error(own,
                     "has no mask of its own: " + derivedMaskName(common) + " would cut its words");
}

void checkLanguagePictures(CheckReport& report) {
    const std::string folder = picturesFolder();
    if (folder.empty()) return;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        report.warning(kLanguagesFile, "[" + languageCurrent() + "] names the picture folder " +
                                           folder + ", which is missing");
        return;
    }
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file(ec) || !isPicture(name) || name.starts_with("_")) continue;
        const std::string own = e.path().lexically_normal().generic_string();
        const std::string rel = e.path().lexically_relative(folder).generic_string();
        checkOwnPicture(report, own, "data/" + rel);
    }
}

} // namespace

HOTEL_TEXT_CHECK("language_pictures", checkLanguagePictures);
