#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Engine {

/// Keeps its canvas over the whole view of the main camera, scaled so that the reference size just fits: the canvas is
/// 1280 x 720 units at 16:9, grows to 1280 x 960 at 4:3 and to 1560 x 720 at 19.5:9.
class CanvasScaler : public LayoutController {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vec2 referenceResolution() const { return m_ReferenceResolution; }
    /// Pixels to a unit of the canvas.
    float scaleFactor() const;

    Stage stage() const override { return Stage::Screen; }
    void ApplyLayout(Axis axis) override;

protected:
    /// The canvas has its size before any child is created, and its place before any is started.
    void OnCreated() override { CoverScreen(); }
    void OnStarted() override { CoverScreen(); }

private:
    void CoverScreen() const;

    Vec2 m_ReferenceResolution{1280, 720};
};

} // namespace Engine
