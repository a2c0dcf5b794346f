// The drawing passes. Each draws all its rows anew in every frame.
#pragma once

namespace ravelin {

// The shapes of the committed and the preview rows, without their texts.
void display_cad();

void display_cam();

// The triangles of the solid fill.
void display_solid();

} // namespace ravelin
