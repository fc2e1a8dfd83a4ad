#pragma once
// The three avatar faces of a character, written with their sprites.ini sections.
#include "content/characters/look.h"
#include "content/core/core.h"

namespace content::chars {

void makeAvatars(Pack& pack, const Look& look, IniBuilder& ini);

} // namespace content::chars
