// The fixture of every test that works the window or the globals. Whatever Qt or OpenGL complains
// of fails the test.
#pragma once

#include "support/driver.h"
#include "support/matchers.h"
#include "support/objects.h"

namespace ravelin {

class window_test : public testing::Test, public driver {
protected:
    void TearDown() override { EXPECT_THAT(complaints(), testing::IsEmpty()); }
};

// Every committed row in full, one text each, for comparing a drawing with an earlier state.
std::vector<std::string> drawing();

// The ids of the committed rows that have a mark: rows_where(&cad_object::selected).
std::vector<int> rows_where(bool (row_view::*mark)() const);

} // namespace ravelin
