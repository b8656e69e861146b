#pragma once

#include "engine/scene/GameObject.h"
#include "screens/menus/Voice.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace GameLogic {

/// One of a character's reactions, from the table "character".
struct Expression {
    /// The animator has the states "<animName>_Start" and "<animName>_End".
    std::string animName;
    /// One for each line.
    std::vector<std::string> audioNames;
    std::vector<std::string> texts;
    float weight = 0;
};

/// Makes the character on the home screen answer a tap with a gesture, a speech bubble and her voice.
class CharacterExpression : public Component {
public:
    static void Describe(TypeBuilder<CharacterExpression>& type);

    /// Ignored while a line is being spoken.
    void Express();
    /// A draw by weight from the chosen character's expressions, in the player's language; null when she has none.
    const Expression* RandomExpression();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void LoadExpressions();
    void PlayOnCharacter(const std::string& state, int layer) const;
    /// Gives the length of the voice in seconds.
    float Say(const Expression& expression);
    void EndExpression(const std::string& animName) const;

    std::vector<Expression> m_Expressions;
    int m_CharacterIdx = -1;
    std::string m_Language;

    Handle<GameObject> m_CharacterPivot;
    Handle<Text> m_Text;
    Handle<Animator> m_BubbleAnimator;

    TaskHandle m_PendingEnd;
    Voice m_Voice;
};

} // namespace GameLogic
