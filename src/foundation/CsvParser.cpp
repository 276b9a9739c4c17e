#include "foundation/CsvParser.h"

#include <cstddef>

#include "engine/Utf8.h"

namespace solvane {

namespace {

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = s.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(s, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

}  // namespace

std::vector<std::string> CsvParser::SplitLines(std::string_view text) {
    // Alternatives in this order at every position: CR LF, LF CR, LF, CR.
    std::vector<std::string> lines;
    std::size_t begin = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        std::size_t len = 1;
        if (i + 1 < text.size()) {
            const char d = text[i + 1];
            if ((c == '\r' && d == '\n') || (c == '\n' && d == '\r')) len = 2;
        }
        lines.emplace_back(text.substr(begin, i - begin));
        i += len;
        begin = i;
    }
    lines.emplace_back(text.substr(begin));
    return lines;
}

std::vector<std::string> CsvParser::SplitCells(std::string_view line) {
    // A comma splits when an even number of double quotes follows it up to the end of the line,
    // that is when it stands outside quotes. Counting from the end keeps this linear.
    std::vector<std::size_t> cuts;
    std::size_t quotesAfter = 0;
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') {
            ++quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cuts.push_back(i);
        }
    }
    std::vector<std::string> cells;
    cells.reserve(cuts.size() + 1);
    std::size_t begin = 0;
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        cells.emplace_back(line.substr(begin, *it - begin));
        begin = *it + 1;
    }
    cells.emplace_back(line.substr(begin));
    return cells;
}

std::string CsvParser::UnquoteString(std::string_view str) {
    if (str.size() >= 2 && str.front() == '"' && str.back() == '"')
        return std::string(str.substr(1, str.size() - 2));
    return std::string(str);
}

std::vector<std::vector<std::string>> CsvParser::ReadAsList(std::string_view text) {
    std::vector<std::string> lines = SplitLines(text);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) {
        std::vector<std::string> row;
        for (const std::string& raw : SplitCells(line)) {
            std::string cell = UnquoteString(engine::TrimWhiteSpace(raw));
            cell = ReplaceAll(std::move(cell), "\"\"", "\"");
            cell = ReplaceAll(std::move(cell), "\\n", "\n");
            cell = ReplaceAll(std::move(cell), "\\", "");
            row.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace solvane
