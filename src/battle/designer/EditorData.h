#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/AssetsUtils.h"

namespace GameLogic {

/// A table that designers keep on the template named `T::PATH`.
template <class T>
class DesignerTable : public Component {
public:
    /// Loads the template on first use. None when it is missing.
    static Handle<T> Instance() {
        Slot& slot = Service<Slot>();
        if (!slot.instance) {
            slot.dataObject = AssetsUtils::LoadNamed(T::PATH, TypeOf<GameObject>()).template As<GameObject>();
            slot.instance = slot.dataObject ? slot.dataObject->template GetComponent<T>() : nullptr;
        }
        return slot.instance;
    }

    static Ref<GameObject> GetDataObject() { return Service<Slot>().dataObject; }
    /// Makes the next `Instance` load the template again.
    void AfterSave() { Service<Slot>().instance = nullptr; }

private:
    struct Slot {
        Ref<GameObject> dataObject;
        Handle<T> instance;
    };
};

/// An object that the stage shows when a note comes out, is hit or is missed.
struct StageActionEvent {
    static void Describe(TypeBuilder<StageActionEvent>& type);

    int nodeIndex = 0;
    Handle<GameObject> sceneObject;
    // Into `EditorData::SpineActionKeys`.
    int bornActionIndex = 0;
    int hittedActionIndex = 0;
    int missActionIndex = 0;
};

struct StageTimeEventItem {
    static void Describe(TypeBuilder<StageTimeEventItem>& type);

    int actionIndex = 0;
    std::string soundPath;
    Handle<GameObject> sceneObject;
};

/// Objects that the stage shows at a time in seconds.
struct StageTimeEvent {
    static void Describe(TypeBuilder<StageTimeEvent>& type);

    bool flod = false;
    float time = 0;
    std::vector<StageTimeEventItem> eventItems;
};

/// The events of one stage. The `flod` flags only fold lists in the designers' tools.
struct StageEvent {
    static void Describe(TypeBuilder<StageEvent>& type);

    bool flodAction = false;
    bool flodTime = false;
    std::vector<StageActionEvent> actionEvents;
    std::vector<StageTimeEvent> timeEvents;
};

/// The names that actor templates refer to by number, each list with its descriptions, and the stages' events.
class EditorData : public DesignerTable<EditorData> {
public:
    using Texts = std::vector<std::string>;
    using Objects = std::vector<Handle<GameObject>>;

    static constexpr char PATH[] = "EditorData";

    static void Describe(TypeBuilder<EditorData>& type);

    /// An entry of one of the lists; empty for an index outside it.
    static std::string NameAt(Texts EditorData::*list, int idx);

    /// An index past the end pads the list with empty events, one beyond that index.
    StageEvent GetStageEventDataById(int idx);
    void AddStageEvent(StageEvent item) { StageEvents.push_back(std::move(item)); }

    // For the designers' tools. Removing at an index outside the list does nothing.
    static void AddStringListItem(std::string item, Texts& list) { list.push_back(std::move(item)); }
    static void AddIntListItem(int item, std::vector<int>& list) { list.push_back(item); }
    static void AddGameObjectListItem(Handle<GameObject> item, Objects& list) { list.push_back(std::move(item)); }
    static void DelStringListItem(int idx, Texts& list) { RemoveAt(idx, list); }
    static void DelIntListItem(int idx, std::vector<int>& list) { RemoveAt(idx, list); }
    static void DelGameObjectListItem(int idx, Objects& list) { RemoveAt(idx, list); }

    Texts SpineActionKeys;
    Texts SpineActionDes;
    Texts SpineEventName; ///< The kinds of action that run when an animation ends.
    Texts SpineEventDes;
    Texts SpineModeName; ///< The kinds of object controller.
    Texts SpineModeDes;
    std::vector<StageEvent> StageEvents;

private:
    template <class Item>
    static void RemoveAt(int idx, std::vector<Item>& list) {
        if (idx >= 0 && idx < std::ssize(list))
            list.erase(list.begin() + idx);
    }
};

/// The designers' defaults for a test play.
class AdminData : public DesignerTable<AdminData> {
public:
    static constexpr char PATH[] = "AdminData";

    static void Describe(TypeBuilder<AdminData>& type);

    std::string defaultStageName;
    int defualtDifficulty = 0;
    int defaultClothUid = 0;
    int defaultElfinUid = 0;
    std::vector<int> defaultSkills;
    int defaultPetSkill = 0;
};

} // namespace GameLogic
