/*
 * Ties SDL's systems, window and OpenGL context to the lifetime of objects, and turns a failed
 * start into an Error that carries SDL's own message.
 */
#include "engine/platform/Sdl.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

void Require(bool succeeded, std::string_view failure) {
    if (!succeeded)
        throw Error(fmt::format("{}: {}", failure, SDL_GetError()));
}

} // namespace

SdlSystem::SdlSystem(std::uint32_t flag) : m_Flag(flag) {
    Require(SDL_InitSubSystem(flag) == 0, flag == SDL_INIT_AUDIO ? "There is no audio device" : "There is no display");
}

SdlSystem::~SdlSystem() {
    SDL_QuitSubSystem(m_Flag);
}

// `m_Context` is declared after `m_Window`, so it is deleted first, while its window still exists.
// If the context fails, the window is already owned and closes as the Error leaves.
GlWindow::GlWindow(const char* title, int width, int height, std::uint32_t flags)
    : m_Window(nullptr, SDL_DestroyWindow), m_Context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes as it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_Window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL));
    Require(m_Window != nullptr, "Cannot open a window");
    m_Context.reset(SDL_GL_CreateContext(handle()));
    Require(m_Context != nullptr, "Cannot start OpenGL ES 2");
}

void GlWindow::TakeContext() {
    Require(SDL_GL_MakeCurrent(handle(), m_Context.get()) == 0, "Cannot draw in the window");
}

// Must run on the thread that holds the context, before another thread calls `TakeContext`.
void GlWindow::ReleaseContext() {
    SDL_GL_MakeCurrent(handle(), nullptr);
}

} // namespace Engine
