#pragma once

#include "hints/book.h"
#include "hints/chains.h"

namespace ambrelo {

/// A hint on its page: Aveth's sketch, or the mask that hides it. Which of the two is decided once, when it is made.
struct obj_hint_parent : PageContent {
    void create() override;
    void step() override;

protected:
    void put_on_mask();

    bool unlock_hint = true;  ///< unlocked, or being revealed
    bool unlock_done = true;  ///< its picture shows in full

private:
    const Sprite* orginal_sprite = nullptr;
};

/// The hint of one row of a chain.
struct obj_hint_parent_v2 : obj_hint_parent {
    static constexpr int this_hint_cost = 1;

    obj_hint_parent_v2(const Chain* chain, std::size_t row) : chain_(*chain), row_(row) {}

    void create() override;

    /// A coin, or the countdown until there is one.
    void offer_widget();
    void purchase();
    /// A second part waits for its first to be bought, and is offered as soon as it is.
    void offer_widget_if_now_buyable();

private:
    void scr_hint_init(GlobalKey bought) { savefile_var = bought; }
    void scr_hint_done_vars(Keys keys);
    void scr_hint_activate_var(Keys keys);
    /// Puts on the mask unless it is bought or done, and offers the widget if the steps before it are done.
    void scr_hint_run();
    /// Each is read from the level or else from the slot. One that neither knows holds nothing back.
    bool none_reads_zero(const Keys& keys, std::string_view kind) const;

    const Chain& chain_;
    std::size_t row_;
    std::optional<GlobalKey> savefile_var;
    Keys list_of_hints_done_vars, list_of_hints_activate_vars;
    bool widget_offered = false;
};

}  // namespace ambrelo
