/*
 * Links the graphics types to their bases, then hands the asset store a loader for each of three
 * file extensions. Both picture formats share one loader, because Sprite::Load tells them apart by
 * extension itself.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/text/Font.h"

namespace Engine {
namespace {

Ref<Asset> LoadSprite(const AssetFile& file) {
    return Sprite::Load(file.location);
}

// The shader only keeps the source text; nothing is compiled at this point.
Ref<Asset> LoadShader(const AssetFile& file) {
    return Make<Shader>(ReadFile(file.location));
}

} // namespace

// Bases from this folder come before the types that name them: Texture before Sprite, Drawable
// before Renderer, Renderer before its two kinds.
void RegisterGraphicsTypes() {
    Register<Texture, Asset>("Texture");
    Register<Sprite, Texture>("Sprite");
    Register<Shader, Asset>("Shader");
    Register<ShaderVariantCollection, Asset>("ShaderVariantCollection");
    Register<Material, Asset>("Material");
    Register<Font, Asset>("Font");

    Register<Camera, Component>("Camera");
    Register<Drawable, Component>("Drawable");
    Register<Renderer, Drawable>("Renderer");
    Register<SpriteRenderer, Renderer>("SpriteRenderer");
    Register<QuadRenderer, Renderer>("QuadRenderer");

    AssetStore::RegisterFormat("svg", TypeOf<Sprite>(), LoadSprite);
    AssetStore::RegisterFormat("png", TypeOf<Sprite>(), LoadSprite);
    AssetStore::RegisterFormat("frag", TypeOf<Shader>(), LoadShader);
}

} // namespace Engine
