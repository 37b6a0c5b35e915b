// Where the settings live. The machine-wide key comes first, as existing installs keep
// it; a user without the right to write it keeps the same key in the user's own hive.
#pragma once

#include "app/registry_store.h"

// The root to use; *tellPlayer is set the first time the user's hive is chosen, which is
// noted there so that the player is told only once.
RegistryRoot chooseSettingsRoot(bool* tellPlayer);
