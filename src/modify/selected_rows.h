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

// Whether a transformation is worth making of the selected objects. One of no amount (no shift, no
// turn, no distance, no factor) would leave them, or their copies on them, where they are, or
// collapse them onto a point. `farthest` bounds the magnitude of the numbers that it gives them,
// and they must stay finite.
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
