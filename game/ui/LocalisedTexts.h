#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

// The interface texts of one language, from assets/text/localisation.json, so that
// translators edit data and not code. Keys are the names of the labels they fill.
class LocalisedTexts {
public:
    // The texts of a language code; any code the file does not hold gets English.
    static const LocalisedTexts& For(const std::string& language);

    // Throws for a key the file does not give this language.
    const std::string& Text(const std::string& key) const;
    const std::vector<std::string>& List(const std::string& key) const;

private:
    static std::map<std::string, LocalisedTexts> Load();

    std::string language;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
};

}  // namespace game
