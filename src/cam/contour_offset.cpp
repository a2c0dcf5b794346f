#include "cam/contour_offset.h"

#include "cam/contour_recognize.h"
#include "cam/contour_reverse.h"
#include "cam/dialog_axis.h"
#include "cam/dialog_postprocessor.h"
#include "cam/dialog_tools.h"
#include "cam/g_code.h"
#include "cam/nearest.h"
#include "cam/offset_intersection.h"
#include "cam/polytree.h"
#include "geometry/tolerances.h"
#include "model/files.h"
#include "model/numbers.h"
#include "model/row_operations.h"
#include "model/status_line.h"

#include <ctime>
#include <iostream>

namespace ravelin {
namespace {

// A value that the G-code needs is told where it is empty or no number, such as "2,5": the G-code
// has 0 in its place.
void note_unless_number(cam_notes& notes, const QString& what, const QString& text) {
    if (const QString complaint = read_number(text).complaint; !complaint.isEmpty())
        notes.add(what + " " + complaint);
}

// A value that only makes sense above 0 is told, and then used as it is; so is one that is no
// number.
void note_unless_positive(cam_notes& notes, const QString& what, const QString& text) {
    const typed_number number = read_number(text);
    if (!number.complaint.isEmpty())
        notes.add(what + " " + number.complaint);
    else if (!(number.value > 0))
        notes.add(what + " is " + general_text(number.value));
}

// In the order of the tool table, then the panel. The delays reach no G-code.
void read_selected_records(cam_notes& notes) {
    if (!Dialog_tools::load_selected_data()) {
        notes.add("no tool is selected in the tool table");
    } else {
        note_unless_positive(notes, "the diameter of the tool", extern_diameter);
        note_unless_number(notes, "the power of the tool", extern_power_rpm);
        note_unless_positive(notes, "the cutting speed of the tool", extern_cutspeed);
        note_unless_number(notes, "the start height of the tool", extern_start_height);
        note_unless_number(notes, "the cut height of the tool", extern_cut_height);
        note_unless_positive(notes, "the plunge speed of the tool", extern_plunge_speed);
    }
    note_unless_positive(notes, "the travel height", travelheight);
    note_unless_number(notes, "the lead-in", leadin);
    Dialog_postprocessor::load_selected_data();
    Dialog_axis::load_selected_data();
    Dialog_axis::load_selected_data2();
}

// A lead-in below 0 puts the pierce on the other side of the path, the part's: it is cut so, and
// told wherever a path has one. One of 0 pierces on the path.
void note_lead_in_below_zero(cam_notes& notes, double lead_in) {
    if (lead_in >= 0)
        return;
    for (const cam_object row : cam_rows()) {
        if (row.lead_in_flag()) {
            notes.add("the lead-in is " + general_text(lead_in) +
                      ", so the torch pierces on the part's side of the path");
            return;
        }
    }
}

void build_cam_rows(cam_notes& notes) {
    renew_effort();
    contour_recognize(notes);
    polytree(notes);
    contour_reverse(contours_to_reverse());
    read_selected_records(notes);

    const double radius = to_number(extern_diameter) / 2;
    const double lead_in = to_number(leadin);
    if (std::max(std::abs(radius), std::abs(lead_in)) > tolerance::machine_reach)
        throw cam_refusal("the tool or the lead-in is larger than any machine");
    offset_intersection(auto_offset(radius, notes), radius, lead_in, notes);
    note_lead_in_below_zero(notes, lead_in);
}

} // namespace

void cam_run() {
    purge_array();
    const std::clock_t started = std::clock();
    gcode_filename = gcode_preview_file;
    cam_notes notes;
    try {
        build_cam_rows(notes);
        gcode_preview_is_stale = !g_code();
    } catch (const cam_refusal& refusal) {
        empty_cam_array();
        gcode_preview_is_stale = !write_file(in_working_directory(gcode_filename), {});
        notes = {};
        notes.add(QString("nothing is cut: ") + refusal.what());
    }
    std::cout << "duration : " << static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC
              << std::endl;
    prompt("cam", notes.html());
    bool_load_treewidget = true;
}

void contour_offset() {
    enum { run_is_due, has_run };
    if (click == run_is_due) {
        cam_run();
        click = has_run;
    }
    nearest();
}

} // namespace ravelin
