#pragma once
// Gallery: PNG contact sheets for reviewing the art without playing.
//
// Every image written through image_io.h is added automatically, filed under its folder
// ("data/MENU/yellow_button/normal.tga" goes to the sheet "data_MENU_yellow_button").
// Pictures are shown over a checkerboard (to see their transparency) with their file name;
// animation frames stacked in the file are laid out side by side. Pictures larger than
// 1024 pixels are scaled down; fonts and small sprites stay at 1:1 so glyphs can be read.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace content {

class Canvas;

class Gallery {
public:
    explicit Gallery(std::filesystem::path dir);
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // Copies the picture (thread-safe). `sheet` overrides the sheet chosen from the path.
    void add(std::string_view path, const Canvas& canvas, int frames, std::string_view sheet = {});
    // Writes every sheet; returns the number of files written, -1 on an error.
    int write() const;

private:
    struct Entry {
        std::string name;
        cairo_surface_t* image; // owned; frames laid out left to right already
    };
    std::filesystem::path dir_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Entry>> sheets_;
};

} // namespace content
