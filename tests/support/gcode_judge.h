// Reads a G-code program as a machine would, and measures with GEOS what it does to the plate.
// It shares no geometry with the CAM stages.
#pragma once

#include "support/parts.h"

#include <QRegularExpression>
#include <QStringList>

namespace ravelin {

// From torch on to torch off.
struct burn {
    int contour = 0;
    int depth = 0;
    bool is_closed = false;
    std::vector<point> points; // from the pierce on; arcs as short lines
    point heading;             // of the path where it starts, after the lead-in
};

// Throws where a machine would stop: a word that is no number, an arc that ends off its circle.
std::vector<burn> read_burns(const QString& program);

// Whether the figure is a simple closed curve.
bool is_simple(const figure& sides);

// The least distance between the edges of the two figures.
double gap_between(const figure& a, const figure& b);

struct cutting_job {
    part figures; // they neither cross nor come nearer each other than the tool is wide
    std::vector<int> contours; // the number of each
    double radius = 0;
    double lead_in = 0;
    int open_contours = 0; // drawn beside the figures, and cut on their line
    QString remark;        // what the status line must add to "mode cam" when every figure is cut
};

// A place "(x, y)" as a note names it.
const QRegularExpression& named_place();

// The places that a note names, in its order.
std::vector<point> places_in(const QString& text);

// Every way in which the burns stray from lines that are cut where they are drawn: each stretch
// of a burn lies within reach of a line, and each line is burnt along its whole length.
QStringList strays_from_the_lines(const std::vector<side>& lines, const std::vector<burn>& burns,
                                  double reach);

// Every way in which the program and the status line break the promise of the CAM run: each figure
// is cut once, inner ones first, on its scrap side, a radius from its edge wherever the tool fits
// and never nearer, from a pierce in the scrap. Only a figure that has no such path may be left
// uncut, and then it is named. So is each part of a figure's scrap that lies between walls too
// close for the tool and running side by side, unlike a corner's, at a place in what the tool
// leaves of it and off its walls; the remark need not say so.
QStringList broken_promises(const cutting_job& job, const QString& program, const QString& status);

} // namespace ravelin
