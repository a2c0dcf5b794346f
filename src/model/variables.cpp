#include "model/variables.h"

namespace ravelin {

// Nothing touches the number arrays at start-up, so their pages cost memory only as they fill.
int int_cad_array[array_rows][int_columns];
double double_cad_array[array_rows][double_columns];
QString string_cad_array[array_rows];

int int_cam_array[array_rows][int_columns];
double double_cam_array[array_rows][double_columns];

int int_undo_array[array_rows][int_columns];
double double_undo_array[array_rows][double_columns];
QString string_undo_array[array_rows];

double double_triangle_array[array_rows][4];
int int_triangle_array[array_rows];

} // namespace ravelin
