#pragma once
#include <string>
#include <vector>

#include "engine/script/ScriptTokenizer.h"

namespace engine {

class TestAdProvider;

// The scenario commands that play the advertising network in headless runs:
//   ads network true|false               the build has (not) an advertising network at all
//   ads interstitial-loaded true|false   an interstitial is (not) ready to show
//   ads rewarded-loaded                  a rewarded video has loaded (the listener hears it)
//   ads rewarded-failed                  loading a rewarded video failed
//   ads rewarded-closed true|false       the player closed the video, watched to the end or not
//   expect-ads "TEXT"                    some request the game made of the network contains TEXT
class AdsScript {
public:
    static void Command(const std::vector<ScriptToken>& args);
    static bool Requested(const std::string& text);

private:
    static TestAdProvider& Provider();
};

}  // namespace engine
