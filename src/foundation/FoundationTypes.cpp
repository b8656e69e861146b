/*
 * Registers the foundation's types by name, each followed by the bases it is to be known under. It
 * runs as one list, from values through variables to data and then plain components.
 */
#include "foundation/FoundationTypes.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/Nice.h"
#include "foundation/ShowFps.h"
#include "foundation/data/Data.h"
#include "foundation/data/DataObject.h"
#include "foundation/values/JsonElement.h"
#include "foundation/values/Values.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/Formula.h"
#include "foundation/variables/Script.h"
#include "foundation/variables/VariableBehaviour.h"
#include "foundation/variables/VariableShorthand.h"

namespace QuilloTools {

// Saved data names the holders, the lists, `Constance` and `Datas::Data` as they are registered here, so renaming one
// makes players' saves unreadable.
void RegisterFoundationTypes() {
    // IValue, IVariable, IData and DataObject each stand before the types here that list them as a
    // base; keep a new type below its bases.
    Register<IValue>("IValue");
    RegisterValueHolders();
    Register<JsonElement, ListBase>("JsonElement");
    Register<HolderList, ListBase>("HolderList");
    Register<RecordList, ListBase>("RecordList");

    // The shorthand belongs to the interface, not to one kind of variable.
    Register<IVariable, IValue>("IVariable").Shorthand(ReadVariableShorthand);
    Register<Constance, Object, IVariable>("Constance");
    Register<Formula, Object, IVariable>("Formula");
    Register<Variables::Enum, Object, IVariable>("Variables::Enum");
    Register<Variables::Script, Object, IVariable>("Variables::Script");
    Register<Variables::Text, Object, IVariable>("Variables::Text");
    Register<Variables::Variable, Object, IVariable>("Variables::Variable");
    Register<VariableLink, Object, IVariable>("VariableLink");
    Register<VariableBehaviour, Component>("VariableBehaviour");

    Register<IData>("IData");
    // Listed as a value as well as data, unlike DataObject, which is an asset.
    Register<Datas::Data, Object, IData, IValue>("Datas::Data");
    Register<DataObject, Asset, IData>("DataObject");
    Register<SingletonDataObject, DataObject>("SingletonDataObject");

    Register<Nice, Component>("Nice");
    Register<ShowFps, Component>("ShowFps");
}

} // namespace QuilloTools
