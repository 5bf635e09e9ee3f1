/*
 * Takes the store's notices each frame and shows each as one notification. The kind picks the
 * headline, and the reason and folder follow where they apply. While there is no UIManager the
 * notices are left in the store, since taking them would lose them.
 */
#include "game/ui/SavingNotice.h"

#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::FileTrouble;
using engine::Prefs;

namespace {

const char* HeadKey(Prefs::Notice::Kind kind) {
    switch (kind) {
    case Prefs::Notice::Kind::OtherCopy: return "save_other_copy";
    case Prefs::Notice::Kind::KeptHere: return "save_kept_here";
    case Prefs::Notice::Kind::NotSaved: break;
    }
    return "save_failed";
}

const char* ReasonKey(FileTrouble why) {
    switch (why) {
    case FileTrouble::NoSpace: return "why_no_space";
    case FileTrouble::NoPermission: return "why_no_permission";
    case FileTrouble::NoFolder: return "why_no_folder";
    case FileTrouble::Other: break;
    }
    // Null makes Reason return an empty string, and callers then leave the reason line out.
    return nullptr;
}

}  // namespace

std::string SavingNotice::Reason(FileTrouble why, const std::string& language) {
    const char* key = ReasonKey(why);
    return key ? LocalisedTexts::For(language).Text(key) : "";
}

// NotSaved with NoSpace gives headline, reason and folder; NotSaved with Other, or KeptHere, gives
// headline and folder; OtherCopy gives the headline alone.
std::string SavingNotice::Text(const Prefs::Notice& notice, const std::string& language) {
    std::string text = LocalisedTexts::For(language).Text(HeadKey(notice.kind));
    if (notice.kind == Prefs::Notice::Kind::OtherCopy) return text;
    if (notice.kind == Prefs::Notice::Kind::NotSaved)
        if (const std::string reason = Reason(notice.why, language); !reason.empty()) text += "\n" + reason;
    return text + "\n" + notice.folder;
}

void SavingNotice::Update() {
    UIManager* ui = UIManager::uIManager.Get();
    if (!ui) return;
    for (const Prefs::Notice& notice : Prefs::TakeNotices()) ui->Notification(Text(notice, Prefs::GetString("Language")));
}

}  // namespace game
