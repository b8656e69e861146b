#pragma once

#include <optional>
#include <span>

#include "foundation/data/IData.h"
#include "foundation/data/SavedShapes.h"

namespace QuilloTools {

class SingletonDataObject;

/// How the store reads what a player's device kept. A saved value that the game can't use, because a player edited
/// it or damage spared the file's form, costs only that value, with one warning: a field takes its default, a record
/// that is of no use leaves its list, and an element that can't be read leaves its list too.
namespace SavedValues {

/// The saved fields of a data object. A part that can't be read, such as a number that doesn't fit 32 bits, is dropped
/// from its list, or stands as a `Values::Unreadable` that the checks below give way to a default. A field of a name
/// that the data object lacks and the game doesn't add to it is left out unread. None for an entry that saved none;
/// throws ContentError when the bytes are not an entry at all.
std::optional<Fields> Read(std::span<const uint8_t> bytes, const SingletonDataObject& data, const SavedShapes& shapes);

/// The saved literal in the form of the default. A number field takes a number, or its text, that fits its kind; a
/// typed one converts it as its readers would, an untyped one keeps it. A list field takes a list, and a typed field
/// only what its holder accepts. Throws for anything else, and for a default that is not a literal: only literals are
/// saved, so a value there was written by hand, and taken it would stand in for the working out from then on.
Ref<IVariable> Fit(const Ref<IVariable>& fallback, const Ref<IVariable>& saved);

/// Holds the saved lists of a data object, and the keys that the game adds to it, to what the game reads there.
/// `datas` has every template by then.
void Check(SingletonDataObject& data, const SavedShapes& shapes, const OrderedMap<Ref<IData>>& datas);

/// Gives each saved list of a data object back what a new player starts with there, so that no choice that a new
/// player has is closed to this one: each element of the field's default that none saved has the identity of, at its
/// place among the defaults. A record is known by the fields that its `SavedShapes` record can't do without (an item's
/// type and index, a song's index), and so is any record where none are named; any other element by its value.
/// Runs once the saves are read and checked; true when it gave something back, which the saved entry lacks.
bool KeepWhatANewPlayerHas(SingletonDataObject& data, const SavedShapes& shapes);

} // namespace SavedValues
} // namespace QuilloTools
