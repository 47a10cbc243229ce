#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Form variables in the order they are written; a name may repeat.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded writing. Every byte but the unreserved characters (letters,
// digits, "-", ".", "_", "~") becomes %XX, so "+", "&", "=", "%", "[", "]", spaces and UTF-8 arrive
// exactly as they were given.
class FormEncoding {
public:
    static std::string escape(std::string_view text);
    // "name=value&name=value", names and values escaped.
    static std::string encode(const FormFields& fields);
};

} // namespace engine
