/*
 * Turns values into text under format specifiers. FormatList walks a composite string and hands
 * each item's pattern to FormatArg::ToString. That returns plain text, applies a letter specifier
 * such as "N2", or passes a digit pattern to Custom. Both numeric routes end in Fixed, which
 * rounds, pads, groups and signs the digits. Malformed items and specifiers throw
 * std::invalid_argument.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Culture.h"

namespace engine {

namespace {

// Without a precision, std::to_chars gives the fewest digits that read back as the same F, so a
// float 0.1f must stay a float here: widened to double it would print many more digits.
template <class F>
std::string Shortest(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // std::to_chars writes no terminating null, so the end pointer sets the length.
    std::string s(buf, r.ptr);
    if (s == "-0") s = "0";
    return s;
}

// Fixed text with `decimals` places, optional grouping, at least `minInt` integer digits.
std::string Fixed(double v, int decimals, bool group, int minInt) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[512];
    // The sign is left off here and put back below, once the rounded digits are known.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(v));
    std::string s(buf);
    std::string intPart = s.substr(0, s.find('.'));
    std::string frac = s.find('.') == std::string::npos ? "" : s.substr(s.find('.') + 1);
    // With no required integer digit, 0.5 under "#.0" becomes ".5".
    if (intPart == "0" && minInt == 0) intPart = "";
    while (static_cast<int>(intPart.size()) < minInt) intPart = "0" + intPart;
    // Grouping comes after zero padding, so the padded zeros are grouped too.
    if (group) intPart = Culture::GroupDigits(intPart);
    std::string out = intPart;
    if (!frac.empty()) out += Culture::DecimalSeparator + frac;
    // A negative value that rounds to nothing gets no minus: -0.001 with two places is "0.00".
    bool zero = true;
    for (char c : out)
        if (c >= '1' && c <= '9') zero = false;
    if (v < 0 && !zero) out = "-" + out;
    return out.empty() ? "0" : out;
}

// Reads precisions, widths and argument indexes. Empty text gives the fallback, which is how "N"
// comes to mean two decimals. The limit is tested after each digit, so "100" throws at its third
// digit and a long run of digits can't overflow n.
int ParseCount(std::string_view s, int fallback) {
    if (s.empty()) return fallback;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw std::invalid_argument("Bad format specifier");
        n = n * 10 + (c - '0');
        if (n > 99) throw std::invalid_argument("Format precision too large");
    }
    return n;
}

// A custom numeric pattern of '0', '#', ',' and one '.', with literal text around it ("00", "0.0", "#,##0", "0%").
std::string Custom(double v, std::string_view pattern) {
    std::size_t first = pattern.find_first_of("0#");
    std::size_t last = pattern.find_last_of("0#");
    // A pattern without a digit place is returned as it stands, without the number.
    if (first == std::string_view::npos) return std::string(pattern);
    std::string_view prefix = pattern.substr(0, first);
    std::string_view suffix = pattern.substr(last + 1);
    std::string_view body = pattern.substr(first, last - first + 1);
    // The percent sign stays in the literal text and only scales the value: 0.25 under "0%" gives
    // "25%".
    bool percent = suffix.find('%') != std::string_view::npos || prefix.find('%') != std::string_view::npos;
    if (percent) v *= 100;
    std::size_t dot = body.find('.');
    std::string_view ip = body.substr(0, dot);
    std::string_view fp = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
    int minInt = 0;
    bool group = false;
    for (char c : ip) {
        if (c == '0') ++minInt;
        if (c == ',') group = true;
    }
    // '0' is a place that must show, '#' one that may: "0.0##" gives a minimum of 1 and a maximum
    // of 3.
    int minFrac = 0, maxFrac = 0;
    for (char c : fp) {
        if (c == '0') ++minFrac, ++maxFrac;
        if (c == '#') ++maxFrac;
    }
    std::string s = Fixed(v, maxFrac, group, minInt);
    // Fixed has rounded to the most places; optional zeros are now cut back. 1.5 under "0.0##"
    // goes from "1.500" to "1.5", and 2 under "0.##" from "2.00" to "2." and then "2".
    if (maxFrac > minFrac) {
        std::size_t d = s.find('.');
        if (d != std::string::npos) {
            std::size_t keep = d + 1 + minFrac;
            while (s.size() > keep && s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
    }
    // Zero under "#.##" loses all its characters in the trimming, and still has to show as "0".
    if (s.empty() || s == "-") s.assign(1, '0');
    return std::string(prefix) + s + std::string(suffix);
}

}  // namespace

std::string ToText(float v) { return Shortest(v); }
std::string ToText(double v) { return Shortest(v); }

std::string FormatArg::ToString(std::string_view pattern) const {
    // Strings and booleans ignore the pattern.
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    const bool isInt = std::holds_alternative<long long>(value) || std::holds_alternative<unsigned long long>(value);
    // The number is kept in two forms: d feeds the rounding patterns, while plain holds the exact
    // text that D, G, R and an empty pattern use.
    double d = 0;
    std::string plain;
    if (auto* i = std::get_if<long long>(&value)) d = static_cast<double>(*i), plain = std::to_string(*i);
    if (auto* u = std::get_if<unsigned long long>(&value)) d = static_cast<double>(*u), plain = std::to_string(*u);
    if (auto* f = std::get_if<float>(&value)) d = *f, plain = Shortest(*f);
    if (auto* g = std::get_if<double>(&value)) d = *g, plain = Shortest(*g);
    if (pattern.empty()) return plain;

    char kind = pattern[0];
    std::string_view rest = pattern.substr(1);
    // A letter counts as a specifier only when nothing but digits follow it. "x0.0" therefore goes
    // on to Custom, with "x" as literal text.
    bool standard = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
    if (standard && rest.find_first_not_of("0123456789") == std::string_view::npos) {
        switch (kind) {
            case 'N': case 'n': return Fixed(d, ParseCount(rest, 2), true, 1);
            case 'F': case 'f': return Fixed(d, ParseCount(rest, 2), false, 1);
            case 'P': case 'p': return Fixed(d * 100, ParseCount(rest, 2), true, 1) + " %";
            case 'G': case 'g': case 'R': case 'r': return plain;
            case 'D': case 'd': {
                if (!isInt) throw std::invalid_argument("Format D needs an integer");
                // Zeros are added to the digits without the sign, so -7 under "D3" is "-007".
                std::string digits = plain[0] == '-' ? plain.substr(1) : plain;
                int width = ParseCount(rest, 0);
                while (static_cast<int>(digits.size()) < width) digits = "0" + digits;
                return (plain[0] == '-' ? "-" : "") + digits;
            }
            default: throw std::invalid_argument("Unknown format specifier '" + std::string(pattern) + "'");
        }
    }
    if (isInt && std::holds_alternative<long long>(value)) {
        // Integers keep their exact digits under patterns without decimals.
        if (pattern.find('.') == std::string_view::npos && pattern.find('%') == std::string_view::npos) {
            long long i = std::get<long long>(value);
            std::string c = Custom(std::fabs(static_cast<double>(i)), pattern);  // -i overflows at the minimum
            // The minus goes before any literal prefix: -5 under "(00)" gives "-(05)".
            return i < 0 ? "-" + c : c;
        }
    }
    return Custom(d, pattern);
}

std::string FormatList(std::string_view f, const std::vector<FormatArg>& args) {
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            std::size_t end = f.find('}', i);
            if (end == std::string_view::npos) throw std::invalid_argument("Unclosed format item in \"" + std::string(f) + "\"");
            std::string_view item = f.substr(i + 1, end - i - 1);
            std::string_view pattern;
            // The colon is split off before the comma is looked for, so the comma in "{0:#,##0}"
            // stays in the pattern instead of being read as an alignment.
            std::size_t colon = item.find(':');
            if (colon != std::string_view::npos) pattern = item.substr(colon + 1), item = item.substr(0, colon);
            int align = 0;
            std::size_t comma = item.find(',');
            if (comma != std::string_view::npos) {
                std::string_view a = item.substr(comma + 1);
                bool neg = !a.empty() && a[0] == '-';
                // ParseCount accepts digits only, so the minus is taken off first and applied
                // again afterwards.
                align = ParseCount(neg ? a.substr(1) : a, 0) * (neg ? -1 : 1);
                item = item.substr(0, comma);
            }
            // Without this check ParseCount would turn "{}" into argument 0.
            if (item.empty()) throw std::invalid_argument("Empty format item in \"" + std::string(f) + "\"");
            int index = ParseCount(item, 0);
            if (index >= static_cast<int>(args.size()))
                throw std::invalid_argument("Format item {" + std::to_string(index) + "} has no argument in \"" + std::string(f) + "\"");
            std::string text = args[index].ToString(pattern);
            // A positive width pads on the left, a negative one on the right; longer text is never
            // cut. 42 under "{0,5}" gets three spaces before it.
            int pad = std::abs(align) - static_cast<int>(text.size());
            if (pad > 0) text = align > 0 ? std::string(pad, ' ') + text : text + std::string(pad, ' ');
            out += text;
            // Continue from the closing brace; the loop's own step moves past it.
            i = end;
        } else if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') ++i;
            out += '}';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
