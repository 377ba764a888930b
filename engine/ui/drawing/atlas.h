// Packs the glyphs and pictures that have been asked for into one large texture's worth of room, so that the whole
// interface can be drawn together. It holds no GPU state: the renderer takes the new pieces and uploads them.
#pragma once

#include "engine/ui/box.h"
#include "engine/ui/drawing/bitmap.h"

#include <map>
#include <string>
#include <unordered_map>

namespace Engine {

class Picture;

class Atlas {
public:
    static constexpr glm::ivec2 kSize{2048, 4096};
    static constexpr int kLevels = 3; // Full size, a half and a quarter.

    struct Glyph {
        Box box; // Round the pen, as shares of the font size.
        Box uv;
    };
    struct Upload {
        int level;
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    // In a `uv`, `min` is the bottom left of the picture. Both give a zero-sized one when there is nothing to show.
    const Glyph& Find(char32_t code);
    Box Find(const Picture& picture);

    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Shelf {
        glm::ivec2 free;
        int height;
    };

    Box Add(const Bitmap& bitmap);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::string, Box> _pictures;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
};

} // namespace Engine
