#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace GameLogic {

/// Steps to the next language at each click of its button, and saves the choice.
class SwitchLanguages : public Component {
public:
    static void Describe(TypeBuilder<SwitchLanguages>& type);

    void OnClick();

protected:
    void OnCreated() override;

private:
    Handle<Button> m_BtnSwitch;
    /// Never written: the label names its language through its own localisation.
    Handle<Text> m_LangText;
    std::vector<std::string> m_Options;
    int m_SelectedInd = 0;
};

} // namespace GameLogic
