// The game's one typeface, as `Shared<Font>()`. Measuring needs no screen; glyph pictures are distance fields, so one
// serves every size and weight. Lengths are shares of the font size.
#pragma once

#include "engine/ui/box.h"
#include "engine/ui/drawing/bitmap.h"

#include <string>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

class Font {
public:
    static constexpr float kCapHeight = 0.7f;
    // Opacity in a glyph's field is one half on its edge, and reaches zero this far outside.
    static constexpr float kFieldReach = 0.1875f;

    struct Glyph {
        Bitmap field; // Empty for a blank.
        Box box;      // Round the pen.
    };

    Font();
    Font(const Font&) = delete;
    ~Font();

    float Advance(char32_t code);
    Glyph Render(char32_t code);

private:
    std::string _file; // FreeType reads from it for as long as the face lives.
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    std::unordered_map<char32_t, float> _advances;
};

} // namespace Engine
