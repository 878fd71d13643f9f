#pragma once
// Reading JSON text into plain records without exceptions escaping: every level file, save record
// and settings file goes through here, and none of them may crash the app however it is damaged.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Velmora::Json {

namespace Detail {
// nlohmann's messages start with "[json.exception.type_error.302] "; the tag says nothing to a reader.
inline std::string WithoutTag(const char* what) {
    std::string text = what;
    if (!text.empty() && text[0] == '[') {
        if (size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

// "parse error at line 3, column 7: syntax error ..." -> "line 3, col 7: syntax error ...".
inline std::string DescribeParseError(const nlohmann::json::parse_error& e) {
    std::string text = WithoutTag(e.what());
    const std::string marker = "at line ";
    size_t at = text.find(marker);
    size_t colon = at == std::string::npos ? std::string::npos : text.find(": ", at);
    if (colon == std::string::npos) return "byte " + std::to_string(e.byte) + ": " + text;
    std::string where = text.substr(at + 3, colon - at - 3);  // "line 3, column 7"
    if (size_t column = where.find("column"); column != std::string::npos) where.replace(column, 6, "col");
    return where + ": " + text.substr(colon + 2);
}

// Documents nested deeper than this are refused before parsing: copying or printing a document is
// recursive in nlohmann, and a hostile file of a few hundred kilobytes of "[" would exhaust the stack.
// Real level and save files nest a handful of levels.
inline constexpr int kMaxDepth = 256;

// "line 1, col 300: nesting deeper than 256 levels", or empty when the text stays within the limit.
inline std::string CheckDepth(std::string_view text) {
    int depth = 0, line = 1, column = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return "line " + std::to_string(line) + ", col " + std::to_string(column) +
                       ": nesting deeper than " + std::to_string(kMaxDepth) + " levels";
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return {};
}

// A number written with a fraction or an exponent beyond what an int holds: nlohmann would cast
// it into an int key, which is undefined behaviour, and no record here keeps such a value in a
// float key. Gives its path ("cells[1]", "layers[0].x") through `path`.
inline bool FindHugeFloat(const nlohmann::json& j, std::string& path) {
    auto prefix = [&path](std::string step) {
        path = std::move(step) + (path.empty() || path[0] == '[' ? "" : ".") + path;
        return true;
    };
    if (j.is_number_float()) {
        const double v = j.get<double>();
        return !(v > -2147483649.0 && v < 2147483648.0);
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (FindHugeFloat(it.value(), path)) return prefix(it.key());
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            if (FindHugeFloat(j[i], path)) return prefix("[" + std::to_string(i) + "]");
    }
    return false;
}

template <class T>
bool Converts(const nlohmann::json& j) {
    try {
        T probe{};
        j.get_to(probe);
        return true;
    } catch (...) {
        return false;
    }
}

// nlohmann does not say which key held the wrong type. Records read with defaults accept any
// subset of their keys, so converting one key (or one array element) at a time finds the culprit.
// When even an empty container of the document's kind fails, the document itself has the wrong kind.
template <class T>
std::string FindBadMember(const nlohmann::json& j, std::string& kindProblem) {
    const bool isContainer = j.is_object() || j.is_array();
    if (!isContainer || !Converts<T>(j.is_object() ? nlohmann::json::object() : nlohmann::json::array())) {
        if (!j.is_object() && Converts<T>(nlohmann::json::object())) {
            kindProblem = std::string("type must be object, but is ") + j.type_name();
        } else if (!j.is_array() && Converts<T>(nlohmann::json::array())) {
            kindProblem = std::string("type must be array, but is ") + j.type_name();
        }
        return {};
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            nlohmann::json single = nlohmann::json::object();
            single[it.key()] = it.value();
            if (!Converts<T>(single)) return it.key();
        }
    } else {
        for (size_t i = 0; i < j.size(); ++i) {
            if (!Converts<T>(nlohmann::json::array({j[i]}))) return "[" + std::to_string(i) + "]";
        }
    }
    return {};
}
}  // namespace Detail

// Parses text into a document. false + error ("line 2, col 5: reason") on malformed text.
inline bool ParseDocument(std::string_view text, nlohmann::json& out, std::string* error) {
    if (std::string tooDeep = Detail::CheckDepth(text); !tooDeep.empty()) {
        if (error) *error = tooDeep;
        return false;
    }
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = Detail::DescribeParseError(e);
    } catch (const std::exception& e) {
        if (error) *error = Detail::WithoutTag(e.what());
    }
    return false;
}

// Converts a document into a record that has from_json (for example through
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT, which leaves missing keys at their defaults).
// false + error ("width: type must be number, but is string") on a wrong-typed value or a
// fractional number no int holds ("cells[1]: number out of range"); out is then left as it was.
template <class T>
bool Convert(const nlohmann::json& document, T& out, std::string* error) {
    if (std::string path; Detail::FindHugeFloat(document, path)) {
        if (error) *error = (path.empty() ? "" : path + ": ") + "number out of range";
        return false;
    }
    try {
        T value{};
        document.get_to(value);
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        if (error) {
            std::string kindProblem;
            std::string key = Detail::FindBadMember<T>(document, kindProblem);
            if (!kindProblem.empty()) {
                *error = kindProblem;
            } else {
                *error = (key.empty() ? "" : key + ": ") + Detail::WithoutTag(e.what());
            }
        }
    } catch (...) {
        if (error) *error = "unknown failure while reading the record";
    }
    return false;
}

// Parse text into a record: false + error on malformed or wrong-typed input; never throws.
template <class T>
bool Parse(std::string_view text, T& out, std::string* error) {
    nlohmann::json document;
    return ParseDocument(text, document, error) && Convert(document, out, error);
}

}  // namespace Velmora::Json
