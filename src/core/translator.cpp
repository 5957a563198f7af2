/*
 * Texts are read from lines of `key=text` into a map and looked up there. Choosing the language
 * rests on a check for wholeness, which rests on the parser. A file that can be read replaces the
 * map even when it is cut short, so what a failed load leaves behind decides what happens next.
 * Lookups return views into the map, which the next load makes invalid.
 */
#include "core/translator.h"

#include "runtime/assets.h"
#include "runtime/error.h"
#include "save/language.h"

namespace ambrelo {

namespace {

constexpr std::string_view english = "english.lang";

}  // namespace

void Translator::scr_translator_init() {
    const Language& language = language_numbered(saves_.scr_get_savefile_settings("language").integer());
    const std::string file = fmt::format("{}.lang", language.name);
    // Another language is kept though cut short, as long as there are words. If its file is
    // missing, the texts loaded earlier count as well, and English isn't tried.
    if (load_whole(file) || (file != english && !translator.empty())) return;
    // Without any words every label would be blank; and English is what the others fall back on.
    if (file != english && load_whole(english)) return;
    // Asked again because a missing file leaves the map untouched, so the map alone can't tell
    // missing from empty or cut short.
    const bool missing = !world_.assets.text_file(english);
    throw Fatal(fmt::format("{}: {}", world_.assets.text_path(english),
                            missing              ? "cannot be read"
                            : translator.empty() ? "is empty"
                                                 : "is cut short"));
}

bool Translator::load_whole(std::string_view file_name) {
    if (!scr_load_land_file(file_name)) return false;
    // The marker counts as a key, so its line needs an equals sign like the others.
    if (translator.contains(end_of_texts)) return true;
    world_.log("ERROR: Language file is {}: {}", translator.empty() ? "empty" : "cut short", file_name);
    return false;
}

bool Translator::scr_load_land_file(std::string_view file_name) {
    std::optional<std::string> file = world_.assets.text_file(file_name);
    if (!file) {
        world_.log("ERROR: Language file doesn't exist: {}", file_name);
        return false;
    }
    std::erase(*file, '\r');
    std::string_view rest = *file;
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (rest.starts_with(byte_order_mark)) rest.remove_prefix(byte_order_mark.size());

    translator.clear();
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may have no line break, so the step is capped at what is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // Splits at the first equals sign: "a=b=c" gives key "a" and text "b=c". A blank line has
        // none and is logged as invalid; a repeated key keeps its last text.
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            translator[std::string(line.substr(0, equals))] = line.substr(equals + 1);
        } else {
            world_.log("ERROR: Invalid line in lang file: {}", number);
        }
    }
    return true;
}

std::optional<std::string_view> Translator::scr_translate(std::string_view key) const {
    auto found = translator.find(key);
    if (found == translator.end()) {
        world_.log.missing("text", key);
        // A missing key gets one of the random texts, so the result is empty only when that one is
        // missing too.
        found = translator.find(random_texts[world_.random.index(std::size(random_texts))]);
    }
    return found == translator.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

}  // namespace ambrelo
