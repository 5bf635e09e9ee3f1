/*
 * Walks the tutorial through its pages and checks which page is active, whether the panel shows
 * and when the "Educated" preference is written. LoadPages builds the scene, EducationStart opens
 * the first page, and NextEduc moves on until it closes the panel.
 */
#include "game/ui/Education.h"
#include "tests/game/ui/GameUiFixture.h"

using engine::GameObject;
using engine::Prefs;
using game::Education;

namespace {

class EducationTest : public gametest::GameUiTest {
protected:
    void LoadPages(int pages) {
        Load([this, pages] {
            tutorial = Add<Education>("Education");
            tutorial->Education_Pan = Object("Panel");
            tutorial->Education_Pan->SetActive(false);
            // Pages sit under the panel, so the checks read each page's own flag, which stays set
            // when the panel is hidden.
            for (int i = 0; i < pages; ++i) tutorial->EducationPunkt.push_back(Object("Page", tutorial->Education_Pan.Get()));
        });
    }
    // Which pages are active, as "1000".
    std::string Pages() const {
        std::string out;
        for (const auto& p : tutorial->EducationPunkt) out += p->activeSelf() ? '1' : '0';
        return out;
    }
    bool PanelShown() const { return tutorial->Education_Pan->activeSelf(); }

    Education* tutorial = nullptr;
};

TEST_F(EducationTest, RegistersWhenCreated) {
    LoadPages(4);
    EXPECT_EQ(Education::education.Get(), tutorial);
}

// Three presses turn pages; the fourth closes the panel, and not before then is the preference
// stored.
TEST_F(EducationTest, FourPagesThenClosedForGood) {
    LoadPages(4);
    tutorial->EducationStart();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Pages(), "1000");
    for (const char* want : {"0100", "0010", "0001"}) {
        tutorial->NextEduc();
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(Pages(), want);
        EXPECT_FALSE(Prefs::HasKey("Educated"));
    }
    tutorial->NextEduc();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Prefs::GetInt("Educated"), 1);
}

TEST_F(EducationTest, TheLastPageIsTheFourthWhateverTheSceneHolds) {
    LoadPages(6);
    tutorial->EducationStart();
    for (int i = 0; i < 4; ++i) tutorial->NextEduc();
    EXPECT_FALSE(PanelShown());
    // Index 3 stays active under the closed panel, and the two extra pages are never reached.
    EXPECT_EQ(Pages(), "000100");
    EXPECT_EQ(Prefs::GetInt("Educated"), 1);
}

TEST_F(EducationTest, AReloadStartsAgainAtTheFirstPage) {
    LoadPages(4);
    tutorial->EducationStart();
    tutorial->NextEduc();
    tutorial->NextEduc();
    // Loading runs the stored builder again, which points tutorial at the new object.
    e.LoadScene(0);
    Frames(1);
    tutorial->EducationStart();
    EXPECT_EQ(tutorial->a, 0);
    EXPECT_EQ(Pages(), "1000");
    EXPECT_FALSE(Prefs::HasKey("Educated"));
}

}  // namespace
