#include "core/translator.h"

#include "runtime/assets.h"
#include "save/language.h"

namespace ambrelo {

void Translator::scr_translator_init() {
    const Language& language = language_numbered(saves_.scr_get_savefile_settings("language").integer());
    const std::string file = fmt::format("{}.lang", language.name);
    if (scr_load_land_file(file) && !translator.contains("end_of_texts"))
        world_.log("ERROR: Language file is cut short: {}", file);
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
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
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
        found = translator.find(random_texts[world_.random.index(std::size(random_texts))]);
    }
    return found == translator.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

}  // namespace ambrelo
