#include "src/cheats/CSVReader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

struct Field {
    std::string text;
    bool quoted = false;
};
using Row = std::vector<Field>;

// Splits the whole text at once, so a quoted field may hold commas and line breaks.
bool Tokenize(std::string_view s, std::vector<Row>& rows, std::string& error) {
    Row row;
    Field field;
    bool inQuotes = false;
    bool afterQuote = false;
    int line = 1;
    int quoteLine = 0;
    auto endField = [&] {
        row.push_back(std::move(field));
        field = Field{};
        afterQuote = false;
    };
    // A line break is one of "\r\n", "\n\r", "\n" or "\r"; returns its length.
    auto breakLength = [&](std::size_t i) -> std::size_t {
        if (s[i] != '\r' && s[i] != '\n') return 0;
        if (i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n') && s[i + 1] != s[i]) return 2;
        return 1;
    };
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < s.size() && s[i + 1] == '"') {
                    field.text += '"';
                    i += 2;
                } else {
                    inQuotes = false;
                    afterQuote = true;
                    ++i;
                }
                continue;
            }
            if (std::size_t n = breakLength(i)) {
                field.text.append(s.substr(i, n));
                i += n;
                ++line;
                continue;
            }
            field.text += c;
            ++i;
            continue;
        }
        if (c == ',') {
            endField();
            ++i;
            continue;
        }
        if (std::size_t n = breakLength(i)) {
            endField();
            rows.push_back(std::move(row));
            row.clear();
            i += n;
            ++line;
            continue;
        }
        if (afterQuote) {
            error = "text after the closing quote of a field on line " + std::to_string(line);
            return false;
        }
        if (c == '"' && field.text.empty() && !field.quoted) {
            inQuotes = true;
            field.quoted = true;
            quoteLine = line;
            ++i;
            continue;
        }
        field.text += c;
        ++i;
    }
    if (inQuotes) {
        error = "the quoted field opened on line " + std::to_string(quoteLine) + " is never closed";
        return false;
    }
    endField();
    rows.push_back(std::move(row));
    return true;
}

std::string Value(const Field& field) {
    std::string_view v = field.text;
    // A quoted field's quotes are already gone; what quotes it holds are its own text.
    if (!field.quoted) {
        const auto trim = CSVReader::TRIM_CHARS;
        const std::size_t first = v.find_first_not_of(trim);
        v = first == std::string_view::npos ? std::string_view{} : v.substr(first, v.find_last_not_of(trim) - first + 1);
    }
    std::string out(v);
    std::erase(out, '\\');
    return out;
}

}  // namespace

bool CSVReader::TryRead(std::string_view file, std::vector<Record>& records, std::string& error) {
    records.clear();
    std::vector<Row> rows;
    if (!Tokenize(file, rows, error)) return false;
    if (rows.size() <= 1) return true;
    const Row& header = rows.front();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        Record record;
        const std::size_t n = std::min(header.size(), rows[r].size());
        for (std::size_t j = 0; j < n; ++j) record[header[j].text] = Value(rows[r][j]);
        records.push_back(std::move(record));
    }
    return true;
}

std::vector<CSVReader::Record> CSVReader::Read(std::string_view file) {
    std::vector<Record> records;
    std::string error;
    if (!TryRead(file, records, error)) engine::Log::Error("Could not read CSV: " + error);
    return records;
}
