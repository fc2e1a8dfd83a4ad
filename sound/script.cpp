// The sound script: named plain sounds and events, with defaults from "main".
#include "sound/script.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/text.h"
#include "files/ini.h"
#include "files/log.h"
#include "sound/sound.h"

namespace {

constexpr size_t kSectionListBytes = 32768;
constexpr size_t kVariantNameChars = 255;

// A key of the section, or of "main" when it is missing or empty there.
std::string readKey(const char* file, const char* section, const char* key) {
    std::string value = iniGetString(file, section, key);
    if (value.empty()) value = iniGetString(file, "main", key);
    return value;
}

float readFloat(const char* file, const char* section, const char* key) {
    return std::strtof(readKey(file, section, key).c_str(), nullptr);
}

void loadEvent(const char* file, const char* section) {
    CSoundEvent* ev = CreateSoundEvent(section, SNDTYPE_SOUND);
    int count = 0;
    for (int i = 0; i < kSndMaxVariants; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "name%d", i);
        std::string variantName = iniGetString(file, section, key);
        if (variantName.empty()) break;
        variantName.resize(std::min(variantName.size(), kVariantNameChars));
        CSound* variant = sndFind(variantName.c_str());
        if (!variant) variant = CreateSoundDXScript(file, variantName.c_str());
        // A variant that could not be made is left out, so no play can choose it.
        if (variant) ev->variants[static_cast<size_t>(count++)] = variant;
    }
    ev->SetVariantCount(count);
}

} // namespace

CSound* CreateSoundDXScript(const char* file, const char* section) {
    const std::string fileName = iniGetString(file, section, "name");
    CSound* s = CreateSoundDX(fileName.c_str(), SNDTYPE_SOUND);
    if (!s) {
        errPrint("WARNING: CreateSoundDXScript() not found file (%s) in scrpit (%s)\n", section,
                 file);
        return nullptr;
    }
    s->SetName(section);
    s->Set(sndflag::kLoop, (static_cast<int>(readFloat(file, section, "loop")) & 1) != 0);
    s->Set(sndflag::kOnce, (static_cast<int>(readFloat(file, section, "once")) & 1) != 0);
    auto* dx = static_cast<CSoundDX*>(s);
    dx->pan = readFloat(file, section, "pan");
    dx->maxVolume = readFloat(file, section, "maxvolume");
    sndSetVolume(s, dx->maxVolume);
    sndSetPan(s, 1.0f);
    return s;
}

void LoadSoundScript(const char* file) {
    for (const std::string& section : iniSectionList(file, kSectionListBytes - 1)) {
        if (asciiEqualNoCase(section.c_str(), "main")) continue;
        // A section an earlier event made as its variant is in the list already.
        if (sndFind(section.c_str())) continue;
        if (!std::string(iniGetString(file, section.c_str(), "name")).empty())
            CreateSoundDXScript(file, section.c_str());
        else
            loadEvent(file, section.c_str());
    }
}
