/*
 * Switches the language manager between its four languages and compares every label, the flag, the
 * menu caption and the stored preference with tables of expected text. LoadLabels builds the scene
 * with placeholder texts, SetLanguage rewrites them, and ExpectLabels checks the result against
 * one table. The texts are compared as UTF-8 bytes, so letter case and invisible characters count.
 */
#include <array>

#include "engine/render/Sprite.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/GameUiFixture.h"

using engine::Prefs;
using engine::Text;
using game::LanguageManager;

namespace {

// Every fixed label of one language, byte for byte.
struct Labels {
    const char* code;
    // The order must match Singles(), because ExpectLabels pairs the two by index.
    std::array<const char*, 11> single;  // playbtn .. timetoshow_ad
    // Expected in the first shop title only; the titles after it take the gems text.
    const char* adsOff;
    const char* gems;
    const char* buy;
    // The scene holds five tutorial labels, and the fifth must keep its placeholder.
    std::array<const char*, 4> education;
    // The bare word; the caption adds a space and the level number, as in "LEVEL 0".
    const char* level;
};

// Also the expected result for any code that is not recognised.
const Labels kEnglish{
    "English",
    {"TAP TO PLAY", "LEVELS", "PAUSE", "LOSE", "TAP TO TRY AGAIN", "WIN", "TAP TO NEXT LEVEL", "LOADING...",
     "TAP TO CONTINUE", "MUSIC", "TIME TO SHOW AD"},
    "ADS OFF",
    "GEMS",
    "BUY",
    {"These are building elements. Each of them has its own strength and value.",
     "This is the starting point for building the bridge. Click on such points and drag to build.",
     "This is your budget per level. You must meet this amount. Your reward will depend on the final balance.",
     "Here you can start the train, redo the last action, start again or pause."},
    "LEVEL"};

// The first shop title is expected in English here, as it is for Ukrainian.
const Labels kRussian{
    "Russian",
    {"НАЖМИТЕ ДЛЯ НАЧАЛА", "УРОВНИ", "ПАУЗА", "НЕУДАЧА", "НАЖМИТЕ, ЧТОБЫ ПОПЫТАТЬСЯ ЕЩЕ РАЗ", "УСПЕХ",
     "ПЕРЕХОДИТЕ НА СЛЕДУЮЩИЙ УРОВЕНЬ", "ЗАГРУЗКА...", "НАЖМИТЕ, ЧТОБЫ ПРОДОЛЖИТЬ", "МУЗЫКА",
     "РЕКЛАМА БУДЕТ ПОКАЗАНА ЧЕРЕЗ"},
    "ADS OFF",
    "КРИСТАЛЛЫ",
    "КУПИТЬ",
    {"Это строительные элементы. Каждый из них имеет свою силу и ценность.",
     "Это начальная точка для строительства моста. Нажимайте на такие точки и тяните, чтобы построить.",
     "Это ваш бюджет на уровень. Вы должны уложиться в эту сумму. Ваше вознаграждение будет зависеть от "
     "итогового баланса.",
     "Здесь вы можете запустить поезд, отменить последнее действие, начать заново или поставить на паузу."},
    "УРОВЕНЬ"};

// The advertising countdown and the gem titles are expected in English. The escapes in the second
// page are zero-width spaces, written out because they would be invisible in the source.
const Labels kTurkish{
    "Turkish",
    {"OYNAMAK İÇİN DOKUNUN", "SEVİYELER", "DURAKLAT", "KAYBET", "TEKRAR DENEMEK İÇİN DOKUNUN", "KAZAN",
     "SONRAKİ SEVİYEYE DOKUNUN", "YÜKLENİYOR...", "DEVAM ETMEK İÇİN DOKUNUN", "MÜZİK", "TIME TO SHOW AD"},
    "REKLAM KAPALI",
    "GEMS",
    "SATIN AL",
    {"Bunlar yapı elemanlarıdır. Her birinin kendi gücü ve değeri vardır.",
     "Bu, köprüyü inşa etmek için başlangıç \u200b\u200bnoktasıdır. Bu tür noktalara tıklayın ve inşa etmek için "
     "sürükleyin.",
     "Bu, seviye başına bütçenizdir. Bu tutarı karşılamanız gerekir. Ödülünüz nihai bakiyeye bağlıdır.",
     "Buradan treni başlatabilir, son eylemi yeniden yapabilir, yeniden başlatabilir veya duraklatabilirsiniz."},
    "SEVİYE"};

// The loading text is in mixed case, unlike the capitals around it, and must match exactly.
const Labels kUkrainian{
    "Ukrainian",
    {"НАТИСНІТЬ ДЛЯ ПОЧАТКУ", "РІВНІ", "ПАУЗА", "НЕВДАЧА", "НАТИСНІТЬ, ЩОБ СПРОБУВАТИ ЗНОВУ", "УСПІХ",
     "НАТИСНУТИ НА НАСТУПНИЙ РІВЕНЬ", "Завантажується...", "НАТИСНІТЬ, ЩОБ ПРОДОВЖИТИ", "МУЗИКА",
     "РЕКЛАМА БУДЕ ПОКАЗАНА ЧЕРЕЗ"},
    "ADS OFF",
    "КРИСТАЛИ",
    "КУПИТИ",
    {"Це будівельні елементи. Кожен з них має свою силу та ціну.",
     "Це початкова точка для будівництва мосту. Клацніть на таку точу і тягніть, щоб побудувати.",
     "Це ваш бюджет для кожного рівня. Ви повинні не перевищити цю суму. Ваша винагорода залежатиме від "
     "остаточного балансу.",
     "Тут ви можете запустити потяг, відмінити останню дію, почати знову або призупинити."},
    "РІВЕНЬ"};

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character.
// "УР" is D0 A3 D0 A0, four bytes, and gives 2; an empty string gives 0.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

class LanguageManagerTest : public gametest::GameUiTest {
protected:
    // A language manager with every label, shopItems shop titles, two buy buttons, five
    // tutorial labels (the fifth is not a page) and the four flags; a UI manager for the captions.
    void LoadLabels(int shopItems = 3) {
        // The count is captured by value because the builder is stored as the scene and outlives
        // this call.
        Load([this, shopItems] {
            ui = Add<game::UIManager>("UIManager");
            ui->Cur_Level_menu = Add<Text>("Caption");
            lm = Add<LanguageManager>("LanguageManager");
            // Singles takes addresses inside lm, so the manager has to exist before this loop.
            for (auto* label : Singles()) *label = Label("single");
            for (int i = 0; i < shopItems; ++i) lm->shop_item.push_back(Label("shop"));
            for (int i = 0; i < 2; ++i) lm->buybtn.push_back(Label("buy"));
            for (int i = 0; i < 5; ++i) lm->Education_txt.push_back(Label("page"));
            lm->flag_country = Add<engine::Image>("Flag");
            for (const char* name : {"en", "ru", "tr", "uk"}) {
                auto sprite = std::make_shared<engine::Sprite>();
                // The name is what ExpectLabels compares to tell which flag was chosen.
                sprite->name = name;
                lm->flags_sp.push_back(sprite);
            }
            lm->LangPan = Object("LangPan");
        });
    }
    Text* Label(const std::string& text) {
        Text* t = Add<Text>("Label");
        t->text = text;
        return t;
    }
    // Returns pointers to the manager's own fields, so one list serves both to fill them and to
    // read them.
    std::array<engine::Ref<Text>*, 11> Singles() {
        return {&lm->playbtn,    &lm->levelsbtn,    &lm->pausetxt,   &lm->losetxt,
                &lm->taptotryagain, &lm->wintxt,    &lm->taptonextlvl, &lm->loadingtxt,
                &lm->educ_tap_to_cont, &lm->music_txt, &lm->timetoshow_ad};
    }
    // Reads the first shop title without a check, so the scene needs at least one. The count of
    // zero is tested elsewhere without this helper.
    void ExpectLabels(const Labels& want, const std::string& flag) {
        auto singles = Singles();
        for (size_t i = 0; i < singles.size(); ++i) EXPECT_EQ((*singles[i])->text, want.single[i]) << want.code << i;
        EXPECT_EQ(lm->shop_item[0]->text, want.adsOff) << want.code;
        for (size_t i = 1; i < lm->shop_item.size(); ++i) EXPECT_EQ(lm->shop_item[i]->text, want.gems) << want.code;
        for (const auto& b : lm->buybtn) EXPECT_EQ(b->text, want.buy) << want.code;
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lm->Education_txt[i]->text, want.education[i]) << want.code << i;
        EXPECT_EQ(lm->Education_txt[4]->text, "page");
        EXPECT_EQ(lm->flag_country->sprite->name, flag);
        EXPECT_EQ(ui->level_txt, want.level);
        EXPECT_EQ(ui->Cur_Level_menu->text, std::string(want.level) + " 0");
        // Choosing a language must also close the language panel.
        EXPECT_FALSE(lm->LangPan->activeSelf());
    }

