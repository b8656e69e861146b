#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Engine {

/// Gives its object the size that its text, picture or layout group wants. It grows away from the pivot.
class SizeFitter : public LayoutController {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    void SetAxes(bool horizontal, bool vertical);

    Stage stage() const override { return Stage::Fit; }
    void ApplyLayout(Axis axis) override;

private:
    bool m_Horizontal = false;
    bool m_Vertical = false;
};

} // namespace Engine
