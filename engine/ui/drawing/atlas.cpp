/*
 * Fills the atlas on demand: the first Find for a glyph or picture makes its bitmap, and later
 * ones return the remembered place. Add pads the bitmap, reserves room on a shelf and queues one
 * upload for each level. Room is never given back, so the shelves only grow.
 */
#include "engine/ui/drawing/atlas.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"
#include "engine/ui/picture.h"
#include "engine/ui/text/font.h"

#include <algorithm>

namespace Engine {
namespace {

// One pixel of the smallest level. Pieces start on and are surrounded by this, so no level bleeds between them.
constexpr int kGrain = 1 << (Atlas::kLevels - 1);

// Leaves one grain before the bitmap and at least one after it, rounded up to whole grains. With a
// grain of 4, a width of 10 becomes 20: 4 before and 6 after.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded((bitmap.size + 3 * kGrain - 1) / kGrain * kGrain);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.At(0, y), bitmap.size.x, &padded.At(kGrain, y + kGrain));
    return padded;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const auto at = [&](int dx, int dy) { return glm::ivec4(bitmap.At(2 * x + dx, 2 * y + dy)); };
            half.At(x, y) = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
        }
    }
    return half;
}

} // namespace

const Atlas::Glyph& Atlas::Find(char32_t code) {
    // The entry goes in before rendering, so a character with nothing to draw is remembered as
    // zero-sized and not rendered again.
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    if (isNew)
        Guarded(nullptr, [&glyph = entry->second, code, this] {
            if (const Font::Glyph made = Shared<Font>().Render(code); !made.field.pixels.empty())
                glyph = {made.box, Add(made.field)};
        });
    return entry->second;
}

Box Atlas::Find(const Picture& picture) {
    const auto [entry, isNew] = _pictures.try_emplace(picture.Path());
    if (isNew)
        Guarded(nullptr, [&uv = entry->second, &picture, this] { uv = Add(picture.Rasterise()); });
    return entry->second;
}

Box Atlas::Add(const Bitmap& bitmap) {
    Bitmap padded = Padded(bitmap);
    const glm::ivec2 corner = Reserve(padded.size);
    for (int level = 0; level < kLevels; ++level) {
        // Corners are multiples of the grain, so the shift is exact at every level: 20, 10, 5.
        _uploads.push_back({level, corner >> level, padded});
        padded = Halved(padded);
    }
    const Vec2 topLeft = Vec2(corner + kGrain) / Vec2(kSize);
    const Vec2 size = Vec2(bitmap.size) / Vec2(kSize);
    // Rows run down from the top, so the bottom left corner has the larger v.
    return {topLeft + Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    auto shelf = std::ranges::find_if(_shelves, [size](const Shelf& candidate) {
        // A piece must fill over two thirds of a shelf's height, to limit waste: a shelf of 60
        // takes 44 but not 40.
        return size.y <= candidate.height && size.y * 3 > candidate.height * 2 && candidate.free.x + size.x <= kSize.x;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().free.y + _shelves.back().height;
        if (top + size.y > kSize.y)
            throw std::runtime_error("the interface's atlas has no room for more pictures");
        shelf = _shelves.insert(shelf, {{0, top}, size.y});
    }
    return std::exchange(shelf->free, shelf->free + glm::ivec2(size.x, 0));
}

} // namespace Engine
