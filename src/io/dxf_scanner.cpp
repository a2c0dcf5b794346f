#include "io/dxf_scanner.h"

#include <utility>

namespace ravelin {
namespace {

// A code is one to four digits. Half of all lines are codes, so this bypasses the general parser.
int code_in(std::string_view line) {
    if (line.empty() || line.size() > 4)
        return dxf::no_code;
    int code = 0;
    for (const char digit : line) {
        if (digit < '0' || digit > '9')
            return dxf::no_code;
        code = code * 10 + (digit - '0');
    }
    return code;
}

} // namespace

dxf_group read_group(line_reader& lines) {
    std::string_view line = trimmed(lines.next());
    const bool after_empty_line = line.empty();
    while (line.empty() && !lines.at_end())
        line = trimmed(lines.next());

    const int code = code_in(line);
    if (code != dxf::no_code)
        return lines.at_end() ? dxf_group{} : dxf_group{code, lines.next()};
    return after_empty_line ? dxf_group{dxf::entity_name, line} : dxf_group{};
}

dxf_scanner::dxf_scanner(std::string_view text)
    : lines_(text), last_line_is_whole_(!text.empty() && text.back() == '\n') {}

const dxf_entity* dxf_scanner::next() {
    while (next_name_) {
        const bool whole = read_entity();
        if (entity_.name() == "SECTION") {
            section_ = trimmed(entity_.text(dxf::section_name));
            if (section_ == "HEADER")
                header_ = entity_.body_;
        } else if (entity_.name() == "ENDSEC")
            section_ = {};
        else if (entity_.name() == "EOF")
            next_name_.reset();
        else if (!section_.empty() && section_ != "ENTITIES")
            continue;
        else if (whole)
            return &entity_;
        else
            met_damage_ = true;
    }
    return nullptr;
}

std::string_view dxf_scanner::header_value(std::string_view variable) const {
    line_reader lines(header_);
    while (!lines.at_end())
        if (const auto [code, value] = read_group(lines);
            code == dxf::variable_name && trimmed(value) == variable)
            return read_group(lines).value;
    return {};
}

// Reads up to and including the name of the next entity. False for a damaged one.
bool dxf_scanner::read_entity() {
    const std::string_view from = lines_.rest();
    entity_.name_ = *std::exchange(next_name_, std::nullopt);
    entity_.present_.reset();

    bool whole = true;
    while (!next_name_ && !lines_.at_end()) {
        const auto [code, value] = read_group(lines_);
        if (code == dxf::no_code) {
            whole = false;
        } else if (code == dxf::entity_name) {
            next_name_ = trimmed(value);
        } else if (code <= dxf::highest_code && !entity_.has(code)) {
            entity_.present_[code] = true;
            entity_.values_[code] = value;
        }
    }
    entity_.body_ = from.substr(0, from.size() - lines_.rest().size());

    // Only a file without sections may simply stop, and then not in the middle of a number.
    return whole && (next_name_ || (section_.empty() && last_line_is_whole_));
}

} // namespace ravelin
