/*
 * Turns scenario words into calls on the scripted advertising provider and searches the requests
 * it has recorded. Command and Requested both go through Provider, which looks the provider up
 * anew at each use, so no pointer is held between commands. Bad usage and a missing provider both
 * surface as ScriptError.
 */
#include "engine/script/AdsScript.h"

#include <algorithm>

#include "engine/ads/Advertising.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/script/ScriptError.h"

namespace engine {

namespace {
bool Flag(const ScriptToken& t) {
    // The flag has to be a bare word: a quoted "true" is refused.
    if (t.quoted || (t.text != "true" && t.text != "false")) throw ScriptError("expected true or false, found " + t.text);
    return t.text == "true";
}
}  // namespace

TestAdProvider& AdsScript::Provider() {
    Advertising* ads = Advertising::Current();
    // Another kind of provider casts to null and ends in the same error as no Advertising.
    auto* test = ads ? dynamic_cast<TestAdProvider*>(&ads->Provider()) : nullptr;
    if (!test) throw ScriptError("this run has no scripted advertising (start the scene first)");
    return *test;
}

void AdsScript::Command(const std::vector<ScriptToken>& a) {
    const std::string what = a.empty() ? "" : a[0].text;
    // A known word with the wrong number of arguments falls through to the usage error.
    if (what == "network" && a.size() == 2) Provider().SetNetwork(Flag(a[1]));
    else if (what == "interstitial-loaded" && a.size() == 2) Provider().SetInterstitialLoaded(Flag(a[1]));
    else if (what == "rewarded-loaded" && a.size() == 1) Provider().RewardedLoaded();
    else if (what == "rewarded-failed" && a.size() == 1) Provider().RewardedFailedToLoad();
    else if (what == "rewarded-closed" && a.size() == 2) Provider().RewardedClosed(Flag(a[1]));
    else
        throw ScriptError(
            "usage: ads network true|false | interstitial-loaded true|false | rewarded-loaded | rewarded-failed | rewarded-closed true|false");
}

bool AdsScript::Requested(const std::string& text) {
    const auto& calls = Provider().Calls();
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.find(text) != std::string::npos; });
}

}  // namespace engine
