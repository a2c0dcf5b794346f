/*
 * Failures are kept in a list apart from the prompt, so a new prompt replaces only the prompt; the
 * two are joined when the line is asked for.
 */
#include "model/status_line.h"

#include "model/variables.h"

#include <QStringList>

namespace ravelin {
namespace {

QStringList failures;

} // namespace

void prompt(const QString& mode, const QString& html) {
    messagebox_text = "<b><i>mode " + mode + " </i></b> " + html;
}

QString hotkey(const QString& letters) {
    return "<font color=#0000ff><u>" + letters + "</u></font>";
}

void report_failure(const QString& text) {
    if (!failures.contains(text))
        failures.append(text);
}

void clear_failures() { failures.clear(); }

bool has_failures() { return !failures.isEmpty(); }

QString status_line_html() {
    if (failures.isEmpty())
        return messagebox_text;
    // Failures are plain text and must be escaped here, while the prompt is already HTML.
    const QString told = "<font color=#c00000>" + failures.join("; ").toHtmlEscaped() + "</font>";
    return messagebox_text.isEmpty() ? told : told + "<br>" + messagebox_text;
}

} // namespace ravelin
