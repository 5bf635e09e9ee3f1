#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LocalisedTexts;

// Rewrites every fixed label of the interface when a language is applied, shows the flag
// of the current language and opens and closes the language panel.
class LanguageManager : public engine::Component {
public:
    static inline engine::Ref<LanguageManager> languageManager;

    engine::Ref<engine::Text> playbtn;
    engine::Ref<engine::Text> levelsbtn;
    engine::Ref<engine::Text> pausetxt;
    engine::Ref<engine::Text> losetxt;
    engine::Ref<engine::Text> taptotryagain;
    engine::Ref<engine::Text> wintxt;
    engine::Ref<engine::Text> taptonextlvl;
    engine::Ref<engine::Text> loadingtxt;
    engine::Ref<engine::Text> educ_tap_to_cont;
    engine::Ref<engine::Text> music_txt;
    engine::Ref<engine::Text> timetoshow_ad;
    std::vector<engine::Ref<engine::Text>> shop_item;  // 0: the ads-off item, then gem packs
    std::vector<engine::Ref<engine::Text>> buybtn;
    std::vector<engine::Ref<engine::Text>> Education_txt;
    engine::Ref<engine::Image> flag_country;
    std::vector<std::shared_ptr<engine::Sprite>> flags_sp;  // English, Russian, Turkish, Ukrainian
    engine::Ref<engine::GameObject> LangPan;

    void Start() override;

    void SetLanguage(const std::string& lang);
    void OpenLangPan();
    void CloseLangPan();

private:
    void English();
    void Russian();
    void Turkish();
    void Ukrainian();
    void Apply(const LocalisedTexts& texts);
    void ApplyLabels(const LocalisedTexts& texts);
    void ApplyShop(const LocalisedTexts& texts);
    void ApplyEducation(const LocalisedTexts& texts);
};

}  // namespace game
