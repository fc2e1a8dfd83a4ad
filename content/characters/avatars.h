#pragma once
// The three avatar faces of a character, written with their sprites.ini sections.
#include "content/characters/look.h"
#include "content/characters/pose.h"
#include "content/core/core.h"

namespace content::chars {

// Avatar size and where it sits in the avatar cloud (see task_sprites.h).
inline constexpr int kAvatarSize = 54;
inline constexpr int kAvatarX = 12, kAvatarY = 8;

Canvas avatarPicture(const Look& look, Face face);
void makeAvatars(Pack& pack, const Look& look, IniBuilder& ini);

} // namespace content::chars
