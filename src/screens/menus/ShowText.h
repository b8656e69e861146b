#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Text;
}

namespace GameLogic {

/// The one-line tip.
class ShowText : public Component {
public:
    static void Describe(TypeBuilder<ShowText>& type);

    /// Activates the object, and fills in the text a frame later.
    void Show(const std::string& info);

private:
    Handle<Text> m_Text;
};

} // namespace GameLogic
