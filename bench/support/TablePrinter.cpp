// Reads the benchmark programs' tab-separated rows from standard input and prints them as one
// Markdown table with aligned columns, for the terminal and the README alike.

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t columns = 5;
using Row = std::array<std::string, columns>;

// Characters as the terminal shows them: UTF-8 continuation bytes take no column.
std::size_t width(const std::string &text)
{
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

void print(const Row &row, const std::array<std::size_t, columns> &widths)
{
    std::cout << '|';
    for (std::size_t column = 0; column < columns; ++column)
        std::cout << ' ' << row[column] << std::string(widths[column] - width(row[column]), ' ') << " |";
    std::cout << '\n';
}

} // namespace

int main()
{
    std::vector<Row> rows{{"Figure", "Measured", "Goal", "Ratio to the baseline", "Goal met"}};
    for (std::string line; std::getline(std::cin, line);) {
        Row row;
        std::istringstream fields(line);
        for (std::string &field : row)
            std::getline(fields, field, '\t');
        rows.push_back(row);
    }
    std::array<std::size_t, columns> widths{};
    for (const Row &row : rows)
        for (std::size_t column = 0; column < columns; ++column)
            widths[column] = std::max({widths[column], width(row[column]), std::size_t(3)});
    print(rows.front(), widths);
    Row rule;
    for (std::size_t column = 0; column < columns; ++column)
        rule[column] = std::string(widths[column], '-');
    print(rule, widths);
    for (std::size_t row = 1; row < rows.size(); ++row)
        print(rows[row], widths);
    return 0;
}
