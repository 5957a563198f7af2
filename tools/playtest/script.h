// Scripts as text; docs/playtest.md has the language.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ambrelo::playtest {

/// A script that is malformed, or that did not come true.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Line {
    std::string place;  ///< "file:number"
    std::string text;
};

using Script = std::vector<Line>;

/// Without comments and blank lines, and with every `include` replaced by its file.
Script read_script(const std::filesystem::path& file);
/// The same for a script in a string, where a semicolon ends a line too.
Script parse_lines(std::string text);

/// The words of a line, taken one by one.
class Words {
public:
    explicit Words(const std::string& text);

    bool done() const { return next_ == words_.size(); }
    std::string word();
    double number();
    int whole_number();
    bool number_is_next() const;
    /// Takes the next word if it is this one.
    bool take(std::string_view word);
    void finish() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace ambrelo::playtest
