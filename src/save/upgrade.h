// Carries the files of an older version over onto the present defaults. Keys that only the old files know are dropped.
#pragma once

#include "save/saves.h"

namespace ambrelo {

void scr_settings_savefile_version_upgrade_tool(Saves& saves);
/// All three slots.
void scr_savefile_version_upgrade_tool(Saves& saves);
/// The chosen slot.
void process_savefile_version_upgrade(Saves& saves);

/// These set each key of `fresh` that `old` holds, in the global store and in the current level's store.
const Store& scr_savefile_global_version_copy_values(Saves& saves, const Store& fresh, const Store& old);
const Store& scr_savefile_version_copy_values(Saves& saves, const Store& fresh, const Store& old);
/// The old items, and the fresh ones where the old list has a gap.
InventoryList scr_savefile_inventory_copy_values(InventoryList fresh, const InventoryList& old);

}  // namespace ambrelo
