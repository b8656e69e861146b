#pragma once

#include "runtime/events/EntityManager.h"
#include "runtime/events/EventManager.h"

/// The words in which content talks to the game. Scenes never call its code: they name a value to read, such as
/// "Battle/Combo", or something to do, such as "Game/Pause". docs/content/vocabulary.md lists them all.
///
/// A binding with too few arguments, or with one of the wrong kind, throws.
namespace GameLogic::CustomDefines {

/// The named getters. They keep no state, so outside a battle they tell whatever the last one left behind.
EntityManager::Entities entities();

/// The named actions.
EventManager::Actions events();

} // namespace GameLogic::CustomDefines
