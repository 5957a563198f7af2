#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

// Each adds the object types and rooms of the file of its name.
void add_splash(Catalog& catalog);
void add_main_menu(Catalog& catalog);
void add_slot_screens(Catalog& catalog);
void add_level_selector(Catalog& catalog);
void add_settings(Catalog& catalog);
void add_difficulty(Catalog& catalog);
void add_end_screens(Catalog& catalog);
void add_call_to_action(Catalog& catalog);
void add_launcher(Catalog& catalog);

}  // namespace ambrelo
