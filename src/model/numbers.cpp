#include "model/numbers.h"

#include "geometry/tolerances.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace ravelin {
namespace {

// Up to here a double holds every thousandth of a millimetre.
const double largest_fixed =
    std::ldexp(tolerance::resolution, std::numeric_limits<double>::digits - 1);

// Fixed point would go on with digits that the double does not hold beyond largest_fixed, which
// only a damaged drawing reaches: there the shortest text that reads back as the same number.
QString coordinate_text(double value) {
    if (std::abs(value) >= largest_fixed)
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    QString digits = fixed_text(value);
    while (digits.endsWith('0'))
        digits.chop(1);
    if (digits.endsWith('.'))
        digits.chop(1);
    return digits;
}

} // namespace

typed_number read_number(const QString& text) {
    bool is_number = false;
    const double value = text.toDouble(&is_number);
    if (text.trimmed().isEmpty())
        return {0, "is empty"};
    if (!is_number || !std::isfinite(value))
        return {0, "is \"" + text.trimmed() + "\", which is no number"};
    return {value, {}};
}

double to_number(const QString& text) { return read_number(text).value; }

point to_point(const QString& text) {
    // A part that the text lacks is read from its beginning again; z ends at the first blank.
    const int commas = text.count(',');
    const QString x = text.section(',', 0, 0);
    const QString y = commas >= 1 ? text.section(',', 1, 1) : text;
    const QString z = commas >= 2 ? text.section(',', 2) : text;
    return {to_number(x), to_number(y), to_number(z.section(' ', 0, 0))};
}

QString general_text(double value) { return QString::number(value, 'g', 6); }

QString fixed_text(double value) {
    static const int decimals = static_cast<int>(std::lround(-std::log10(tolerance::resolution)));
    const QString digits = QString::number(value, 'f', decimals);
    // What rounds to 0 has no sign.
    return digits.startsWith('-') && digits.toDouble() == 0 ? digits.mid(1) : digits;
}

QString point_text(point p) {
    return "(" + coordinate_text(p.x) + ", " + coordinate_text(p.y) + ")";
}

} // namespace ravelin
