#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/JsonFile.h"

namespace engine {

// Reads fields of JSON records (content assets and saves) into plain values.
// A missing field leaves the value as it was, its default. A field of the wrong
// type names the file and the field: content throws ContentError, a save logs an
// error and keeps the default, so a damaged save never stops the game.
class JsonRead {
public:
    struct Context {
        std::string file;
        std::string prefix;  // the enclosing fields of a nested record, e.g. "lanes[2]"
        bool strict = true;

        static Context Content(std::string file) { return {std::move(file), {}, true}; }
        static Context Save(std::string file) { return {std::move(file), {}, false}; }
        // The context of a record nested in `field` (an object, or an array element "items[3]").
        Context Child(std::string_view field) const { return {file, FieldPath(field), strict}; }
        std::string FieldPath(std::string_view field) const {
            return prefix.empty() ? std::string(field) : prefix + "." + std::string(field);
        }
    };

    // True when the field was there and read; false when missing or reported.
    template <class T>
    static bool Field(const Json& record, std::string_view name, T& out, const Context& context) {
        if (!record.is_object()) {
            Report(context, name, std::string("expected a record (object), found ") + record.type_name());
            return false;
        }
        auto it = record.find(name);
        if (it == record.end()) return false;
        std::string why;
        if (Convert(*it, out, why)) return true;
        Report(context, name, why);
        return false;
    }

    // Throws ContentError or logs, as the context says.
    static void Report(const Context& context, std::string_view field, const std::string& problem);

    // The conversions; each leaves `out` untouched and says why when it fails.
    static bool Convert(const Json& v, bool& out, std::string& why);
    static bool Convert(const Json& v, std::string& out, std::string& why);
    static bool Convert(const Json& v, Json& out, std::string& why);
    template <std::integral I>
    static bool Convert(const Json& v, I& out, std::string& why);
    template <std::floating_point F>
    static bool Convert(const Json& v, F& out, std::string& why);
    template <class T>
    static bool Convert(const Json& v, std::vector<T>& out, std::string& why);
    // Any other type through its from_json.
    template <class T>
    static bool Convert(const Json& v, T& out, std::string& why);

private:
    static std::string Found(const Json& v);
};

template <std::integral I>
bool JsonRead::Convert(const Json& v, I& out, std::string& why) {
    if (v.is_number_integer()) {
        bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                                           : std::in_range<I>(v.get<std::int64_t>());
        if (fits) {
            out = v.is_number_unsigned() ? static_cast<I>(v.get<std::uint64_t>()) : static_cast<I>(v.get<std::int64_t>());
            return true;
        }
    } else if (v.is_number_float()) {
        // A whole number written as 3.0 is accepted; the range test is done in double.
        double d = v.get<double>();
        if (std::trunc(d) != d) {
            why = "expected a whole number, found " + Found(v);
            return false;
        }
        if (d >= static_cast<double>(std::numeric_limits<I>::min()) &&
            d < static_cast<double>(std::numeric_limits<I>::max()) + 1.0) {
            out = static_cast<I>(d);
            return true;
        }
    } else {
        why = "expected a whole number, found " + Found(v);
        return false;
    }
    why = "number out of range: " + v.dump();
    return false;
}

template <std::floating_point F>
bool JsonRead::Convert(const Json& v, F& out, std::string& why) {
    if (!v.is_number()) {
        why = "expected a number, found " + Found(v);
        return false;
    }
    double d = v.get<double>();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) {
        why = "number out of range: " + v.dump();
        return false;
    }
    out = static_cast<F>(d);
    return true;
}

template <class T>
bool JsonRead::Convert(const Json& v, std::vector<T>& out, std::string& why) {
    if (!v.is_array()) {
        why = "expected a list (array), found " + Found(v);
        return false;
    }
    std::vector<T> items;
    items.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        T item{};
        if (!Convert(v[i], item, why)) {
            why = "element " + std::to_string(i) + ": " + why;
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

template <class T>
bool JsonRead::Convert(const Json& v, T& out, std::string& why) {
    try {
        T value = v.template get<T>();
        out = std::move(value);
        return true;
    } catch (const Json::exception& e) {
        why = e.what();
        return false;
    }
}

}  // namespace engine
