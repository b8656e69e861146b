#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace QuilloTools {

/// Keeps a list of rows at least `minSize` high, and leaves a longer one to the `SizeFitter` beside it.
/// It measures each time its object is activated.
class ContentSizeFitter : public Component {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    int minSize = 0;
    int childSize = 0;
    int gap = 0;

protected:
    void OnCreated() override;

private:
    void Fit();
};

} // namespace QuilloTools
