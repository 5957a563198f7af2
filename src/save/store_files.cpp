/*
 * Turns stores into checked text and keeps them in files so that a failed write does not cost the
 * earlier store. Saving goes through a draft that is renamed over the file; loading checks header,
 * JSON, shapes and required keys, and moves a file that fails aside. One that cannot be moved is
 * remembered in `damaged_in_place_`, and saving and removing then leave it in place until a move
 * succeeds.
 */
#include "save/store_files.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "runtime/error.h"
#include "runtime/file_system.h"
#include "runtime/log.h"

namespace ambrelo {
namespace {

using Json = nlohmann::json;

// `decode_store` accepts this number alone, so raising it makes files written before count as
// damaged.
constexpr int format_version = 1;
constexpr std::size_t largest_store = 1 << 18;

std::string header_for(std::string_view body) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return fmt::format("ambrelo-store {} {:08x}\n", format_version, checksum);
}

Json to_json(const Value& value) {
    if (value.list()) return *value.list();
    if (value.is_text()) return value.text();
    // Whole numbers are written without a fraction, 3.0 as 3. Others, such as 2.5, and those
    // beyond the range of `integer`, such as 5e9, stay doubles.
    return value.number() == value.integer() ? Json(value.integer()) : Json(value.number());
}

Value from_json(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    const auto is_item = [](const Json& entry) { return entry.is_number() && is_item_number(entry.get<double>()); };
    // A list of another length, or with an entry that is no item, becomes undefined, which
    // `has_right_shape` refuses.
    if (json.is_array() && json.size() == inventory_size && std::all_of(json.begin(), json.end(), is_item)) {
        return json.get<InventoryList>();
    }
    return {};
}

bool has_right_shape(std::string_view key, const Value& value) {
    if (key == "inventory") return value.list() != nullptr;
    if (key == "current_level" || key == "previous_level") return value.is_text();
    // These go with `slot_count`: with more slots, settings that name a new one would be refused
    // as damaged.
    if (key == "current_savefile") return value == 0 || value == 1 || value == 2 || value == 3;
    return value.is_number() || value.is_text();
}

bool has_essentials(const Store& store, StoreKind kind) {
    const auto has = [&](std::string_view key) { return store.get(key).is_defined(); };
    if (kind == StoreKind::global) return has("current_level") && has("previous_level");
    // Settings have no key that must be there.
    return kind != StoreKind::level || has("inventory");
}

}  // namespace

std::string encode_store(const Store& store) {
    Json json = Json::object();
    for (const auto& [key, value] : store.entries()) json[key] = to_json(value);
    // With `replace`, text that is not valid UTF-8 is written with substitutes, where the default
    // handler would throw.
    const std::string body = json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
    return header_for(body) + body;
}

std::optional<Store> decode_store(std::string_view bytes, StoreKind kind) {
    // Without a line break `find` gives npos, and adding 1 wraps to 0: the header part is then
    // empty and fails the comparison below.
    const std::size_t body_at = bytes.find('\n') + 1;
    const std::string_view body = bytes.substr(body_at);
    // Building the header anew from the body checks version and checksum in one comparison.
    if (bytes.substr(0, body_at) != header_for(body)) return std::nullopt;
    // Exceptions are off: text that is not JSON gives a discarded value, which is no object.
    const Json json = Json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Store store;
    for (const auto& [key, entry] : json.items()) {
        const Value value = from_json(entry);
        // One wrong entry refuses the whole file.
        if (!has_right_shape(key, value)) return std::nullopt;
        store.set(key, value);
    }
    return has_essentials(store, kind) ? std::optional(store) : std::nullopt;
}

bool StoreFiles::map_save_encrypted(const Store& map, const std::string& path) {
    const std::string draft = path + ".new";
    // A damaged file still in its place has to be moved first, or the rename would destroy it.
    const bool may_replace = !damaged_in_place_.contains(path) || put_aside(path);
    // The order matters: the draft is synced before it takes the file's name, and a step that
    // fails stops those after it while the old file is still there.
    if (may_replace && files_.write(draft, encode_store(map)) && files_.sync(draft) && files_.rename(draft, path)) {
        return true;
    }
    log_("ERROR: Could not write {}", path);
    files_.remove(draft);
    // What was told stays told, so later failures are not announced again.
    failed_writes_ = failed_writes_ == Failures::none ? Failures::untold : failed_writes_;
    return false;
}

std::optional<Store> StoreFiles::map_load_encrypted(const std::string& path, StoreKind kind) {
    const FileRead file = files_.read(path, largest_store);
    if (file.outcome == FileRead::Outcome::missing) return std::nullopt;
    // Whatever made it so may pass, and the file may be sound: the player's next start has to find it as it is.
    if (file.outcome == FileRead::Outcome::unreadable) {
        throw Fatal(fmt::format("Cannot read the save {} ({}), and it is left as it is", files_.full_path(path),
                                file.reason));
    }
    if (auto store = file.outcome == FileRead::Outcome::read ? decode_store(file.bytes, kind) : std::nullopt) {
        return store;
    }
    log_("ERROR: {} is damaged and counts as missing", path);
    put_aside(path);
    return std::nullopt;
}

void StoreFiles::remove(const std::string& path) {
    // A damaged file that could not be moved is kept, without a log line.
    if (damaged_in_place_.contains(path)) return;
    if (!files_.remove(path)) log_("ERROR: Could not delete {}", path);
}

std::optional<std::int64_t> StoreFiles::modified(const std::string& path) const { return files_.modified(path); }

bool StoreFiles::first_failure_untold() {
    if (failed_writes_ != Failures::untold) return false;
    failed_writes_ = Failures::told;
    return true;
}

bool StoreFiles::put_aside(const std::string& path) {
    std::string refuge = path + ".damaged";
    std::optional<bool> taken = files_.exists(refuge);
    // With ".damaged" and ".damaged2" taken, the next try is ".damaged3". An unknown answer ends
    // the loop as well, since an empty optional does not equal true.
    for (int number = 2; taken == true; ++number) {
        refuge = fmt::format("{}.damaged{}", path, number);
        taken = files_.exists(refuge);
    }
    // Where it cannot be told which names are free, an earlier refuge might be lost.
    if (!taken || !files_.rename(path, refuge)) {
        damaged_in_place_.insert(path);
        return false;
    }
    log_("Kept {} as {}", path, refuge);
    // From here on, saving and removing treat the path as usual.
    damaged_in_place_.erase(path);
    return true;
}

}  // namespace ambrelo
