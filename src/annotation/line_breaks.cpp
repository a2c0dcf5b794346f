/*
 * Swaps line breaks for the token and back.
 */
#include "annotation/line_breaks.h"

namespace ravelin {
namespace {

constexpr const char* break_token = "new_line";

} // namespace

QString with_break_tokens(QString typed) {
    // CR LF has to come first: once "\n" or "\r" were replaced alone, the pair would leave two
    // tokens.
    for (const char* line_break : {"\r\n", "\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"})
        typed.replace(line_break, break_token);
    return typed;
}

QString with_line_breaks(QString stored) { return stored.replace(break_token, "\n"); }

} // namespace ravelin
