#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"

namespace Engine {

struct HeadlessOptions {
    int width = 1280;
    int height = 720;
    int frameRate = 0; ///< Of the display; 0 gives the game the rate it asks for.
    DateTime startTime{2030, 1, 1, 12};
    SystemLanguage language = SystemLanguage::English;
};

/// A host with no window, whose time passes only when told to, as fast as the frames can be computed.
/// It runs the same frame loop, input queue and mixer as the desktop. Stamp input with `now()`.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(const HeadlessOptions& options = {});
    ~HeadlessHost() override;

    /// Hears what the mixer plays (left and right interleaved). Without it nothing is mixed, which is quicker.
    std::function<void(std::span<const float>)> speaker;
    Signal<const std::string&> onAddressOpened;

    /// The host's own clock, which is ahead of the game's `Clock` between frames.
    Milliseconds now() const { return m_Now / 1000; }
    Milliseconds nextFrameTime() const { return nextFrame() / 1000; }

    /// Lets time pass up to the next frame, and runs it.
    void RunFrame();
    /// Lets time pass up to `moment`, with every frame that falls before it.
    void RunUntil(Milliseconds moment);
    /// Lets time pass with no frame.
    void Stall(Milliseconds duration);

    // Only these two need a graphics driver.
    /// Draws the world as a window would, waits for the picture to be complete, and tells the draw calls it took.
    /// A frame that `waitsForPictures` shows every picture at once, as a scene's first frames do, and so does not
    /// depend on how fast the machine decodes them.
    int DrawFrame(bool waitsForPictures = false);
    /// Draws the world as it stands into a PNG file.
    void SaveShot(const std::filesystem::path& file);

    DateTime localTime() const override;
    void OpenAddress(const std::string& address) override;

private:
    struct Offscreen;

    Offscreen& offscreen();
    Microseconds nextFrame() const;
    void PassTimeTo(Microseconds moment);

    HeadlessOptions m_Options;
    Microseconds m_Now = 0;
    Microseconds m_LastFrame = 0;
    std::vector<float> m_SoundBuffer;
    std::unique_ptr<Offscreen> m_Offscreen;
};

} // namespace Engine
