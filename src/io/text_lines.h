// Files of one value a line. A full drawing has nine million lines, so they are read and written
// as bytes, without a QString for each. Numbers follow the rules of model/numbers.h.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace ravelin {

// Hands out the lines of a text, which must outlive the reader and the lines.
class line_reader {
public:
    explicit line_reader(std::string_view text) : rest_(text) {}

    bool at_end() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }

    // The next line without its LF or CR LF. Past the end all lines are empty.
    std::string_view next() {
        const std::size_t length = std::find(rest_.begin(), rest_.end(), '\n') - rest_.begin();
        std::string_view line = rest_.substr(0, length);
        rest_.remove_prefix(std::min(length + 1, rest_.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view rest_;
};

// A file's content without the byte order mark that some editors put in front.
std::string_view text_of(const QByteArray& content);

inline std::string_view trimmed(std::string_view line) {
    const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && is_blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && is_blank(line.back()))
        line.remove_suffix(1);
    return line;
}

// Nothing unless the line is one number in the range of its type, with or without blanks around it.
template <class Number>
inline std::optional<Number> parse_line(std::string_view line) {
    line = trimmed(line);
    if (line.size() > 1 && line[0] == '+' && line[1] != '-')
        line.remove_prefix(1);
    const char* const end = line.data() + line.size();
    Number value = 0;
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// A line that is no number gives 0.
inline int integer_in(std::string_view line) { return parse_line<int>(line).value_or(0); }
inline double number_in(std::string_view line) {
    const double value = parse_line<double>(line).value_or(0);
    return std::isfinite(value) ? value : 0;
}

// Each appends one line with its LF.
void append_line(std::string& text, std::string_view line);
void append_line(std::string& text, int value);
void append_line(std::string& text, double value); // 6 significant digits

} // namespace ravelin
