#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"

namespace QuilloTools::Actions {

/// Shows a picture that is given or named, or one picked from a list of names or from a folder.
class SetImage : public Action {
public:
    static void Describe(TypeBuilder<SetImage>& type);

    /// Does nothing when `object` has no image or `picture` stands for no picture.
    static void Show(const Value& object, const Value& picture);

    /// Lists the folder.
    void Enter() override;
    void Execute() override;

private:
    Target m_Object;
    Ref<IVariable> m_ImageSource;
    std::string m_Path;
    std::vector<std::string> m_TextureNames;
};

} // namespace QuilloTools::Actions
