// Takes the text of a DXF file apart. It is a run of groups, each a line with a code and a line
// with its value. The code 0 names an entity, which lasts until the next one begins.
#pragma once

#include "geometry/point.h"
#include "io/text_lines.h"

#include <array>
#include <bitset>

namespace ravelin {

// The group codes that the program knows.
namespace dxf {

struct point_codes {
    int x;
    int y;
    int z;
};

inline constexpr int no_code = -1; // a line that should hold a code and does not
inline constexpr int entity_name = 0;
inline constexpr int section_name = 2;
inline constexpr int variable_name = 9;                // in the HEADER section, such as "$INSUNITS"
inline constexpr point_codes first_point{10, 20, 30};  // a line's start, a circle's centre
inline constexpr point_codes second_point{11, 21, 31}; // a line's end, a spline's fit points
inline constexpr int radius = 40;
inline constexpr int start_angle = 50;
inline constexpr int end_angle = 51;
inline constexpr int color = 62;
inline constexpr int space = 67;                       // 1 for paper space
inline constexpr point_codes extrusion{210, 220, 230}; // the normal of a circle's plane

inline constexpr int highest_code = extrusion.z;

} // namespace dxf

struct dxf_group {
    int code = dxf::no_code;
    std::string_view value;
};

// Also reads the program's own export, where an entity's name stands between two empty lines.
dxf_group read_group(line_reader& lines);

class dxf_entity {
public:
    std::string_view name() const { return name_; }

    // The first value of that code. One that the entity lacks is empty, or 0.
    std::string_view text(int code) const { return has(code) ? values_[code] : ""; }
    int integer(int code) const { return integer_in(text(code)); }
    double number(int code) const { return has(code) ? number_in(values_[code]) : 0; }
    point position(dxf::point_codes codes) const {
        return {number(codes.x), number(codes.y), number(codes.z)};
    }

    // Paper space holds what is printed around the drawing, such as a frame and a title block.
    bool is_in_paper_space() const { return integer(dxf::space) == 1; }

    bool has(int code) const { return present_[code]; }
    bool has(dxf::point_codes codes) const { return has(codes.x) && has(codes.y); }

    // All its groups, for codes that repeat.
    line_reader lines() const { return line_reader(body_); }

private:
    friend class dxf_scanner;

    std::string_view name_;
    std::string_view body_;
    std::bitset<dxf::highest_code + 1> present_;
    std::array<std::string_view, dxf::highest_code + 1> values_;
};

// Hands out the entities of the drawing: those of the ENTITIES section, and those outside any
// section. What the BLOCKS section holds are patterns, which do not lie where their numbers say.
class dxf_scanner {
public:
    // The text must outlive the scanner.
    explicit dxf_scanner(std::string_view text);

    // Valid until the next call; null at the end. Damaged entities are passed over.
    const dxf_entity* next();

    // At the end: whether the file stops inside a section, or an entity was damaged.
    bool met_damage() const { return met_damage_ || !section_.empty(); }

    // Once the HEADER section is passed: the value of the first group of that variable, or empty.
    std::string_view header_value(std::string_view variable) const;

private:
    bool read_entity();

    line_reader lines_;
    bool last_line_is_whole_;
    std::optional<std::string_view> next_name_ = ""; // of what comes before the first entity
    std::string_view section_;
    std::string_view header_;
    bool met_damage_ = false;
    dxf_entity entity_;
};

} // namespace ravelin
