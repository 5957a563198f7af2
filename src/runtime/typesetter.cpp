/*
 * Fills each line with as many whole words as fit, and remembers the finished lines by font, wrap
 * width and text, so that lines and measure need not ask the video for the same widths again.
 */
#include "runtime/typesetter.h"

namespace ambrelo {
namespace {
constexpr std::size_t texts_remembered = 1000;
}

std::size_t Typesetter::line_end(std::string_view text, const TextStyle& style) {
    if (style.wrap_width <= 0) return text.size();
    const auto fits = [&](std::size_t end) {
        return video_.text_width(style.font, text.substr(0, end)) <= style.wrap_width;
    };
    const auto word_end = [&](std::size_t from) { return std::min(text.find(' ', from + 1), text.size()); };

    std::size_t end = 0;
    while (end < text.size() && fits(word_end(end))) end = word_end(end);
    if (end > 0) return end;
    // Not even the first word fits. One character is taken however narrow the width, since an end
    // of 0 would keep the loop in `lines` running for ever.
    end = next_character(text, 0);
    while (end < text.size() && fits(next_character(text, end))) end = next_character(text, end);
    return end;
}

const std::vector<TextLine>& Typesetter::lines(std::string_view text, const TextStyle& style) {
    const std::tuple key{style.font.size, style.wrap_width, style.font.file, text};
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    // All are dropped at once, so a reference returned earlier holds only until a call with new
    // text.
    if (known_.size() >= texts_remembered) known_.clear();

    std::vector<TextLine> result;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, line_end(text, style));
        result.push_back({std::string(line), video_.text_width(style.font, line)});
        // The spaces at a break belong to neither line.
        text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
    }
    return known_.emplace(key, std::move(result)).first->second;
}

Vec2 Typesetter::measure(std::string_view text, const TextStyle& style) {
    Vec2 size;
    for (const TextLine& line : lines(text, style)) {
        size = {std::max<double>(size.x, line.width), size.y + line_spacing(style)};
    }
    return size * style.scale;
}

int Typesetter::line_spacing(const TextStyle& style) {
    return style.line_spacing > 0 ? style.line_spacing : line_height(style.font);
}

}  // namespace ambrelo
