/*
 * Enter may replace the list of names with those of a folder, and each Execute then picks one at
 * random, or uses the source when the list is empty. Both kinds of picture end in Show, which can
 * also be called without an action.
 */
#include "behaviour/actions/SetImage.h"

#include "behaviour/actions/EntryList.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/utils/GameUtils.h"
#include "foundation/utils/RandomUtils.h"

namespace QuilloTools::Actions {

void SetImage::Describe(TypeBuilder<SetImage>& type) {
    type.Field("object", &SetImage::m_Object);
    type.Field("imageSource", &SetImage::m_ImageSource);
    type.Field("path", &SetImage::m_Path);
    type.Field("textureNames", &SetImage::m_TextureNames);
}

void SetImage::Show(const Value& object, const Value& picture) {
    const Handle<Image> image = GameUtils::GetObject<Image>(object);
    const Ref<Texture> texture = image ? GameUtils::GetObject<Texture>(picture) : nullptr;
    if (!texture)
        return;
    // A sprite is used as it is; a plain texture gets a new sprite around it at each call.
    const Ref<Sprite> sprite = texture.As<Sprite>();
    image->setSprite(sprite ? sprite : Sprite::Create(texture.get()));
}

/// The folder stands in for a source that is given: without one the action shows nothing.
void SetImage::Enter() {
    if (ResultOf(m_ImageSource).isNone())
        return;
    // A folder without names leaves the configured list in place.
    if (std::vector<std::string> names = EntryList::NamesInFolder(m_Path); !names.empty())
        m_TextureNames = std::move(names);
}

void SetImage::Execute() {
    Show(m_Object.result(), m_TextureNames.empty() ? ResultOf(m_ImageSource) : RandomUtils::Random(m_TextureNames));
}

} // namespace QuilloTools::Actions
