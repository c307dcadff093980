/*
 * Holds the error reporting and the plain conversions that the header's templates call. A Convert
 * that fails fills in the reason, and Field passes it to Report, which either throws or logs and
 * returns.
 */
#include "engine/store/JsonRead.h"

#include "engine/core/Log.h"
#include "engine/store/ContentError.h"

namespace engine {

void JsonRead::Report(const Context& context, std::string_view field, const std::string& problem) {
    std::string path = context.FieldPath(field);
    if (context.strict) throw ContentError(context.file, path, problem);
    Log::Error(ContentError::Describe(context.file, path, problem) + "; using the default");
}

std::string JsonRead::Found(const Json& v) {
    // Numbers, booleans and null are shown by value, such as 3.5; a string or container only by
    // its type, which keeps the message short.
    if (v.is_string() || v.is_object() || v.is_array()) return std::string("a ") + v.type_name();
    return v.dump();
}

bool JsonRead::Convert(const Json& v, bool& out, std::string& why) {
    if (!v.is_boolean()) {
        why = "expected true or false, found " + Found(v);
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool JsonRead::Convert(const Json& v, std::string& out, std::string& why) {
    if (!v.is_string()) {
        why = "expected a text (string), found " + Found(v);
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool JsonRead::Convert(const Json& v, Json& out, std::string&) {
    out = v;
    return true;
}

}  // namespace engine
