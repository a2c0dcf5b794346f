// Numbers as text, whatever the locale: "." is the decimal point and nothing groups the digits.
#pragma once

#include "geometry/point.h"

#include <QString>

namespace ravelin {

// A number as typed into a table or a field. Text that is no number, "nan" and "inf" among them,
// has the value 0 and a complaint: is empty, or is "2,5", which is no number.
struct typed_number {
    double value = 0;
    QString complaint; // empty for a number
};
typed_number read_number(const QString& text);

// The value alone.
double to_number(const QString& text);

// Typed coordinates "x,y,z". "10,20" leaves z at 0, and a single number stands for all three.
point to_point(const QString& text);

// The general format with 6 significant digits: 12.5, 123.457, 1e+06.
QString general_text(double value);

// Fixed point to the last digit of the G-code, never "-0.000": 12.500, 1000010.750, 0.000.
QString fixed_text(double value);

// A place as "(x, y)", each in fixed point without its trailing zeros, however far out it lies:
// (1000010.75, 55), (-0.5, 0). Only a number too large for a double to hold its thousandths is
// written as short as it reads back: (1e+300, 0).
QString point_text(point p);

} // namespace ravelin
