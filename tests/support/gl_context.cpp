#include "tests/support/gl_context.h"

#include "platform/window.h"

namespace Testing {

void UseGlContext() {
    constexpr glm::ivec2 kSize{256, 256};
    // Never closed, on purpose: see the header.
    static const auto* window = new Platform::Window("tests", kSize, Platform::Window::Kind::Offscreen);
    (void)window;
}

} // namespace Testing