    game::UIManager* ui = nullptr;
    LanguageManager* lm = nullptr;
};

// Until a language is set, the placeholders stay, the panel stays open and no preference is
// written.
TEST_F(LanguageManagerTest, StartRegistersAndLeavesTheLabelsAsAuthored) {
    LoadLabels();
    EXPECT_EQ(LanguageManager::languageManager.Get(), lm);
    EXPECT_EQ(lm->playbtn->text, "single");
    EXPECT_TRUE(lm->LangPan->activeSelf());
    EXPECT_FALSE(Prefs::HasKey("Language"));
}

TEST_F(LanguageManagerTest, EachLanguageWritesEveryLabelCaptionAndFlag) {
    LoadLabels();
    const std::pair<const Labels*, const char*> cases[] = {
        {&kEnglish, "en"}, {&kRussian, "ru"}, {&kTurkish, "tr"}, {&kUkrainian, "uk"}};
    for (const auto& [labels, flag] : cases) {
        // SetLanguage closes the panel, so it is reopened each round; otherwise the closed check
        // would prove nothing after the first language.
        lm->OpenLangPan();
        lm->SetLanguage(labels->code);
        EXPECT_EQ(Prefs::GetString("Language"), labels->code);
        ExpectLabels(*labels, flag);
    }
}

