#pragma once

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "screens/localization/Sources.h"

namespace QuilloTools::GeneralLocalization {

/// A value of type `U` for a source of kind `T`.
template <class T, class U>
class OptionGeneric : public Option {
public:
    template <class Kind>
    static void Describe(TypeBuilder<Kind>& type) {
        type.Field("value", &OptionGeneric::value);
    }

    /// Logs an error for a source of another kind, and does nothing for one without a target.
    void Apply(Localization& localization) override {
        const Ref<T> source = localization.source.template As<T>();
        if (!source)
            Log::Error("Unable to convert to {}.", TypeOf<T>().name());
        else if (source->GetSourceTarget())
            OnApply(*source, localization);
    }

    void Default(Localization& localization) override { value = DefaultValue(localization); }

    U value{};

protected:
    virtual void OnApply(T& source, Localization& localization) = 0;
    virtual U DefaultValue(Localization&) const { return {}; }
};

/// Shows its child of the target, and hides those that the component's other options name.
class ChildrenOption : public OptionGeneric<ChildrenSource, Handle<Transform>> {
    void OnApply(ChildrenSource& source, Localization& localization) override;
};

class ComponentOption : public OptionGeneric<ComponentSource, bool> {
    void OnApply(ComponentSource& source, Localization&) override { source.target->setEnabled(value); }
};

class GameObjectOption : public OptionGeneric<GameObjectSource, bool> {
    void OnApply(GameObjectSource& source, Localization&) override { source.target->SetActive(value); }
};

class ImageOption : public OptionGeneric<ImageSource, Ref<Sprite>> {
    void OnApply(ImageSource& source, Localization&) override { source.target->setSprite(value); }
};

/// A backslash followed by an n is a line break.
class TextOption : public OptionGeneric<TextSource, std::string> {
    void OnApply(TextSource& source, Localization&) override;
};

/// Takes the place of the chosen text action, and so shows at the trigger's next run.
class TextJsonOption : public OptionGeneric<TextJsonSource, Ref<Actions::SetText>> {
    void OnApply(TextJsonSource& source, Localization&) override;
    Ref<Actions::SetText> DefaultValue(Localization& localization) const override;
};

/// The cells of a grid.
struct Property {
    static void Describe(TypeBuilder<Property>& type);

    Vec2 cellSize{0};
    Vec2 spacing{0};
};

class GridLayoutGroupOption : public OptionGeneric<GridLayoutGroupSource, Property> {
    void OnApply(GridLayoutGroupSource& source, Localization&) override;
    Property DefaultValue(Localization& localization) const override;
};

struct RectTramAnchors {
    static void Describe(TypeBuilder<RectTramAnchors>& type);

    Vec2 min{0};
    Vec2 max{0};
};

class RectTramAnchorsOption : public OptionGeneric<RectTramAnchorsSource, RectTramAnchors> {
    void OnApply(RectTramAnchorsSource& source, Localization&) override {
        source.target->SetAnchors(value.min, value.max);
    }
};

} // namespace QuilloTools::GeneralLocalization
