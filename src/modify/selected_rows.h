// Applying one of the transforming row copies to every selected object.
#pragma once

#include <QString>

#include <functional>

namespace ravelin {

using row_transform = std::function<void(int source, int target)>;

void transform_selected(const row_transform& transform);

// The largest magnitude that any number of a selected object has: points, radii and the rest.
// Whatever that many millimetres from the base point stays finite, so do the objects.
double largest_selected_number();

// Whether a transformation of the selected objects is worth making. One of no amount (no shift,
// turn, distance or factor) would leave copies on their originals, or collapse the objects onto a
// point. `farthest` bounds the magnitudes of the numbers that it gives them, which must stay
// finite.
bool is_usable_transform(double amount, double farthest);

// The copies follow the committed rows in the order of their sources: all of them, or none when
// they do not fit.
void append_transformed_copies(const row_transform& transform);

// Asks whether the originals are to go. Y transforms them in place and N appends copies; either
// finishes the tool, and neither changes anything unless the transformation is usable then.
void ask_to_replace_originals(
    const QString& mode, const row_transform& transform,
    const std::function<bool()>& is_usable = [] { return true; });

} // namespace ravelin
