/*
 * Registers the diary's own objects, then one catalog entry for each hint row of both chain lists.
 */
#include "hints/hints.h"

#include "hints/diary.h"
#include "hints/unlocking.h"

namespace ambrelo {

void add_hints(Catalog& catalog) {
    catalog.add<obj_diary, obj_diary_controller, obj_eraser, obj_hint_timer_calculator, obj_hint_parent>();
    catalog.add<obj_exit_diary, obj_diary_book_page_left, obj_diary_book_page_right, obj_hint_available_timer,
                obj_unlock_hint_coin, obj_unlock_hint_yes, obj_unlock_hint_no>();
    for (const auto chains : {chains_of_this_episode(), chains_of_earlier_episodes()}) {
        for (const Chain& chain : chains) {
            for (std::size_t row = 0; row < chain.hints.size(); ++row) {
                // The entry keeps the chain's address and the row, so chain must refer to the
                // array element, not to a copy.
                catalog.add_as<obj_hint_parent_v2>(chain.hints[row].object, &chain, row);
            }
        }
    }
}

}  // namespace ambrelo
