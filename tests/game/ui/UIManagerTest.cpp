/*
 * Builds small scenes by hand, runs UIManager in them and checks what it leaves on panels, camera,
 * light, timer, captions, toolbar, budget bar and notifications. Each fixture has a loading helper
 * that fills in UIManager's fields inside Load, so they are set before the component starts;
 * preferences that matter at start are therefore stored before the helper is called. The tests
 * then call UIManager directly and move the clock with Seconds or Frames. Preferences, the time
 * scale and the probe's list are shared beyond a single scene, so tests set or clear them where
 * they matter.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/construction/BarCreator.h"
#include "game/levels/LevelManager.h"
#include "game/ui/Education.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/GameUiFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Prefs;
using engine::Vec3;
using game::UIManager;

namespace {

// Notes the order in which notification clones go.
class GoneProbe : public engine::Component {
public:
    // One list for the whole test program, which outlives the scenes and the clones that write to
    // it.
    static std::vector<std::string>& Gone() {
        static std::vector<std::string> g;
        return g;
    }
    // Reads the label while the clone is going, so the template needs a first child that carries a
    // Text.
    void OnDestroy() override {
        Gone().push_back(transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text);
    }
};

const Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// The pointers stay null until a loading helper has run. The derived fixtures set just the fields
// their tests need, so UIManager also has to start with its other fields unset.
class UIManagerTest : public gametest::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::TypeRegistry::Get().Component<GoneProbe>("GoneProbe");
        // The list is static, so without this a test would also see the clones of the tests before
        // it.
        GoneProbe::Gone().clear();
    }

    GameObject* Panel(const std::string& name, bool active = true) {
        GameObject* p = Object(name);
        p->SetActive(active);
        return p;
    }
    GameObject* Marker(const std::string& name, Vec3 at, Vec3 euler) {
        GameObject* m = Object(name);
        m->transform()->SetPositionAndRotation(at, engine::Quat::Euler(euler));
        return m;
    }

    // The menu and build screens, a camera with its pose markers, and a catalogue of levels
    // with these camera sizes.
    void LoadMenu(std::vector<float> camSizes = {5}) {
        // camSizes is captured by value because Restart builds the scene again after LoadMenu has
        // returned. The second run also points level, ui and tutorial at the new scene's objects.
        Load([this, camSizes] {
            level = Add<game::LevelManager>("LevelManager");
            for (size_t i = 0; i < camSizes.size(); ++i) {
                game::Level l;
                // The id equals the index, so Cur_Level 1 with sizes {3, 6.5} means the level of
                // size 6.5.
                l.id_level = int(i);
                l.cam_size = camSizes[i];
                level->levellist.push_back(l);
            }
            GameObject* cam = Object("Camera");
            level->m_cam = cam->AddComponent<engine::Camera>();
            ui = Add<UIManager>("UIManager");
            ui->Build_cam = cam;
            ui->CamPosMenuBack_Pos = Marker("MenuPose", {0, 2, -10}, {0, 0, 0});
            ui->CamPosBuild_Pos = Marker("BuildPose", {1, 3, -12}, {10, 0, 0});
            ui->Dir_Light = Object("Light")->AddComponent<engine::DirectionalLight>();
            // Shadow strength, volume and the panels below start away from the values the main
            // menu should give them, so a start that left them alone would fail the test.
            ui->Dir_Light->shadowStrength = 0.3f;
            ui->music = Object("Music")->AddComponent<engine::AudioSource>();
            ui->music->SetVolume(0.4f);
            ui->Fog = Panel("Fog");
            ui->Game_Panel_Main = Panel("GamePanelMain");
            ui->MainMenuBack_Pan = Panel("MainMenu", false);
            ui->Game_UI = Panel("GameUI");
            ui->Money_UI = Panel("MoneyUI", false);
            ui->Game_Pan = Panel("GamePan");
            ui->StartPan = Panel("StartPan");
            ui->Level_Pan = Panel("LevelPan", false);
            ui->Shop_panel = Panel("Shop", false);
            ui->Cur_level = Add<engine::Text>("Caption");
            ui->Cur_Level_menu = Add<engine::Text>("MenuCaption");
            ui->Cur_Level_game = Add<engine::Text>("GameCaption");
            tutorial = Add<game::Education>("Education");
            tutorial->Education_Pan = Panel("Tutorial", false);
        });
    }

    game::LevelManager* level = nullptr;
    UIManager* ui = nullptr;
    game::Education* tutorial = nullptr;
};

TEST_F(UIManagerTest, StartOpensTheMainMenuWithTheCameraAtTheMenuPose) {
    // Stored before loading, since the menu caption is already checked right after the start.
    Prefs::SetInt("CurLevel", 3);
    LoadMenu();
    EXPECT_EQ(UIManager::uIManager.Get(), ui);
    EXPECT_FLOAT_EQ(ui->music->volume(), 1.f);
    EXPECT_FALSE(ui->Fog->activeSelf());
    EXPECT_FLOAT_EQ(ui->Dir_Light->shadowStrength, 1.f);
    EXPECT_FALSE(ui->Game_Panel_Main->activeSelf());
    EXPECT_TRUE(ui->MainMenuBack_Pan->activeSelf());
    EXPECT_FALSE(ui->Game_UI->activeSelf());
    EXPECT_TRUE(ui->Money_UI->activeSelf());
    EXPECT_FALSE(ui->Game_Pan->activeSelf());
    EXPECT_EQ(ui->Build_cam->transform()->position(), (Vec3{0, 2, -10}));
    EXPECT_EQ(ui->Cur_Level_menu->text, "LEVEL 3");
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(UIManagerTest, PlaySceneStopsTimeAndStartsTheTimerThatCountsRealSeconds) {
    LoadMenu({3, 6.5f});
    // Picks the second size, so that a camera that took the first level's 3 would be noticed.
    level->Cur_Level = 1;
    ui->PlayScene();
    EXPECT_EQ(ui->timer_sec, 1);
    EXPECT_EQ(ui->delta, 1);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_FLOAT_EQ(ui->Dir_Light->shadowStrength, 0.f);
    EXPECT_FLOAT_EQ(level->m_cam->orthographicSize, 6.5f);
    EXPECT_FLOAT_EQ(level->Cur_cam_size, 6.5f);
    EXPECT_EQ(ui->Build_cam->transform()->position(), (Vec3{1, 3, -12}));
    EXPECT_TRUE(ui->Game_Panel_Main->activeSelf());
    EXPECT_FALSE(ui->MainMenuBack_Pan->activeSelf());
    EXPECT_FALSE(ui->StartPan->activeSelf());
    EXPECT_TRUE(ui->Game_Pan->activeSelf());

    // The count is 1 as soon as PlayScene returns, and the next step is due a whole second later:
    // still 1 after half a second, 2 after both halves.
    Seconds(0.5);
    EXPECT_EQ(ui->timer_sec, 1);
    Seconds(0.5);
    EXPECT_EQ(ui->timer_sec, 2);  // with time still stopped
}

TEST_F(UIManagerTest, TimerRollsOverAtFiftyNineAlsoWhenStopped) {
    LoadMenu();
    ui->PlayScene();
    // Set by hand to spare the test 58 ticks.
    ui->timer_sec = 58;
    Seconds(1);
    EXPECT_EQ(ui->timer_sec, 59);
    Seconds(1);
    EXPECT_EQ(ui->timer_min, 1);
    EXPECT_EQ(ui->timer_sec, 0);

    // The values fit a tick that at 59 adds a minute, sets the seconds to -1 and then adds delta.
    // With delta 1 that gives -1 + 1 = 0, as above; with delta 0 the seconds stay at -1 and no
    // further minute is added, until delta is 1 again and the next tick brings them to 0.
    ui->timer_sec = 59;
    ui->delta = 0;
    Seconds(1);
    EXPECT_EQ(ui->timer_min, 2);
    EXPECT_EQ(ui->timer_sec, -1);
    Seconds(1);
    EXPECT_EQ(ui->timer_sec, -1);  // stopped
    ui->delta = 1;
    Seconds(1);
    EXPECT_EQ(ui->timer_min, 2);
    EXPECT_EQ(ui->timer_sec, 0);
}

TEST_F(UIManagerTest, PlaySceneShowsTheTutorialUntilItIsFinished) {
    struct Case {
        bool stored;
        int educated;
        bool shown;
    };
    // Only a stored 1 hides the tutorial; a missing key, 0 and 2 all show it.
    for (const Case c : {Case{false, 0, true}, Case{true, 0, true}, Case{true, 2, true}, Case{true, 1, false}}) {
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("Educated", c.educated);
        // A fresh scene for each case, because the tutorial panel opened by the case before would
        // still be active.
        LoadMenu();
        ui->PlayScene();
        EXPECT_EQ(tutorial->Education_Pan->activeSelf(), c.shown) << "Educated " << c.educated;
    }
}

TEST_F(UIManagerTest, LevelListAndShopSwapOnlyTheirOwnPanels) {
    LoadMenu();
    ui->OpenLevelList();
    EXPECT_TRUE(ui->Level_Pan->activeSelf());
    EXPECT_FALSE(ui->StartPan->activeSelf());
    EXPECT_TRUE(ui->MainMenuBack_Pan->activeSelf());
    ui->CloseLevelList();
    EXPECT_FALSE(ui->Level_Pan->activeSelf());
    EXPECT_TRUE(ui->StartPan->activeSelf());

    // The shop is opened with the level list already closed, so the last two checks show that
    // closing it leaves both other panels as they were.
    ui->OpenShop(true);
    EXPECT_TRUE(ui->Shop_panel->activeSelf());
    ui->OpenShop(false);
    EXPECT_FALSE(ui->Shop_panel->activeSelf());
    EXPECT_TRUE(ui->StartPan->activeSelf());
    EXPECT_FALSE(ui->Level_Pan->activeSelf());
}

TEST_F(UIManagerTest, RestartReloadsIntoTheMainMenu) {
    LoadMenu();
    ui->PlayScene();
    ui->Restart();
    // The reload needs a frame to take place. The check after it is an ASSERT because ui would
    // otherwise still point into the old scene.
    Frames(1);
    ASSERT_EQ(UIManager::uIManager.Get(), ui);  // the reloaded scene's own
    EXPECT_FALSE(ui->Game_Pan->activeSelf());
    EXPECT_EQ(ui->Build_cam->transform()->position(), (Vec3{0, 2, -10}));
    EXPECT_TRUE(ui->MainMenuBack_Pan->activeSelf());
    EXPECT_EQ(ui->timer_sec, 0);
}

TEST_F(UIManagerTest, LevelCaptionsFollowTheStoredLanguageAndLevel) {
    struct Case {
        const char* language;
        int level;  // < 0: no "CurLevel"
        const char* word;
    };
    // The language name must match exactly: "russian" in lower case falls back to the English
    // word.
    for (const Case c : {Case{"English", -1, "LEVEL"}, Case{"Russian", 0, "УРОВЕНЬ"}, Case{"Ukrainian", 4, "РІВЕНЬ"},
                         Case{"Turkish", 12, "SEVİYE"}, Case{"russian", 2, "LEVEL"}, Case{"", 1, "LEVEL"}}) {
        Prefs::DeleteAll();
        Prefs::SetString("Language", c.language);
        if (c.level >= 0) Prefs::SetInt("CurLevel", c.level);
        LoadMenu();
        // A missing "CurLevel" reads as level 0, so -1 is raised to 0 here and the first case
        // expects "LEVEL 0".
        const std::string caption = std::string(c.word) + " " + std::to_string(std::max(c.level, 0));
        EXPECT_EQ(ui->level_txt, c.word);
        EXPECT_EQ(ui->Cur_level->text, caption);
        EXPECT_EQ(ui->Cur_Level_menu->text, caption);
        EXPECT_EQ(ui->Cur_Level_game->text, caption);
    }
}

TEST_F(UIManagerTest, ScrollToBottomShowsTheTopAndHoldsTheViewForATenthOfScaledTime) {
    engine::ScrollRect* view = nullptr;
    Load([&] {
        GameObject* canvas = Object("Canvas");
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {1280, 720};
        GameObject* port = Object("View", canvas);
        port->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
        GameObject* content = Object("Content", port);
        // Content of 600 in a view of 100 leaves 500 to scroll, so top and bottom are different
        // positions.
        content->AddComponent<engine::RectTransform>()->sizeDelta = {200, 600};
        view = port->AddComponent<engine::ScrollRect>();
        view->content = content->GetComponent<engine::RectTransform>();
        ui = Add<UIManager>("UIManager");
        ui->ScrollRect = view;
    });
    // Starts at the bottom, so that the 1 expected below has to come from ScrollToBottom.
    view->SetVerticalNormalizedPosition(0);
    engine::Time::timeScale = 0;
    ui->ScrollToBottom();
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.f);
    EXPECT_FALSE(view->enabled());
    Seconds(1);
    EXPECT_FALSE(view->enabled());  // scaled time stands still
    engine::Time::timeScale = 1;
    // 0.05 s of scaled time is short of the tenth; the 0.1 s after it makes 0.15 s and passes it.
    Seconds(0.05);
    EXPECT_FALSE(view->enabled());
    Seconds(0.1);
    EXPECT_TRUE(view->enabled());
}

// Three bar kinds, the second locked by the level list.
class ToolbarTest : public UIManagerTest {
protected:
    // Buttons and bar kinds are filled in the same loop, so index i means the same kind in both
    // lists; ChangeBar takes that index.
    void LoadToolbar() {
        Load([this] {
            ui = Add<UIManager>("UIManager");
            creator = Add<game::BarCreator>("BarCreator");
            ui->barCreator = creator;
            for (int i = 0; i < 3; ++i) {
                GameObject* btn = Object("Bar" + std::to_string(i));
                btn->AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.2f, 1};
                auto* b = btn->AddComponent<engine::Button>();
                b->onClick.push_back({ui, "ChangeBar", {engine::Value(i)}});
                ui->BarButtons.push_back(b);
                creator->Bars.push_back(Object("BarKind" + std::to_string(i)));
            }
        });
        // Locked after loading, so the start has run with all three buttons enabled. The grey is
        // painted here by hand, and finding it unchanged later shows that ChangeBar skipped the
        // button.
        ui->BarButtons[1]->SetEnabled(false);
        ColorOf(1) = kGrey;
    }
    // Returns a reference into the Image, so that it can be assigned as well as compared.
    Color& ColorOf(int i) { return ui->BarButtons[size_t(i)]->gameObject()->GetComponent<engine::Image>()->color; }

    game::BarCreator* creator = nullptr;
};

TEST_F(ToolbarTest, StartSelectsTheFirstKind) {
    LoadToolbar();
    EXPECT_EQ(ColorOf(0), kGreen);
    EXPECT_EQ(creator->BarToInstantiate.Get(), creator->Bars[0].Get());
}

TEST_F(ToolbarTest, ChangeBarMarksTheChosenKindAndLeavesLockedOnesGrey) {
    LoadToolbar();
    ui->ChangeBar(2);
    EXPECT_EQ(ColorOf(0), kWhite);
    EXPECT_EQ(ColorOf(1), kGrey);
    EXPECT_EQ(ColorOf(2), kGreen);
    EXPECT_EQ(creator->BarToInstantiate.Get(), creator->Bars[2].Get());
    // Choosing the current kind again must not turn its button white.
    ui->ChangeBar(2);
    EXPECT_EQ(ColorOf(2), kGreen);
    ui->ChangeBar(0);
    EXPECT_EQ(ColorOf(0), kGreen);
    EXPECT_EQ(ColorOf(2), kWhite);
}

class BudgetDisplayTest : public UIManagerTest {
protected:
    void LoadBudget() {
        Load([this] {
            ui = Add<UIManager>("UIManager");
            ui->BudgetText = Add<engine::Text>("Budget");
            GameObject* bar = Object("BudgetBar");
            ui->BudgetSlider = bar->AddComponent<engine::Slider>();
            GameObject* fill = Object("Fill", bar);
            fillImage = fill->AddComponent<engine::Image>();
            // The fill's RectTransform sits on the same object as its Image, which is how the
            // colour of the bar can be checked through fillImage.
            ui->BudgetSlider->fillRect = fill->AddComponent<engine::RectTransform>();
            // Runs from red at 0 to green at 1, so different fills give different colours.
            ui->myGradient.colorKeys = {{{1, 0, 0, 1}, 0.f}, {{0, 1, 0, 1}, 1.f}};
        });
    }
    engine::Image* fillImage = nullptr;
};

TEST_F(BudgetDisplayTest, ShowsTheWholeAmountAndColoursTheBarByItsClampedFill) {
    struct Case {
        float current, whole;
        const char* text;
        float fill;
    };
    LoadBudget();
    // The fill is current / whole held to 0..1, while the text keeps the unclamped amount: 1500 of
    // 1000 shows "1500$" with a full bar. The text rounds down, not towards zero: 249.5 gives 249
    // and -0.5 gives -1.
    for (const Case c : {Case{1000, 1000, "1000$", 1}, Case{0, 1000, "0$", 0}, Case{249.5f, 1000, "249$", 0.2495f},
                         Case{99.9f, 1000, "99$", 0.0999f}, Case{-0.5f, 1000, "-1$", 0}, Case{1500, 1000, "1500$", 1}}) {
        ui->UpdateBudgetUI(c.current, c.whole);
        EXPECT_EQ(ui->BudgetText->text, c.text);
        EXPECT_FLOAT_EQ(ui->BudgetSlider->value(), c.fill) << c.text;
        EXPECT_EQ(fillImage->color, ui->myGradient.Evaluate(c.fill)) << c.text;
    }
}

class NotificationTest : public UIManagerTest {
protected:
    void LoadNotes() {
        Load([this] {
            ui = Add<UIManager>("UIManager");
            ui->Note_Parent = Object("Notes");
            // Away from the origin, so that a clone left at zero would not pass for one placed at
            // the holder.
            ui->Note_Parent->transform()->SetPosition({4, 5, 0});
            // The template is made apart from the scene's objects, so it is not among the holder's
            // children that Shown lists. Its clones carry the probe along.
            GameObject* note = e.templates().CreateObject("Note");
            note->AddComponent<GoneProbe>();
            e.templates().CreateObject("Label", note->transform())->AddComponent<engine::Text>();
            ui->Notification_pr = note;
        });
    }
    // Lists the labels in child order, which puts the oldest notification first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (engine::Transform* t : ui->Note_Parent->transform()->Children())
            out.push_back(t->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text);
        return out;
    }
};

TEST_F(NotificationTest, ShowsTheTextAtOnceUnderTheHolderAndKeepsItTwoRealSeconds) {
    LoadNotes();
    // With time stopped, only a wait in real seconds can remove the note. The checks at 1.95 s and
    // 2.05 s close in on the two seconds from both sides.
    engine::Time::timeScale = 0;
    ui->Notification("Not enough money");
    ASSERT_EQ(Shown(), std::vector<std::string>{"Not enough money"});
    engine::Transform* clone = ui->Note_Parent->transform()->GetChild(0);
    EXPECT_EQ(clone->position(), (Vec3{4, 5, 0}));
    Seconds(1.95);
    EXPECT_EQ(Shown().size(), 1u);
    Seconds(0.1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(NotificationTest, TwoInOneFrameStackAsLaterChildrenAndGoFirstFirst) {
    LoadNotes();
    ui->Notification("first");
    ui->Notification("");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", ""}));
    Seconds(1.95);
    EXPECT_EQ(Shown().size(), 2u);
    Seconds(0.1);
    EXPECT_TRUE(Shown().empty());
    // Both clones go between two looks at the holder, so Shown cannot tell which went first; the
    // probe's list can.
    EXPECT_EQ(GoneProbe::Gone(), (std::vector<std::string>{"first", ""}));
}

}  // namespace