// The 21 bytes beyond the 108 characters are 17 two-byte Turkish letters, one extra each, and two
// zero-width spaces of three bytes, two extra each. An editor that strips the invisible characters
// would break these numbers.
TEST_F(LanguageManagerTest, TurkishStartingPointPageHoldsTwoZeroWidthSpaces) {
    LoadLabels();
    lm->SetLanguage("Turkish");
    const std::string& page = lm->Education_txt[1]->text;
    EXPECT_EQ(page.size(), 129u);
    EXPECT_EQ(CodePoints(page), 108u);
    // E2 80 8B is the UTF-8 form of one zero-width space.
    EXPECT_NE(page.find("başlangıç \xE2\x80\x8B\xE2\x80\x8Bnoktasıdır"), std::string::npos);
}

// Codes must match exactly: another case or a trailing space is enough to fall back.
TEST_F(LanguageManagerTest, AnyOtherCodeFallsBackToEnglishAndCorrectsTheStore) {
    LoadLabels();
    for (const char* code : {"", "english", "ENGLISH", "German", "Belarusian", "Russian "}) {
        // Going through Turkish first makes the fallback visible; a call that ignored the code
        // would leave Turkish text and fail.
        lm->SetLanguage("Turkish");
        lm->SetLanguage(code);
        EXPECT_EQ(Prefs::GetString("Language"), "English") << '"' << code << '"';
        ExpectLabels(kEnglish, "en");
    }
}

TEST_F(LanguageManagerTest, ShopTitlesFollowTheirCount) {
    for (int count : {0, 1, 3}) {
        // Each round builds a new scene and points lm at its new manager, so titles do not pile up
        // between counts.
        LoadLabels(count);
        lm->SetLanguage("Turkish");
        ASSERT_EQ(lm->shop_item.size(), size_t(count));
        if (count > 0) {
            EXPECT_EQ(lm->shop_item[0]->text, "REKLAM KAPALI");
        }
        // Starts at 1 because the first title is the advertising one; with a count of 0 or 1 the
        // loop does nothing.
        for (size_t i = 1; i < lm->shop_item.size(); ++i) EXPECT_EQ(lm->shop_item[i]->text, "GEMS");
    }
}

TEST_F(LanguageManagerTest, LanguagePanelOpensAndCloses) {
    LoadLabels();
    // The panel is active as built, so closing comes first to show a change.
    lm->CloseLangPan();
    EXPECT_FALSE(lm->LangPan->activeSelf());
    lm->OpenLangPan();
    EXPECT_TRUE(lm->LangPan->activeSelf());
}

}  // namespace
