/*
 * Appends ints and doubles to the caller's string through one template, and views a file's bytes
 * as text without copying.
 */
#include "io/text_lines.h"

namespace ravelin {
namespace {

template <class Number, class... Format>
void append_number(std::string& text, Number value, Format... format) {
    if (value == 0) { // most columns are; and -0 loses its sign
        text += '0';
    } else {
        // Room enough: the longest results have 13 characters, such as -1.23457e-308, and an int
        // needs at most 11.
        char digits[32];
        text.append(digits, std::to_chars(digits, std::end(digits), value, format...).ptr - digits);
    }
    text += '\n';
}

} // namespace

std::string_view text_of(const QByteArray& content) {
    // The view points into `content`, which must outlive it unchanged.
    const std::string_view text(content.constData(), content.size());
    return content.startsWith("\xef\xbb\xbf") ? text.substr(3) : text;
}

void append_line(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

void append_line(std::string& text, int value) { append_number(text, value); }

void append_line(std::string& text, double value) {
    append_number(text, value, std::chars_format::general, 6);
}

} // namespace ravelin
