#pragma once
#include "platform/store/key_value_store.hpp"

/// Stores what completing `level` opens: the next level's lock flag cleared, and "LevelsUnlocked" raised to
/// `level` when it was lower. The last level (8) opens nothing. Never locks a level again.
void unlockAfterLevel(rw::KeyValueStore& store, int level);
