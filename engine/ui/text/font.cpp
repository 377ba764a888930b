/*
 * Measures characters and renders them as distance fields with FreeType, from a font file held in
 * memory. Advance and Render load into the face's single glyph slot, so each takes what it needs
 * from there before it returns.
 */
#include "engine/ui/text/font.h"

#include "platform/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* kFontFile = "truetype/quicksand/Quicksand-Bold.ttf";
constexpr int kFieldPixels = 64;         // The font size at which fields are made.
constexpr float kLetterSpacing = 0.015f; // Room for the weight that labels add.

} // namespace

Font::Font() : _file(Platform::ReadSystemFont(kFontFile)) {
    if (FT_Init_FreeType(&_library) != 0)
        throw std::runtime_error("FreeType did not start");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.data());
    if (FT_New_Memory_Face(_library, bytes, static_cast<FT_Long>(_file.size()), 0, &_face) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(_library);
        throw std::runtime_error(std::string(kFontFile) + " is not a font");
    }
    // 0.1875 of 64 pixels gives a spread of 12.
    const auto spread = static_cast<FT_Int>(kFieldReach * kFieldPixels);
    FT_Property_Set(_library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(_face, 0, kFieldPixels);
}

Font::~Font() {
    // This frees the face as well, while the file's bytes are still alive.
    FT_Done_FreeType(_library);
}

float Font::Advance(char32_t code) {
    // A character that fails to load keeps an advance of 0 and is not tried again.
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    if (isNew && FT_Load_Char(_face, code, FT_LOAD_NO_SCALE) == 0)
        entry->second = static_cast<float>(_face->glyph->advance.x) / _face->units_per_EM + kLetterSpacing;
    return entry->second;
}

Font::Glyph Font::Render(char32_t code) {
    // By way of an ordinary bitmap, since a field taken straight from the outline shows where strokes overlap.
    const FT_GlyphSlot slot = _face->glyph;
    // A blank such as a space has no bitmap and leaves before the second rendering.
    if (FT_Load_Char(_face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    Bitmap field(glm::ivec2(slot->bitmap.width, slot->bitmap.rows));
    for (int y = 0; y < field.size.y; ++y)
        for (int x = 0; x < field.size.x; ++x)
            field.At(x, y).a = slot->bitmap.buffer[y * slot->bitmap.pitch + x];

    // FreeType gives the top row's height above the baseline: a top of 50 with 70 rows puts the
    // bottom at -20, or -0.3125 of the font size.
    const Vec2 bottomLeft(slot->bitmap_left, slot->bitmap_top - field.size.y);
    const Box box{bottomLeft / float{kFieldPixels}, (bottomLeft + Vec2(field.size)) / float{kFieldPixels}};
    return {std::move(field), box};
}

} // namespace Engine
