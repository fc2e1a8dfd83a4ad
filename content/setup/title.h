#pragma once
// The game's own title, shown in the window title and drawn on the menu logo.
namespace content {
inline constexpr const char* kGameTitle = "Bellflower Inn";
} // namespace content
