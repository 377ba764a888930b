/*
 * Keeps the text of an SVG and turns it into pixels on request. The constructor reads the stated
 * size from the root tag alone, so that Size needs no rasterising, and Rasterise draws at a fixed
 * multiple of it.
 */
#include "engine/ui/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kLargestSide = 512;

float RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + name + "=\"";
    const std::size_t at = svg.find(opening, root);
    // With no "<svg" all the searches give npos, the comparison fails and the 0 is refused below.
    // A unit after the number is ignored: "24px" reads as 24.
    const float value = at < svg.find('>', root) ? std::strtof(svg.c_str() + at + opening.size(), nullptr) : 0;
    if (!(value >= 1 && value <= kLargestSide))
        throw std::runtime_error(fmt::format("expected an <svg> whose {} is from 1 to {}", name, kLargestSide));
    return value;
}

} // namespace

Picture::Picture(std::string svg)
    : _svg(std::move(svg)), _size(RootAttribute(_svg, "width"), RootAttribute(_svg, "height")) {}

Bitmap Picture::Rasterise() const {
    const glm::ivec2 wanted = _size * kPixelsPerUnit;
    SDL_RWops* source = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, wanted.x, wanted.y), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface)
        throw ContentError(fmt::format("{}: {}", Path(), IMG_GetError()));

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < bitmap.size.y; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < bitmap.size.x; ++x) {
            const unsigned char* rgba = row + x * 4;
            // Colour is premultiplied by opacity: 200 at alpha 128 becomes 100.
            bitmap.At(x, y) = {glm::ivec3(rgba[0], rgba[1], rgba[2]) * int{rgba[3]} / 255, rgba[3]};
        }
    }
    return bitmap;
}

} // namespace Engine
