#pragma once

#include <map>

#include "engine/scene/GameObject.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// The list of achievements, filled in each time it is shown: a box for each, with the tier that comes next (or the
/// last, once all are achieved) and a mark for each tier. A hidden tier is not revealed until it is achieved.
class Achvs : public Component {
public:
    static void Describe(TypeBuilder<Achvs>& type);

    /// Its first text is the label. Its second child holds the marks "Level4", for the first tier, down to "Level1",
    /// each with a child for reached and a child for open.
    Handle<GameObject> achvBox;

protected:
    void OnEnabled() override;

private:
    void PickTiers();
    void FillBox(GameObject& box, std::string uid) const;

    /// The tier that stands for each achievement, in the table's order.
    std::vector<std::string> m_Achievements;
    /// The achievements that are complete.
    std::vector<int> m_DoneIndex;
    std::vector<Handle<GameObject>> m_Boxes;
    /// How many tiers each achievement has.
    std::map<std::string, int> m_IndexCount;
};

} // namespace GameLogic
