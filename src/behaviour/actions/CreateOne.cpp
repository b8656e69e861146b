/*
 * Works in one of two modes, settled on Enter by what `m_List` holds. A game object is preloaded
 * as an effect, and each Execute spawns an instance of it. Otherwise Enter collects entry names
 * from a table or folder, and Execute picks one by index and lets Show decide from the asset's
 * type how to present it. Pause, Resume and Exit act on the effect alone.
 */
#include "behaviour/actions/CreateOne.h"

#include "behaviour/actions/EntryList.h"
#include "behaviour/actions/SetImage.h"
#include "behaviour/actions/TextTarget.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/VariableUtils.h"
#include "runtime/assets/AssetBundleConfigManager.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/effects/EffectManager.h"

namespace QuilloTools::Actions {

void CreateOne::Describe(TypeBuilder<CreateOne>& type) {
    type.Field("gameObject", &CreateOne::m_GameObject);
    type.Field("list", &CreateOne::m_List);
    type.Field("path", &CreateOne::m_Path);
    type.Field("jsonKey", &CreateOne::m_JsonKey);
    type.Field("index", &CreateOne::m_Index);
    type.Field("rootGameObject", &CreateOne::rootGameObject);
    type.Field("preload", &CreateOne::m_Preload);
    type.Field("capacity", &CreateOne::m_Capacity);
    type.Field("position", &CreateOne::m_Position);
    type.Field("rotation", &CreateOne::m_Rotation);
}

void CreateOne::OnLoaded() {
    m_IsPro = m_Index || m_Position || m_Rotation;
}

// An existing index variable is written to, not replaced, so whatever else reads that variable
// sees the new index as well. Setting `m_IsPro` makes Execute stop using the sibling index.
void CreateOne::SetIndex(int index) {
    m_IsPro = true;
    if (m_Index)
        m_Index->setResult(index);
    else
        m_Index = Constance::Of(index);
}

// When the list is a game object, both this and OnJsonKeyChanged leave the names alone, since the
// effect mode does not use them.
void CreateOne::OnListChanged() {
    if (EntryList::IsTablePath(m_Path))
        OnJsonKeyChanged(m_JsonKey);
    else if (!m_List.As<GameObject>())
        m_ObjectNames = EntryList::NamesInFolder(m_Path);
}

void CreateOne::OnJsonKeyChanged(const std::string& key) {
    if (!key.empty() && !m_List.As<GameObject>())
        m_ObjectNames = EntryList::Column(m_List, m_Path, key);
}

void CreateOne::Enter() {
    if (const Handle<GameObject> source = m_List.As<GameObject>())
        m_Effect = EffectManager::instance().Preload(source, m_Preload, m_Capacity);
    else
        OnListChanged();
}

void CreateOne::Execute() {
    if (m_Effect)
        return SpawnEffect();
    // The previous copy goes before the index is checked, so an index out of range leaves no copy.
    // A text or picture shown earlier stays.
    if (m_CreatedGameObject)
        m_CreatedGameObject->Destroy();
    // The language may have changed since the table was read.
    if (!m_List && EntryList::IsTablePath(m_Path))
        OnJsonKeyChanged(m_JsonKey);

    // The position among siblings serves as the index, so the third child of a parent shows entry
    // 2 without any setup.
    const int index = m_IsPro ? IntOf(m_Index) : (rootGameObject ? rootGameObject : m_GameObject)->siblingIndex();
    if (index >= 0 && index < count())
        Show(m_ObjectNames[index]);
}

void CreateOne::SpawnEffect() const {
    const Handle<GameObject> instance = m_Effect->CreateInstance();
    if (instance && m_Position)
        instance->transform().setPosition(VariableUtils::GetResult<Vec3>(m_Position));
    // Only z is used, as a single angle; x and y of the variable have no effect.
    if (instance && m_Rotation)
        instance->transform().setRotation(VariableUtils::GetResult<Vec3>(m_Rotation).z);
}

void CreateOne::Show(const std::string& entry) {
    // Asked first, since loading a label as an asset would be logged.
    const bool isAsset = AssetBundleConfigManager::instance().Contains(entry);
    // A null asset fails each cast below and so ends as a text. So does a loaded asset that is not
    // a template, texture or clip.
    const Ref<Object> asset = isAsset ? AssetBundleManager::instance().LoadFromName(entry) : nullptr;
    if (const Ref<GameObject> source = asset.As<GameObject>())
        m_CreatedGameObject = GameObject::Instantiate(*source, m_GameObject);
    else if (asset.As<Texture>())
        SetImage::Show(m_GameObject, asset);
    else if (const Ref<AudioClip> clip = asset.As<AudioClip>())
        AudioManager::instance().PlayBGM(clip);
    else
        TextTarget(m_GameObject).setText(entry);
}

// This gives back the effect only. A copy made by Show remains until the next Execute replaces it.
void CreateOne::Exit() {
    if (m_Effect)
        EffectManager::instance().Unload(m_Effect);
}

void CreateOne::Pause() {
    if (m_Effect)
        m_Effect->Pause();
}

void CreateOne::Resume() {
    if (m_Effect)
        m_Effect->Resume();
}

} // namespace QuilloTools::Actions
