#include "src/cheats/CSVReader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

struct Field {
    std::string text;
    bool quoted = false;  // a well-formed quoted field: text is its content
};
using Row = std::vector<Field>;

// A line break is one of "\r\n", "\n\r", "\n" or "\r"; its length at i, or 0.
std::size_t BreakLength(std::string_view s, std::size_t i) {
    if (i >= s.size() || (s[i] != '\r' && s[i] != '\n')) return 0;
    if (i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n') && s[i + 1] != s[i]) return 2;
    return 1;
}

bool EndsField(std::string_view s, std::size_t i) { return i >= s.size() || s[i] == ',' || BreakLength(s, i) > 0; }

// A quoted field opening at `open`: its content (doubled quotes as one, commas and line breaks
// kept) and the index after its closing quote, when the closing quote ends the field.
bool QuotedField(std::string_view s, std::size_t open, std::string& content, std::size_t& end) {
    content.clear();
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] != '"') {
            content += s[i];
        } else if (i + 1 < s.size() && s[i + 1] == '"') {
            content += '"';
            ++i;
        } else {
            end = i + 1;
            return EndsField(s, end);
        }
    }
    return false;  // never closed
}

// Splits the whole text at once, so a quoted field may hold commas and line breaks. A field that
// is not a well-formed quoted field is the raw text up to the next comma or line break, so a stray
// quote costs only its own field.
std::vector<Row> Tokenize(std::string_view s) {
    std::vector<Row> rows;
    Row row;
    int line = 1;
    std::size_t i = 0;
    while (true) {
        Field field;
        std::size_t end = 0;
        if (i < s.size() && s[i] == '"' && QuotedField(s, i, field.text, end)) {
            field.quoted = true;
            // Line breaks inside the quotes still count for the line numbers of later warnings.
            for (std::size_t k = i; k < end;) {
                const std::size_t n = BreakLength(s, k);
                line += n > 0 ? 1 : 0;
                k += n > 0 ? n : 1;
            }
            i = end;
        } else {
            const bool strayQuote = i < s.size() && s[i] == '"';
            std::size_t j = i;
            while (!EndsField(s, j)) ++j;
            field.text = std::string(s.substr(i, j - i));
            if (strayQuote)
                engine::Log::Warning("CSV line " + std::to_string(line) + ", field " + std::to_string(row.size() + 1) +
                                     " is not a well-formed quoted field; it is read as it stands");
            i = j;
        }
        row.push_back(std::move(field));
        if (i >= s.size()) break;
        if (s[i] == ',') {
            ++i;
            continue;
        }
        i += BreakLength(s, i);
        ++line;
        rows.push_back(std::move(row));
        row.clear();
    }
    rows.push_back(std::move(row));
    return rows;
}

// The raw text of a field that is not a well-formed quoted one loses TRIM_CHARS at both ends.
std::string Trimmed(const Field& field) {
    if (field.quoted) return field.text;
    std::string_view v = field.text;
    const auto trim = CSVReader::TRIM_CHARS;
    const std::size_t first = v.find_first_not_of(trim);
    if (first == std::string_view::npos) return {};
    return std::string(v.substr(first, v.find_last_not_of(trim) - first + 1));
}

std::string Value(const Field& field) {
    std::string out = Trimmed(field);
    std::erase(out, '\\');
    return out;
}

}  // namespace

std::vector<CSVReader::Record> CSVReader::Read(std::string_view file) {
    std::vector<Record> records;
    const std::vector<Row> rows = Tokenize(file);
    if (rows.size() <= 1) return records;
    std::vector<std::string> header;
    for (const Field& f : rows.front()) header.push_back(Trimmed(f));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        Record record;
        const std::size_t n = std::min(header.size(), rows[r].size());
        for (std::size_t j = 0; j < n; ++j) record[header[j]] = Value(rows[r][j]);
        records.push_back(std::move(record));
    }
    return records;
}
