// What the program tells its user: the prompt of the running tool and, above it, what has failed.
#pragma once

#include <QString>

namespace ravelin {

// Sets the prompt: the name of the mode in bold italics, then the HTML.
void prompt(const QString& mode, const QString& html);

// Marks letters of a prompt as the keys to press.
QString hotkey(const QString& letters);

// Tells a failure in plain text. No prompt replaces it: it stays until clear_failures(), which a
// tool start, Escape, and every command that reads or writes a file for the user begin with.
void report_failure(const QString& text);
void clear_failures();
bool has_failures();

// The failures and the prompt.
QString status_line_html();

} // namespace ravelin
