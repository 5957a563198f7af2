#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/video.h"

namespace ambrelo {

enum class Align { start, centre, end };

struct TextStyle {
    Font font;
    Color color = white;
    double alpha = 1;
    Align horizontal = Align::start;
    Align vertical = Align::start;
    int line_spacing = 0;  ///< 0 for the font's own
    int wrap_width = 0;    ///< 0 for one line
    double scale = 1;
};

struct TextLine {
    std::string text;
    int width = 0;
};

/// Breaks UTF-8 text into lines and measures it.
class Typesetter {
public:
    explicit Typesetter(Video& video) : video_(video) {}

    /// Lines break at spaces; a word that is too long for a line of its own is cut between characters.
    const std::vector<TextLine>& lines(std::string_view text, const TextStyle& style);
    Vec2 measure(std::string_view text, const TextStyle& style);
    int line_spacing(const TextStyle& style);
    int line_height(const Font& font) { return video_.line_height(font); }

private:
    std::size_t line_end(std::string_view text, const TextStyle& style);

    Video& video_;
    std::map<std::tuple<int, int, std::string_view, std::string>, std::vector<TextLine>, std::less<>> known_;
};

/// Where the UTF-8 character after the one at `at` begins.
constexpr std::size_t next_character(std::string_view text, std::size_t at) {
    do ++at;
    while (at < text.size() && (text[at] & 0xC0) == 0x80);
    return at;
}

}  // namespace ambrelo
