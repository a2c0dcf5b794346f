/*
 * Checks the table file both ways: records written and read back, and untidy files put there by
 * hand and then read.
 */
#include "support/window_test.h"
#include "tables/table_file.h"

namespace ravelin {
namespace {

using TableFile = window_test;
using records = std::vector<table_record>;

const table_format paints{
    "paints.txt", " ", {check_column("hide"), {"red", 0, 0}, {"name", "", ""}}};

TEST_F(TableFile, ValuesThatLookLikeLabelsReadBack) {
    // Here values equal or contain labels, so the reader must go by a line's place and not by its
    // text alone.
    const records saved{{"2", "name", "hide red"}, {"0", "", "größe"}};
    ASSERT_TRUE(write_table(paints, saved));
    EXPECT_EQ(file_text("paints.txt"), "hide\n2\nred\nname\nname\nhide red\n \n"
                                       "hide\n0\nred\n\nname\ngröße\n \n");
    EXPECT_EQ(read_table(paints), saved);
}

TEST_F(TableFile, TheReaderIsTolerant) {
    EXPECT_EQ(read_table(paints), records{});
    const auto none = std::nullopt;
    // Each case expects as many records as it has lines "hide". In the third, the second "hide"
    // replaces the 0 of the first record, which leaves the second record empty.
    const std::pair<const char*, records> cases[] = {
        {"\nhide\r\n2\r\nthe red one\r\n5\r\nname\r\na", {{"2", "5", "a"}}},
        {"hide\n0\nRed\n5\nname\na\nhide", {{"0", none, "a"}, {none, none, none}}},
        {"hide\n0\nred\n1\nhide\n2\nname\nb\n", {{"2", "1", "b"}, {none, none, none}}},
        {"name\nstray\nhide\n2\nname\na\nname\nsurplus\n", {{"2", none, "a"}}},
    };
    for (const auto& [content, expected] : cases) {
        put_file("paints.txt", content);
        EXPECT_EQ(read_table(paints), expected) << content;
    }
}

} // namespace
} // namespace ravelin
