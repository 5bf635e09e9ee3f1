/*
 * Checks how the level list, the bar buttons and the scenery shop are filled from the catalogue
 * and from the progress kept in Prefs. Load builds a scene with the templates, holders and marker
 * sprites the level manager needs. A test then writes its preferences or edits the catalogue, and
 * Fill builds the lists from that state, so anything set after Fill comes too late. Entry and Tile
 * read the results back by child index, and sprites are told apart by pointer or by name.
 */
#include <gtest/gtest.h>

#include "../fixtures/LevelRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/time/Time.h"
#include "game/levels/Level_pref.h"
#include "game/levels/Sucha_pref.h"
#include "game/ui/UIManager.h"

using engine::GameObject;
using engine::Prefs;
using engine::Sprite;
using fixtures::LevelRig;
using game::Level_pref;
using game::Sucha_pref;

namespace {

// Only the name is set, which is enough to tell which sprite the list picked. Each call makes a
// separate object, so two pictures with the same name still differ by pointer.
std::shared_ptr<Sprite> Picture(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// A level entry template as the list expects it.
GameObject* LevelEntryTemplate(fixtures::GameWorld& w) {
    GameObject* entry = w.Template("LevelEntry");
    auto* pref = entry->AddComponent<Level_pref>();
    pref->Level_numb_txt = w.Template("Caption", entry)->AddComponent<engine::Text>();
    pref->Outline = entry->AddComponent<engine::Image>();
    // The picture sits on a child of its own because the entry object already carries the
    // outline's Image.
    pref->Sucha_img = w.Template("Picture", entry)->AddComponent<engine::Image>();
    pref->Choose_btn = entry->AddComponent<engine::Button>();
    // Stars and lock are separate holders, since the list shows exactly one of them: the stars on
    // an open entry, the lock on a closed one.
    pref->Star_Parent = w.Template("Stars", entry);
    pref->Star_To_Open = w.Template("Lock", entry);
    for (int i = 0; i < 3; ++i) {
        auto* star = w.Template("Star" + std::to_string(i), pref->Star_Parent.Get())->AddComponent<engine::Image>();
        // Every star starts unlit, so a "star_on" seen after the fill can only have been put there
        // by the fill.
        star->sprite = Picture("star_off");
        pref->Stars.push_back(star);
    }
    return entry;
}

// A shop tile as the level manager expects it. The price text is left unset here, because the tile
// writes it itself once it has started.
GameObject* ShopTileTemplate(fixtures::GameWorld& w) {
    GameObject* tile = w.Template("ShopTile");
    auto* pref = tile->AddComponent<Sucha_pref>();
    pref->Outline = tile->AddComponent<engine::Image>();
    pref->Sucha_img = w.Template("Picture", tile)->AddComponent<engine::Image>();
    pref->cost_txt = w.Template("Price", tile)->AddComponent<engine::Text>();
    pref->_close_block = w.Template("Lock", tile);
    return tile;
}

class LevelList : public ::testing::Test {
protected:
    // Builds a fresh scene with this many catalogue levels. A test may call it again, as the bar
    // test does for each case; rig then points into the new scene.
    void Load(int levels) {
        w.Load([&, levels] {
            // The rig comes first: the catalogue and the level manager used below both belong to
            // it.
            rig = LevelRig::Build(w);
            rig.Catalogue(levels);
            game::LevelManager& lm = *rig.levels;
            GameObject* ui = w.Object("UI");
            // Fill reaches this component through the static UIManager::uIManager, so the scene
            // needs one even though no test looks at it directly.
            ui->AddComponent<game::UIManager>();
            GameObject* list = w.Object("LevelList", ui);
            lm.scrollRect = list->AddComponent<engine::ScrollRect>();
            lm.Level_list_content = w.Object("Content", list);
            lm.Level_List_Prefab = LevelEntryTemplate(w);
            lm.Sucha_list_content = w.Object("ShopContent", ui);
            lm.Sucha_list_Prefab = ShopTileTemplate(w);
            // A button's position is its bar kind: the unlock test compares button i with the i-th
            // flag of its case.
            for (int i = 0; i < 5; ++i) lm.Bar_Btns.push_back(w.Object("Bar" + std::to_string(i), ui));
            for (auto& b : lm.Bar_Btns) {
                b->AddComponent<engine::Button>();
                b->AddComponent<engine::Image>();
            }
            // The order carries the meaning: locked, open, current, passed. The frame tests expect
            // these exact pointers, so swapping two of them here gives entries the wrong frame.
            lm.ramka_lvl_sp = {frameLocked, frameOpen, frameCurrent, framePassed};
            // Ordered like the level frames, but with three states: not owned, owned, chosen.
            lm.Ramka_such_sp = {Picture("tile_locked"), Picture("tile_owned"), Picture("tile_chosen")};
            lm.sucha_sp_act = {sceneryOpen};
            lm.sucha_sp_non_act = {sceneryLocked};
            lm.star_act = starOn;
        });
    }
    // The caption prefix has to be in place before the list is filled, as an open entry's text is
    // built from it: "LEVEL" and index 7 give "LEVEL 7".
    void Fill() {
        game::UIManager::uIManager->level_txt = "LEVEL";
        rig.levels->FillLevelList();
    }
    // Children are in catalogue order, so the child index is the level number. Call it only after
    // Fill, when the children exist.
    Level_pref& Entry(int i) const {
        return *rig.levels->Level_list_content->transform()->GetChild(size_t(i))->gameObject()->GetComponent<Level_pref>();
    }
    Sucha_pref& Tile(int i) const {
        return *rig.levels->Sucha_list_content->transform()->GetChild(size_t(i))->gameObject()->GetComponent<Sucha_pref>();
    }

    fixtures::GameWorld w;
    LevelRig rig;
    // Kept as members so that a test can compare an entry's sprite with the very object handed to
    // the level manager.
    std::shared_ptr<Sprite> frameLocked = Picture("locked"), frameOpen = Picture("open"),
                            frameCurrent = Picture("current"), framePassed = Picture("passed");
    std::shared_ptr<Sprite> sceneryOpen = Picture("scenery"), sceneryLocked = Picture("scenery_grey");
    std::shared_ptr<Sprite> starOn = Picture("star_on");
};

// One star total and one level looked at under it. The caption is the level's name when open and
// "stars owned/stars needed" when locked.
struct UnlockCase {
    int stars, level;
    bool open;
    std::string caption;
};

class UnlockRule : public LevelList, public ::testing::WithParamInterface<UnlockCase> {};

// The price per level rises along the list: level 8 asks for 8 stars, but level 11 asks for 22 and
// level 12 for 24, two per level. Level 7 opens with exactly 7, so reaching the number is enough.
// Level 0 is open even with a total of -3.
INSTANTIATE_TEST_SUITE_P(StarsNeeded, UnlockRule,
                         ::testing::Values(UnlockCase{7, 0, true, "LEVEL 0"}, UnlockCase{7, 7, true, "LEVEL 7"},
                                           UnlockCase{7, 8, false, "7/8"}, UnlockCase{7, 12, false, "7/24"},
                                           UnlockCase{20, 10, true, "LEVEL 10"}, UnlockCase{20, 11, false, "20/22"},
                                           UnlockCase{-3, 0, true, "LEVEL 0"}));

TEST_P(UnlockRule, OpensByTheStarTotal) {
    const UnlockCase& c = GetParam();
    // Thirteen levels make index 12, the highest one in the cases, the last entry.
    Load(13);
    Prefs::SetInt("StarCount", c.stars);
    // The current level is the same in every case, so only the star total can change the result.
    Prefs::SetInt("CurLevel", 0);
    Fill();
    const Level_pref& e = Entry(c.level);
    EXPECT_EQ(e.Level_numb, c.level);
    EXPECT_EQ(e._open, c.open);
    EXPECT_EQ(e.Level_numb_txt->text, c.caption);
    EXPECT_EQ(e.Choose_btn->interactable, c.open);
    EXPECT_EQ(e.Star_Parent->activeSelf(), c.open);
    EXPECT_EQ(e.Star_To_Open->activeSelf(), !c.open);
    EXPECT_EQ(e.Sucha_img->sprite, c.open ? sceneryOpen : sceneryLocked);
}

// At current level 4 only the first button works; level 5 adds the second and the fourth, level 15
// the third. The fifth stays off in all three cases.
TEST_F(LevelList, BarKindsUnlockWithTheCurrentLevel) {
    struct Case {
        int curLevel;
        std::vector<bool> available;
    };
    for (const Case& c : {Case{4, {true, false, false, false, false}}, Case{5, {true, true, false, true, false}},
                          Case{15, {true, true, true, true, false}}}) {
        // A new scene for each case, so no button keeps the state that the case before gave it.
        Load(1);
        Prefs::SetInt("CurLevel", c.curLevel);
        Fill();
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE("CurLevel " + std::to_string(c.curLevel) + ", button " + std::to_string(i));
            GameObject& b = *rig.levels->Bar_Btns[i];
            EXPECT_EQ(b.GetComponent<engine::Button>()->enabled(), c.available[i]);
            const engine::Color lit{255, 255, 255, 255}, dim{0.5f, 0.5f, 0.5f, 1};
            EXPECT_EQ(b.GetComponent<engine::Image>()->color, c.available[i] ? lit : dim);
        }
    }
}

TEST_F(LevelList, OpenEntriesShowFramesAndEarnedStars) {
    Load(6);
    // The list reads the catalogue when it is filled, so results are written here first. The
    // per-level stars do not add up to StarCount and need not: locking goes by the preference, 4,
    // which leaves level 5 closed.
    auto& levels = rig.levels->levellist;
    levels[1].lvl_passed = true;
    levels[1].stars = 2;
    levels[2].lvl_passed = true;
    levels[2].stars = 3;
    levels[5].stars = 3;  // locked: its stars are not shown
    Prefs::SetInt("StarCount", 4);
    Prefs::SetInt("CurLevel", 2);
    Fill();

    EXPECT_EQ(Entry(0).Outline->sprite, frameOpen);
    EXPECT_FALSE(Entry(0)._passed);
    EXPECT_EQ(Entry(1).Outline->sprite, framePassed);
    EXPECT_TRUE(Entry(1)._passed);
    EXPECT_FALSE(Entry(1).curent_lvl);
    // The current level keeps its frame although it was passed.
    EXPECT_EQ(Entry(2).Outline->sprite, frameCurrent);
    EXPECT_TRUE(Entry(2).curent_lvl);
    // The states exclude each other in the entry: being current wins, so _passed stays false
    // although the catalogue says the level was passed.
    EXPECT_FALSE(Entry(2)._passed);
    EXPECT_EQ(Entry(5).Outline->sprite, frameLocked);

    // Names are compared rather than pointers, because each unlit star of the template has a
    // sprite object of its own.
    auto starSprites = [](const Level_pref& e) {
        std::vector<std::string> out;
        for (const auto& s : e.Stars) out.push_back(s->sprite->name);
        return out;
    };
    EXPECT_EQ(starSprites(Entry(1)), (std::vector<std::string>{"star_on", "star_on", "star_off"}));
    EXPECT_EQ(starSprites(Entry(5)), (std::vector<std::string>{"star_off", "star_off", "star_off"}));
    // The entry still records the level's stars while it is locked; only their display is held
    // back.
    EXPECT_EQ(Entry(5).star_count, 3);
}

TEST_F(LevelList, ShopTilesShowOwnershipAndPrice) {
    Load(1);
    // Each row gives id, cost, picture when owned, picture when not, and whether it is owned. With
    // CurSucha at 1 the rows cover owned, owned and chosen, and not owned.
    rig.levels->suchalist = {{0, 0, Picture("a_on"), Picture("a_off"), true},
                             {1, 40, Picture("b_on"), Picture("b_off"), true},
                             {2, 90, Picture("c_on"), Picture("c_off"), false}};
    Prefs::SetInt("CurSucha", 1);
    Fill();
    w.Frames();  // the tiles start and write their prices

    struct Expect {
        std::string frame, picture;
        bool locked;
    };
    // Being chosen changes only the frame. The picture and the lock follow ownership, so tile 1
    // shows "b_on" without a lock.
    const Expect expected[] = {{"tile_owned", "a_on", false}, {"tile_chosen", "b_on", false}, {"tile_locked", "c_off", true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("scenery " + std::to_string(i));
        const Sucha_pref& t = Tile(i);
        EXPECT_EQ(t.id, i);
        EXPECT_EQ(t.cost, rig.levels->suchalist[size_t(i)].cost);
        EXPECT_EQ(t._open, !expected[i].locked);
        EXPECT_EQ(t.Outline->sprite->name, expected[i].frame);
        EXPECT_EQ(t.Sucha_img->sprite->name, expected[i].picture);
        EXPECT_EQ(t._close_block->activeSelf(), expected[i].locked);
        EXPECT_EQ(t.cost_txt->text, std::to_string(t.cost));
    }
}

TEST_F(LevelList, FillingHoldsTheListStillForATenthOfASecond) {
    Load(3);
    Fill();
    engine::ScrollRect& view = *rig.levels->scrollRect;
    EXPECT_FALSE(view.enabled());
    engine::Time::timeScale = 0;  // the pause is in scaled time
    // At 60 frames a second this is 0.2 s of real time, twice the pause, so a wait in unscaled
    // time would have ended here.
    w.Frames(12);
    EXPECT_FALSE(view.enabled());
    engine::Time::timeScale = 1;
    // Five frames are about 0.083 s, still inside the pause; the two after them make 0.117 s, just
    // past it.
    w.Frames(5);
    EXPECT_FALSE(view.enabled());
    w.Frames(2);
    EXPECT_TRUE(view.enabled());
}

}  // namespace
