/*
 * Enters the engine's types in the registry, each under a name and, apart from Object, with the
 * type it derives from. The core types go in first, since the later groups build on bases such as
 * Object, Asset and Component.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTypes.h"

namespace Engine {
namespace {

void RegisterCoreTypes() {
    // Here a base is registered before any type that names it, so a new line belongs below that of
    // its base.
    Register<Object>("Object");
    Register<ListBase, Object>("AnyList");
    Register<List<Value>, ListBase>("ValueList");
    Register<List<int>, ListBase>("IntList");
    Register<List<std::string>, ListBase>("TextList");

    Register<Asset, Object>("Asset");
    Register<TextAsset, Asset>("TextAsset");
    Register<SceneAsset, Asset>("SceneAsset");

    Register<GameObject, Object>("GameObject");
    Register<Component, Object>("Component");
    Register<Transform, Component>("Transform");
    Register<RectTransform, Transform>("RectTransform");
}

} // namespace

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterAudioTypes();
    RegisterGraphicsTypes();
    RegisterAnimationTypes();
    RegisterUiTypes();
}

} // namespace Engine
