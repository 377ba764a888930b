// An SVG file of the content folder, named with its extension: "icons/money.svg".
#pragma once

#include "engine/content/asset.h"
#include "engine/ui/drawing/bitmap.h"

namespace Engine {

class Picture : public Asset {
public:
    static constexpr float kPixelsPerUnit = 2;

    explicit Picture(std::string svg); // Throws if it is no SVG, or does not state its width and height.

    Vec2 Size() const { return _size; }
    Bitmap Rasterise() const;

private:
    std::string _svg;
    Vec2 _size{0};
};

} // namespace Engine
