/*
 * Sets the clipboard from a quoted argument and compares its text with an expectation. A mismatch
 * is returned as the held text, while a malformed command throws ScriptError, so a slip in the
 * scenario is not mistaken for a failed expectation.
 */
#include "engine/script/ClipboardScript.h"

#include <regex>

#include "engine/platform/Clipboard.h"
#include "engine/script/ScriptError.h"

namespace engine {

namespace {

const char* const kCheckUsage = "expect-clipboard \"TEXT\" | expect-clipboard matches \"PATTERN\"";

}  // namespace

void ClipboardScript::Set(const std::vector<ScriptToken>& args) {
    if (args.size() != 1 || !args[0].quoted) throw ScriptError("usage: clipboard \"TEXT\"");
    Clipboard::SetText(args[0].text);
}

std::optional<std::string> ClipboardScript::Check(const std::vector<ScriptToken>& args) {
    const std::string held = Clipboard::Text();
    bool holds = false;
    if (args.size() == 1 && args[0].quoted) {
        holds = held == args[0].text;
    } else if (args.size() == 2 && !args[0].quoted && args[0].text == "matches" && args[1].quoted) {
        try {
            // The pattern has to cover the whole text: ab+ accepts abb but not xabb.
            holds = std::regex_match(held, std::regex(args[1].text));
        } catch (const std::regex_error& e) {
            throw ScriptError("not a regular expression: " + args[1].text);
        }
    } else {
        throw ScriptError(std::string("usage: ") + kCheckUsage);
    }
    if (holds) return std::nullopt;
    return "\"" + held + "\"";
}

}  // namespace engine
