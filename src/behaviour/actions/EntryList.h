#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/Framework.h"

/// The lists that content gives an action: a folder of assets, or a column of a table.
namespace QuilloTools::Actions::EntryList {

/// The full paths of a folder's assets. The folder is given in full or from the bundles folder; none if it is unknown.
std::vector<std::string> PathsInFolder(const std::string& folder);
/// Their logical names.
std::vector<std::string> NamesInFolder(const std::string& folder);

bool IsTablePath(std::string_view path);

/// One text for each row. The rows are those in `list` if that is a text asset, and otherwise the table that `path`
/// names, in the player's language.
std::vector<std::string> Column(const Handle<Object>& list, std::string_view path, const std::string& key);

} // namespace QuilloTools::Actions::EntryList
