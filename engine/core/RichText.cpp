/*
 * Splits rich text into known tags and plain runs, then either drops the tags or turns them into
 * terminal codes. Walk makes the single pass and hands both kinds to callbacks in text order,
 * while ParseTag alone decides what counts as a tag. A name added to its list therefore vanishes
 * from both outputs unless ToTerminal also handles it. The pieces are views into the caller's
 * string and are valid only while that string lives.
 */
#include "engine/core/RichText.h"

#include <array>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

struct Tag {
    bool closing = false;
    std::string_view name;
    std::string_view value;  // after '=' (or a space), may be empty
};

// A known tag from the text between '<' and '>', or false.
bool ParseTag(std::string_view body, Tag& tag) {
    tag = {};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    // "color=#FF0000" splits into the name "color" and the value "#FF0000". Without a separator
    // the whole body is the name. Case counts, so "<B>" stays text.
    std::size_t end = body.find_first_of("= ");
    tag.name = body.substr(0, end);
    if (end != std::string_view::npos) tag.value = body.substr(end + 1);
    static constexpr std::array<std::string_view, 8> known{"b", "i", "u", "s", "color", "size", "space", "voffset"};
    for (auto k : known)
        if (tag.name == k) return true;
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA", or one of a few colour names; false for anything else.
bool ParseColour(std::string_view v, int rgb[3]) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    struct Named {
        std::string_view name;
        int r, g, b;
    };
    static constexpr Named names[] = {{"red", 255, 0, 0},     {"green", 0, 255, 0},   {"blue", 0, 0, 255},
                                      {"yellow", 255, 255, 0}, {"white", 255, 255, 255}, {"black", 0, 0, 0},
                                      {"orange", 255, 165, 0}, {"purple", 160, 32, 240}};
    for (const Named& n : names) {
        if (v == n.name) {
            rgb[0] = n.r, rgb[1] = n.g, rgb[2] = n.b;
            return true;
        }
    }
    // The length is checked before any digit is indexed. In the longer form the two alpha digits
    // are accepted but not read.
    if (v.size() != 7 && v.size() != 9) return false;
    if (v.front() != '#') return false;
    for (int i = 0; i < 3; ++i) {
        // For "#FFA500" and i = 1 this reads 'A' and '5': 10 * 16 + 5 = 165.
        int hi = HexDigit(v[1 + 2 * i]), lo = HexDigit(v[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        rgb[i] = hi * 16 + lo;
    }
    return true;
}

// Calls `tag` for every known tag and `text` for every run of plain text, in order.
template <class OnTag, class OnText>
void Walk(std::string_view rich, OnTag&& tag, OnText&& text) {
    std::size_t i = 0, plain = 0;
    while (i < rich.size()) {
        if (rich[i] == '<') {
            std::size_t close = rich.find('>', i + 1);
            Tag t;
            if (close != std::string_view::npos && ParseTag(rich.substr(i + 1, close - i - 1), t)) {
                // The text before the tag goes out first, which keeps the output in order.
                if (i > plain) text(rich.substr(plain, i - plain));
                tag(t);
                i = plain = close + 1;
                continue;
            }
        }
        // Moves on one character, not past the '>': in "a < b <i>" the first '<' opens nothing
        // known, but the "<i>" inside that stretch must still be found.
        ++i;
    }
    if (rich.size() > plain) text(rich.substr(plain));
}

}  // namespace

std::string RichText::Strip(std::string_view rich) {
    std::string out;
    out.reserve(rich.size());
    Walk(rich, [](const Tag&) {}, [&](std::string_view s) { out.append(s); });
    return out;
}

std::string RichText::ToTerminal(std::string_view rich) {
    std::string out;
    out.reserve(rich.size() + 16);
    // Colours nest: a closing tag brings back the enclosing one.
    std::vector<std::string> colours;
    bool styled = false;
    auto applyColour = [&] {
        // With no enclosing colour left, code 39 restores the terminal's default text colour.
        out += colours.empty() ? "\x1b[39m" : colours.back();
    };
    Walk(
        rich,
        [&](const Tag& t) {
            if (t.name == "color") {
                if (t.closing) {
                    // A stray closing tag finds the stack empty and must not pop it.
                    if (!colours.empty()) colours.pop_back();
                } else {
                    int rgb[3];
                    if (!ParseColour(t.value, rgb)) return;
                    // The longest code, with three 3-digit numbers, takes 19 characters and the
                    // terminator.
                    char code[32];
                    std::snprintf(code, sizeof code, "\x1b[38;2;%d;%d;%dm", rgb[0], rgb[1], rgb[2]);
                    colours.emplace_back(code);
                }
                applyColour();
                styled = true;
                return;
            }
            const char* on = nullptr;
            const char* off = nullptr;
            if (t.name == "b") on = "\x1b[1m", off = "\x1b[22m";
            if (t.name == "i") on = "\x1b[3m", off = "\x1b[23m";
            if (t.name == "u") on = "\x1b[4m", off = "\x1b[24m";
            if (t.name == "s") on = "\x1b[9m", off = "\x1b[29m";
            // size, space and voffset have no terminal form; they vanish without setting styled.
            if (!on) return;
            out += t.closing ? off : on;
            styled = true;
        },
        [&](std::string_view s) { out.append(s); });
    // Ends styles left open, so they do not run on into whatever is printed next.
    if (styled) out += "\x1b[0m";
    return out;
}

}  // namespace engine
