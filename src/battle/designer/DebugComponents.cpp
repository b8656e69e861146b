/*
 * Small helpers for designers: a button that queues experience messages in the player's account, a
 * component that finds the skeleton its object follows, and a set of colours.
 */
#include "battle/designer/DebugComponents.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/Data.h"
#include "foundation/data/DataManager.h"

namespace GameLogic {

void AddExp::OnStarted() {
    gameObject().GetComponent<Button>()->onClick.Add(this, [] {
        // Looked up at each click, not once at the start, so the messages join the list that the
        // account has at that moment.
        const Ref<RecordList> messages = PlayerData::GetList("Account/Messages");
        for (int i = 0; i < 100; ++i)
            messages->items.push_back(Datas::Data::Of({{"type", "exp"}, {"count", 100}}));
        // One save after the loop covers the whole hundred, 10000 experience in total.
        DataManager::instance().Save();
    });
}

void DebugInfoController::Describe(TypeBuilder<DebugInfoController>& type) {
    type.Field("parentObject", &DebugInfoController::parentObject);
    type.Method("InitParentObject", &DebugInfoController::InitParentObject);
}

void DebugInfoController::InitParentObject() {
    // The object is destroyed both when it has no follower and when its follower has no skeleton.
    const Handle<BoneFollower> follower = gameObject().GetComponent<BoneFollower>();
    if (follower && follower->skeletonAnimation())
        parentObject = &follower->skeletonAnimation()->gameObject();
    else
        gameObject().Destroy();
}

void ColorPalette::Describe(TypeBuilder<ColorPalette>& type) {
    type.Field("color1", &ColorPalette::color1);
    type.Field("color2", &ColorPalette::color2);
    type.Field("color3", &ColorPalette::color3);
    type.Field("color4", &ColorPalette::color4);
}

} // namespace GameLogic
