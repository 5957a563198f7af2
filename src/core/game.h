#pragma once

#include "core/flags.h"
#include "core/style.h"
#include "core/translator.h"
#include "runtime/world.h"
#include "save/saves.h"

namespace ambrelo {

enum class RoomType { normal, first_person, globe, spiral, menu, cutscene };

/// One run of Ambrelo: a world, with all that outlives its rooms. Begin it with `start(Game::first_room)`.
class Game final : public World {
public:
    static constexpr std::string_view first_room = "splash";

    Game(const Host& host, const Catalog& catalog);

    Flags flags;
    Saves saves;
    Translator translator;
    /// The text key of the line that was last shown in a bubble, a riddle box or a conversation.
    std::string last_line;

    /// The text in the player's language; empty when there is none.
    std::string scr_translate(std::string_view key) const {
        return std::string(translator.scr_translate(key).value_or(""));
    }
    RoomType get_room_type() const { return room_type_; }
    LevelMode get_level_mode() const;
    /// In a close-up, or in a room that is one as a whole.
    bool in_first_person() const { return room_type_ == RoomType::first_person || flags.g_first_person_view; }
    /// Windows, macOS, Linux, or a system that is not recognised.
    bool on_desktop() const;
    bool on_mobile() const;

    /// Gives a room creation code that knows the game: `Game::add_room(catalog, "menu", open_menu)`.
    /// With `plan`, it is built from the room file of that name.
    static void add_room(Catalog& catalog, std::string_view name, std::function<void(Game&)> creation_code,
                         std::string_view plan = {});

private:
    void prepare_room() override;
    void furnish_room() override;
    bool is_level_room() const;

    RoomType room_type_ = RoomType::normal;
};

RoomType room_type_of(std::string_view room_name);

/// Gives every flag its first value and loads the settings and the language; the first room runs it.
void scr_main_init(Game& game);
/// Deletes every save and starts over with fresh settings and a fresh slot 1.
void scr_dev_clear_all_saves(Game& game);
/// Does just that when the settings are of another version.
void scr_check_and_upgrade_savefile(Game& game);

}  // namespace ambrelo
