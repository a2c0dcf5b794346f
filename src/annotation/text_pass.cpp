#include "annotation/text_pass.h"

#include "annotation/display_dimension_text.h"
#include "annotation/display_user_text.h"

namespace ravelin {

// Nearly all rows have nothing to show here, so they must not cost as much as a call.
void display_texts() {
    for (const cad_object row : drawn_rows()) {
        if (row.dimension_code() != dimension_none)
            display_dimension_text(row.id());
        if (row.type() == type_text)
            display_user_text(row.id(), 0, 0);
    }
}

box extent_of_texts() {
    box extent{};
    for (const cad_object row : committed_rows()) {
        if (row.dimension_code() != dimension_none)
            dimension_lettering(row).include_in(extent);
        if (row.type() == type_text)
            text_lettering(row).include_in(extent);
    }
    return extent;
}

} // namespace ravelin
