/*
 * Puts the parts of a load error together into one line of text.
 */
#include "engine/data/LoadError.h"

namespace engine {

namespace {

std::string Compose(const std::string& file, const std::string& object, const std::string& component,
                    const std::string& field, const std::string& why) {
    std::string where;
    // The separator goes only between parts that are present: object A/B and field tag without a
    // component give object "A/B", field tag.
    auto add = [&where](const std::string& part) { where += (where.empty() ? "" : ", ") + part; };
    if (!object.empty()) add("object \"" + object + "\"");
    if (!component.empty()) add("component " + component);
    if (!field.empty()) add("field " + field);
    return file + ": " + (where.empty() ? "" : where + ": ") + why;
}

}  // namespace

LoadError::LoadError(const std::string& file, const std::string& object, const std::string& component,
                     const std::string& field, const std::string& why)
    : std::runtime_error(Compose(file, object, component, field, why)) {}

}  // namespace engine
