/*
 * Fills a ParticleConfig from the attributes of the root <particles> element. It starts from the
 * defaults and overwrites a field once its value has passed the checks, so one bad attribute does
 * not spoil the others. Complaints gather in one string along the way and reach the caller through
 * `error` at the end; the configuration is returned either way.
 */
#include "engine/display/ParticleConfig.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {

ParticleConfig ParticleConfig::fromXml(const std::string& xml, std::string* error) {
    ParticleConfig c;
    std::string problems;
    pugi::xml_document doc;
    pugi::xml_parse_result r =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype);
    pugi::xml_node root = doc.child("particles");
    // A failed parse may leave a partial tree, so the result is checked as well as the element;
    // either failure returns pure defaults.
    if (!r || !root) {
        if (error)
            *error = r ? "particle configuration: no <particles> element"
                       : std::string("particle configuration: ") + r.description();
        return c;
    }
    // The pointers lead into `c`, so a value found by name is written straight to its field. A new
    // numeric field needs an entry here, or its attribute is reported as unknown.
    const std::map<std::string, double*> numbers = {{"emissionRate", &c.emissionRate},
                                                    {"lifespan", &c.lifespan},
                                                    {"lifespanVariance", &c.lifespanVariance},
                                                    {"speed", &c.speed},
                                                    {"speedVariance", &c.speedVariance},
                                                    {"angle", &c.angle},
                                                    {"angleVariance", &c.angleVariance},
                                                    {"gravityX", &c.gravityX},
                                                    {"gravityY", &c.gravityY},
                                                    {"sourceVarianceX", &c.sourceVarianceX},
                                                    {"sourceVarianceY", &c.sourceVarianceY},
                                                    {"startSize", &c.startSize},
                                                    {"startSizeVariance", &c.startSizeVariance},
                                                    {"endSize", &c.endSize},
                                                    {"endSizeVariance", &c.endSizeVariance},
                                                    {"startAlpha", &c.startAlpha},
                                                    {"endAlpha", &c.endAlpha},
                                                    {"rotationSpeed", &c.rotationSpeed},
                                                    {"rotationSpeedVariance", &c.rotationSpeedVariance}};
    for (pugi::xml_attribute a : root.attributes()) {
        std::string name = a.name(), value = a.value();
        char* end = nullptr;
        if (auto it = numbers.find(name); it != numbers.end()) {
            double v = std::strtod(value.c_str(), &end);
            // Rejects text with no number at its start, trailing characters as in "12px", and
            // "inf", "nan" or an overflow such as "1e999".
            if (end == value.c_str() || *end || !std::isfinite(v))
                problems += " bad " + name + ";";
            else
                *it->second = v;
        } else if (name == "maxParticles") {
            long v = std::strtol(value.c_str(), &end, 10);
            // Overflowing text is caught by the range too, since strtol then returns the largest
            // or smallest long. Zero is accepted.
            if (end == value.c_str() || *end || v < 0 || v > 100000)
                problems += " bad maxParticles;";
            else
                c.maxParticles = static_cast<int>(v);
        } else if (name == "startColor" || name == "endColor") {
            // "0xFF8000", "#FF8000" and "FF8000" all come down to "FF8000", which reads as
            // 16744448.
            std::string hex = value.rfind("0x", 0) == 0  ? value.substr(2)
                              : value.rfind('#', 0) == 0 ? value.substr(1)
                                                         : value;
            unsigned long v = std::strtoul(hex.c_str(), &end, 16);
            // The empty check is needed for "" or a bare "#": strtoul would return 0 with `end` at
            // the terminator, and pass for black.
            if (hex.empty() || *end || v > 0xFFFFFF)
                problems += " bad " + name + ";";
            else
                (name == "startColor" ? c.startColor : c.endColor) = static_cast<uint32_t>(v);
        } else if (name == "blendMode") {
            BlendMode m = blendModeFromName(value);
            // Auto is a real mode as well as the result taken here to mean an unknown name, so the
            // text itself tells the two apart.
            if (m == BlendMode::Auto && value != "auto")
                problems += " bad blendMode;";
            else
                c.blendMode = m;
        } else {
            problems += " unknown " + name + ";";
        }
    }
    // Cleared on success, so a reused string keeps no old message. With speed="fast" and foo="1"
    // it reads "particle configuration: bad speed; unknown foo;".
    if (error) *error = problems.empty() ? "" : "particle configuration:" + problems;
    return c;
}

} // namespace engine
