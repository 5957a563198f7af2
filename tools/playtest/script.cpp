/*
 * Reads scripts into lines and lines into words. append cuts off comments and blanks, and puts the
 * lines of an included file where the include stood, each with its own file and number. Words then
 * hands out a line from left to right, and throws when a word is lacking, surplus or of the wrong
 * kind.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace ambrelo::playtest {
namespace {

using Path = std::filesystem::path;

constexpr int deepest_include = 16;

template <class Number>
std::optional<Number> parse_number(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be used up: "12x" is no number, and "1.5" is no whole one.
    return error == std::errc{} && end == word.end() ? std::optional(number) : std::nullopt;
}

void append(std::istream&& source, const Path& file, int depth, Script& script) {
    if (!source) throw Failure("cannot read " + file.string());
    // A file that includes itself is opened again and again until the depth passes 16.
    if (depth > deepest_include) throw Failure(file.string() + " includes itself");
    std::string text;
    for (int number = 1; std::getline(source, text); ++number) {
        text = text.substr(0, text.find('#'));
        // On a blank line the search finds nothing, and npos + 1 wraps to 0, so everything is
        // erased.
        text.erase(text.find_last_not_of(" \t\r") + 1).erase(0, text.find_first_not_of(" \t"));
        if (Words words(text); words.take("include")) {
            // The path counts from the folder of the including file; for lines given as text, that
            // is the current folder.
            const Path included = (file.parent_path() / words.word()).lexically_normal();
            words.finish();
            append(std::ifstream(included), included, depth + 1, script);
        } else if (!text.empty()) {
            // Blank, comment and include lines are counted too, so the number fits the file.
            script.push_back({fmt::format("{}:{}", file.string(), number), text});
        }
    }
}

}  // namespace

Script read_script(const Path& file) {
    Script script;
    append(std::ifstream(file), file, 0, script);
    return script;
}

Script parse_lines(std::string text) {
    std::ranges::replace(text, ';', '\n');
    Script script;
    append(std::istringstream(text), "line", 0, script);
    return script;
}

Words::Words(const std::string& text) {
    std::istringstream stream(text);
    words_.assign(std::istream_iterator<std::string>(stream), {});
}

std::string Words::word() {
    if (done()) throw Failure("the line ends too soon");
    return words_[next_++];
}

double Words::number() {
    const std::string text = word();
    if (const auto number = parse_number<double>(text)) return *number;
    throw Failure(fmt::format("\"{}\" is not a number", text));
}

int Words::whole_number() {
    const std::string text = word();
    if (const auto number = parse_number<int>(text)) return *number;
    throw Failure(fmt::format("\"{}\" is not a whole number", text));
}

bool Words::number_is_next() const { return !done() && parse_number<double>(words_[next_]); }

bool Words::take(std::string_view word) {
    // Without a match nothing is used up, so a caller can try one word after another.
    if (done() || words_[next_] != word) return false;
    ++next_;
    return true;
}

void Words::finish() const {
    if (!done()) throw Failure(fmt::format("\"{}\" is one word too many", words_[next_]));
}

}  // namespace ambrelo::playtest
