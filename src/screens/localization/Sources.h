#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "screens/localization/Localization.h"

namespace QuilloTools::Actions {
class SetText;
}

namespace QuilloTools::Events {
class Event;
}

// Each kind of source has one kind of option, in Options.h.

namespace QuilloTools::GeneralLocalization {

/// A source whose target is a scene object or a component.
template <class T>
class SourceGeneric : public Source {
public:
    template <class Kind>
    static void Describe(TypeBuilder<Kind>& type) {
        type.Field("target", &SourceGeneric::target);
    }

    const Object* GetSourceTarget() const override { return target.get(); }
    void Default(Localization& localization) override { target = DefaultSource(localization); }

    Handle<T> target;

protected:
    /// The `T` on the component's own object.
    virtual Handle<T> DefaultSource(Localization& localization) const {
        return localization.gameObject().template GetComponent<T>();
    }
};

class ChildrenSource : public SourceGeneric<Transform> {
public:
    Ref<Option> ReadOption(const Reader& value) const override;
};

class ComponentSource : public SourceGeneric<Component> {
public:
    Ref<Option> ReadOption(const Reader& value) const override;

protected:
    Handle<Component> DefaultSource(Localization&) const override { return nullptr; }
};

class GameObjectSource : public SourceGeneric<GameObject> {
public:
    Ref<Option> ReadOption(const Reader& value) const override;

protected:
    Handle<GameObject> DefaultSource(Localization& localization) const override { return &localization.gameObject(); }
};

class GridLayoutGroupSource : public SourceGeneric<GridLayout> {
public:
    Ref<Option> ReadOption(const Reader& value) const override;
};

class ImageSource : public SourceGeneric<Image> {
public:
    Ref<Option> ReadOption(const Reader& value) const override;
};

class RectTramAnchorsSource : public SourceGeneric<RectTransform> {
public:
    Ref<Option> ReadOption(const Reader& value) const override;
};

class TextSource : public SourceGeneric<Text> {
public:
    Ref<Option> ReadOption(const Reader& value) const override;
};

/// One of the text actions in a trigger's own list.
struct TextJsonSourceTarget {
    static void Describe(TypeBuilder<TextJsonSourceTarget>& type);

    /// None, at -1, when the trigger has no text action.
    Ref<Actions::SetText> GetSetText(int& indexInPlayables) const;
    Ref<Actions::SetText> GetSetText() const;

    Handle<Events::Event> event;
    /// Counts only the text actions, and is clamped to them.
    int index = 0;
};

class TextJsonSource : public Source {
public:
    static void Describe(TypeBuilder<TextJsonSource>& type);

    const Object* GetSourceTarget() const override;
    /// The last trigger on the component's object that has a text action.
    void Default(Localization& localization) override;
    Ref<Option> ReadOption(const Reader& value) const override;

    TextJsonSourceTarget target;
};

/// Where an authoring tool lists a kind of source.
struct SourcePathAttribute {
    const std::string path;
    const int order = 0;
};

} // namespace QuilloTools::GeneralLocalization
