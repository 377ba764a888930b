/*
 * Writes four-byte pixels to a PNG file through SDL, either given ones or the renderer's own
 * picture.
 */
#include "engine/rendering/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

void SavePng(const std::filesystem::path& file, std::vector<std::uint8_t> pixels, glm::ivec2 size) {
    // SDL reads the buffer by the size it is told, so a short one would be overrun; 2 by 2 pixels
    // need 16 bytes.
    if (size.x <= 0 || size.y <= 0 || pixels.size() != static_cast<std::size_t>(size.x) * size.y * 4)
        throw std::runtime_error(fmt::format("cannot save {}: {} bytes are not a picture of {} by {} pixels",
                                             file.string(), pixels.size(), size.x, size.y));
    // The surface borrows the pixels without copying them, so they must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot save {}: {}", file.string(), IMG_GetError()));
}

void Renderer::SavePng(const std::filesystem::path& file) const {
    Engine::SavePng(file, ReadPixels(), _size);
}

} // namespace Engine
