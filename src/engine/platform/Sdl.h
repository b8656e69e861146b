#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace Engine {

/// Keeps one of SDL's systems running. Throws an Error when it cannot start.
class SdlSystem {
public:
    explicit SdlSystem(std::uint32_t flag);
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem();

private:
    std::uint32_t m_Flag;
};

/// A window with an OpenGL ES 2 context, which is current on the thread that made it.
/// SDL's video system must outlive it. Throws an Error when it cannot be made.
class GlWindow {
public:
    GlWindow(const char* title, int width, int height, std::uint32_t flags);

    SDL_Window* handle() const { return m_Window.get(); }

    /// The context is current on one thread at a time.
    void TakeContext();
    void ReleaseContext();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
};

} // namespace Engine
