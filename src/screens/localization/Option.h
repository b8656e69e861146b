#pragma once

#include "engine/core/Object.h"
#include "foundation/Framework.h"

namespace Engine {
class Font;
}

namespace QuilloTools::GeneralLocalization {

class Localization;

/// A value that knows how to put itself on a component's source.
class Option : public Object {
public:
    virtual void Apply(Localization& localization) = 0;
    /// For authoring: takes the value from the scene as it is.
    virtual void Default(Localization&) {}
};

/// What a component changes.
class Source : public Object {
public:
    /// Null when it has none.
    virtual const Object* GetSourceTarget() const = 0;
    /// Takes the usual target: something on the component's own object.
    virtual void Default(Localization& localization) = 0;
    /// An option of the kind that goes with this source, from its bare value.
    virtual Ref<Option> ReadOption(const Reader& value) const = 0;
};

/// A value for every text that follows a scheme.
class GlobalOptoin : public Option {};

class TextGlobalOption : public GlobalOptoin {
public:
    static void Describe(TypeBuilder<TextGlobalOption>& type);

    void Apply(Localization& localization) override;

    Ref<Font> font;
};

} // namespace QuilloTools::GeneralLocalization
