/*
 * Describes the designers' tables and the records nested in them, and reads the tables by index.
 * Names are looked up through the shared EditorData instance, which gives an empty text when
 * something is missing, while stage events are read from the table at hand, which grows to fit.
 */
#include "battle/designer/EditorData.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeBuilder.h"

namespace GameLogic {

void StageActionEvent::Describe(TypeBuilder<StageActionEvent>& type) {
    type.Field("nodeIndex", &StageActionEvent::nodeIndex);
    type.Field("sceneObject", &StageActionEvent::sceneObject);
    type.Field("bornActionIndex", &StageActionEvent::bornActionIndex);
    type.Field("hittedActionIndex", &StageActionEvent::hittedActionIndex);
    type.Field("missActionIndex", &StageActionEvent::missActionIndex);
}

void StageTimeEventItem::Describe(TypeBuilder<StageTimeEventItem>& type) {
    type.Field("actionIndex", &StageTimeEventItem::actionIndex);
    type.Field("soundPath", &StageTimeEventItem::soundPath);
    type.Field("sceneObject", &StageTimeEventItem::sceneObject);
}

void StageTimeEvent::Describe(TypeBuilder<StageTimeEvent>& type) {
    type.Field("flod", &StageTimeEvent::flod);
    type.Field("time", &StageTimeEvent::time);
    type.Field("eventItems", &StageTimeEvent::eventItems);
}

void StageEvent::Describe(TypeBuilder<StageEvent>& type) {
    type.Field("flodAction", &StageEvent::flodAction);
    type.Field("flodTime", &StageEvent::flodTime);
    type.Field("actionEvents", &StageEvent::actionEvents);
    type.Field("timeEvents", &StageEvent::timeEvents);
}

void EditorData::Describe(TypeBuilder<EditorData>& type) {
    // These registered names begin with a small letter, unlike the members that they stand for.
    type.Field("spineActionKeys", &EditorData::SpineActionKeys);
    type.Field("spineActionDes", &EditorData::SpineActionDes);
    type.Field("spineEventName", &EditorData::SpineEventName);
    type.Field("spineEventDes", &EditorData::SpineEventDes);
    type.Field("spineModeName", &EditorData::SpineModeName);
    type.Field("spineModeDes", &EditorData::SpineModeDes);
    type.Field("stageEvents", &EditorData::StageEvents);
}

// The member pointer picks the list, so one bounds check serves all the lists of texts. Asking for
// the instance may load the template.
std::string EditorData::NameAt(Texts EditorData::*list, int idx) {
    const EditorData* data = Instance().get();
    // A missing table is handled like an index outside the list.
    return data && idx >= 0 && idx < std::ssize(data->*list) ? (data->*list)[idx] : "";
}

StageEvent EditorData::GetStageEventDataById(int idx) {
    // Refused before the resize below, which only makes room for indices past the end.
    if (idx < 0)
        throw RangeError("There is no stage event " + std::to_string(idx));
    if (idx >= std::ssize(StageEvents))
        StageEvents.resize(idx + 2);
    // The caller gets a copy, so changing its fields or lists leaves the table as it was.
    return StageEvents[idx];
}

void AdminData::Describe(TypeBuilder<AdminData>& type) {
    type.Field("defaultStageName", &AdminData::defaultStageName);
    type.Field("defualtDifficulty", &AdminData::defualtDifficulty);
    type.Field("defaultClothUid", &AdminData::defaultClothUid);
    type.Field("defaultElfinUid", &AdminData::defaultElfinUid);
    type.Field("defaultSkills", &AdminData::defaultSkills);
    type.Field("defaultPetSkill", &AdminData::defaultPetSkill);
}

} // namespace GameLogic
