// The game's window with its OpenGL ES 3 context, which is current for as long as the window lives.
// The application pumps it once a frame. An offscreen one needs no display and serves only for screenshots.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

class Host;
class Input;

class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    struct Status {
        bool hasFocus = true;
        bool isInBackground = false;
        bool isClosing = false; // The close button, SIGTERM or SIGINT.
    };

    // Throws when there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size, Kind kind);
    Window(const Window&) = delete;
    ~Window();

    // Offers an Input with the system's clipboard and keyboard, and Haptics. The window outlives both.
    void ProvideDevices(Host& host);

    // Passes all that happened since the last call to `input`.
    Status Pump(Input& input);
    void Present();

    glm::ivec2 PixelSize() const;

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Status _status;
};

} // namespace Platform
