/*
 * Counts frames against real time and draws the resulting rate as text. Update refreshes the
 * number once per interval, and a drawable that Init adds to the same object reads it back through
 * label when it draws.
 */
#include "foundation/ShowFps.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/text/TextLayout.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace QuilloTools {
namespace {

class FpsLabel : public Drawable {
public:
    bool isOverlay() const override { return true; }

    void Draw(DrawList& list) override {
        const Handle<ShowFps> meter = gameObject().GetComponent<ShowFps>();
        if (!meter || !meter->enabled())
            return;
        const float fontSize = m_Style.fontSize;
        m_Layout.Set(meter->label(), m_Style, Vec2(fontSize));
        // With a font size of 50 the text is placed 300 units left of the screen's far corner and
        // 100 units off it in height.
        m_Layout.Draw(list, {}, Vec2(Service<Screen>().size()) - Vec2(6, 2) * fontSize, {});
    }

private:
    TextStyle m_Style{.fontSize = 50, .align = TextAlign::Left, .wrap = false};
    TextLayout m_Layout;
};

} // namespace

void ShowFps::Describe(TypeBuilder<ShowFps>& type) {
    type.Field("updateInterval", &ShowFps::updateInterval);
}

std::string ShowFps::label() const {
    return fmt::format("FPS:{:.2f}", m_CurrFps);
}

void ShowFps::Init() {
    // Starting from now rather than 0 keeps the time before this component existed out of the
    // first average.
    m_LastInterval = Time::realtimeSinceStartup();
    gameObject().AddComponent<FpsLabel>();
}

void ShowFps::Update() {
    ++m_Frames;
    const double now = Time::realtimeSinceStartup();
    // Frames pile up until more than the interval has passed. The division uses the time that
    // really went by, so 31 frames in 0.51 seconds give 60.78, not 62.
    if (now <= m_LastInterval + updateInterval)
        return;
    m_CurrFps = static_cast<float>(m_Frames / (now - m_LastInterval));
    m_Frames = 0;
    m_LastInterval = now;
}

} // namespace QuilloTools
