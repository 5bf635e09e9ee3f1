/*
 * Tells the engine's type registry which components of the interface exist, and under which names
 * their fields, operations and static slots can be reached. RegisterInterfaceTypes is the one
 * entry point and calls the rest. Classes with private members to expose go through the
 * InterfaceTypes struct, because friendship is granted to that name; the others are registered by
 * free code that can see only public members. The quoted names are separate from the C++ ones, so
 * renaming a member does not rename what data refers to.
 */
#include "game/ui/InterfaceTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/construction/BarCreator.h"
#include "game/ui/BuildViewZoom.h"
#include "game/ui/Education.h"
#include "game/ui/GemBalance.h"
#include "game/ui/KindButton.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LocalisedLabel.h"
#include "game/ui/NextLevel.h"
#include "game/ui/ProjectPage.h"
#include "game/ui/PressedBtn.h"
#include "game/ui/ReplayShare.h"
#include "game/ui/SavingNotice.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::TypeRegistry;

// Friend of the classes whose private fields scene data and scenarios may read.
struct InterfaceTypes {
    // These three take the builder by reference and add to the same UIManager entry, which is only
    // split up for its length. The functions below them each open an entry of their own.
    static void UIManagerFields(TypeRegistry::Builder<UIManager>& b);
    static void UIManagerRunFields(TypeRegistry::Builder<UIManager>& b);
    static void UIManagerOps(TypeRegistry::Builder<UIManager>& b);
    static void LanguageManagerType();
    static void EducationType();
    static void PressedBtnType();
};

// Slot takes the static reference through which other classes find the manager, as RunSteps and
// KindButton do; Field takes ordinary members. Each name is tied to its member by hand, so a pair
// that is mixed up still compiles when both members have the same type.
void InterfaceTypes::UIManagerFields(TypeRegistry::Builder<UIManager>& b) {
    b.Slot("uIManager", &UIManager::uIManager)
        .Field("timer_sec", &UIManager::timer_sec)
        .Field("timer_min", &UIManager::timer_min)
        .Field("delta", &UIManager::delta)
        .Field("BarButtons", &UIManager::BarButtons)
        .Field("barCreator", &UIManager::barCreator)
        .Field("BudgetSlider", &UIManager::BudgetSlider)
        .Field("BudgetText", &UIManager::BudgetText)
        .Field("Cur_level", &UIManager::Cur_level)
        .Field("Cur_Level_menu", &UIManager::Cur_Level_menu)
        .Field("Cur_Level_game", &UIManager::Cur_Level_game)
        .Field("Star_Count", &UIManager::Star_Count)
        .Field("Gems_Count", &UIManager::Gems_Count)
        .Field("myGradient", &UIManager::myGradient)
        .Field("level_txt", &UIManager::level_txt)
        .Field("Points_Parent", &UIManager::Points_Parent)
        .Field("points", &UIManager::points)
        .Field("Bar_Parent", &UIManager::Bar_Parent)
        .Field("bars", &UIManager::bars)
        .Field("Transition", &UIManager::Transition)
        .Field("Dir_Light", &UIManager::Dir_Light)
        .Field("Game_cam5", &UIManager::Game_cam5)
        .Field("Game_cam6", &UIManager::Game_cam6)
        .Field("Game_cam6_5", &UIManager::Game_cam6_5)
        .Field("Game_cam7", &UIManager::Game_cam7)
        .Field("CamPosBuild_Pos", &UIManager::CamPosBuild_Pos)
        .Field("CamPosMenuBack_Pos", &UIManager::CamPosMenuBack_Pos)
        .Field("Build_cam", &UIManager::Build_cam)
        .Field("Grid", &UIManager::Grid)
        .Field("dop_cyl1", &UIManager::dop_cyl1)
        .Field("dop_cyl2", &UIManager::dop_cyl2)
        .Field("StartPan", &UIManager::StartPan)
        .Field("LossPan", &UIManager::LossPan)
        .Field("WinPan", &UIManager::WinPan)
        .Field("Notification_pr", &UIManager::Notification_pr)
        .Field("Note_Parent", &UIManager::Note_Parent)
        .Field("Level_Pan", &UIManager::Level_Pan)
        .Field("Game_Pan", &UIManager::Game_Pan)
        .Field("Pause_Pan", &UIManager::Pause_Pan)
        .Field("Game_Panel_Main", &UIManager::Game_Panel_Main)
        .Field("MainMenuBack_Pan", &UIManager::MainMenuBack_Pan)
        .Field("Shop_panel", &UIManager::Shop_panel)
        .Field("Game_UI", &UIManager::Game_UI)
        .Field("Money_UI", &UIManager::Money_UI)
        .Field("Fog", &UIManager::Fog);
}

// More fields of the same entry. RunSteps reads game_time, together with the level's win and loss
// flags, to decide whether a physics step counts, so a value set here by name also decides whether
// steps are counted.
void InterfaceTypes::UIManagerRunFields(TypeRegistry::Builder<UIManager>& b) {
    b.Field("Game_cam_pos", &UIManager::Game_cam_pos)
        .Field("Game_cam_rot", &UIManager::Game_cam_rot)
        .Field("music", &UIManager::music)
        .Field("ScrollRect", &UIManager::ScrollRect)
        .Field("cur_cam_size", &UIManager::cur_cam_size)
        .Field("cam_go", &UIManager::cam_go)
        .Field("_pause", &UIManager::_pause)
        .Field("build_time", &UIManager::build_time)
        .Field("game_time", &UIManager::game_time);
}

// Methods that can be called by name. Some have callers in code as well:
// LanguageManager::SetLanguage calls translate_level after a change of language, and KindButton
// calls Notification with a finished text. A change to what they take must suit both kinds of
// caller.
void InterfaceTypes::UIManagerOps(TypeRegistry::Builder<UIManager>& b) {
    b.Op("PlayScene", &UIManager::PlayScene)
        .Op("Play", &UIManager::Play)
        .Op("PauseBtn", &UIManager::PauseBtn)
        .Op("Restart", &UIManager::Restart)
        .Op("OpenLevelList", &UIManager::OpenLevelList)
        .Op("CloseLevelList", &UIManager::CloseLevelList)
        .Op("OpenShop", &UIManager::OpenShop)
        .Op("ScrollToBottom", &UIManager::ScrollToBottom)
        .Op("translate_level", &UIManager::translate_level)
        .Op("ChangeBar", &UIManager::ChangeBar)
        .Op("UpdateBudgetUI", &UIManager::UpdateBudgetUI)
        .Op("Notification", &UIManager::Notification);
}

// The eleven single labels from playbtn to timetoshow_ad appear again in kLabels in
// LanguageManager.cpp, where the same names are the keys of their texts. A new label needs a line
// in both places: without the one here data cannot name it, without the one there it is not
// translated. SetLanguage is the only way in by name to a change of language; the functions for
// the single languages are not registered.
void InterfaceTypes::LanguageManagerType() {
    TypeRegistry::Get()
        .Component<LanguageManager>("LanguageManager")
        .Slot("languageManager", &LanguageManager::languageManager)
        .Field("playbtn", &LanguageManager::playbtn)
        .Field("levelsbtn", &LanguageManager::levelsbtn)
        .Field("pausetxt", &LanguageManager::pausetxt)
        .Field("losetxt", &LanguageManager::losetxt)
        .Field("taptotryagain", &LanguageManager::taptotryagain)
        .Field("wintxt", &LanguageManager::wintxt)
        .Field("taptonextlvl", &LanguageManager::taptonextlvl)
        .Field("loadingtxt", &LanguageManager::loadingtxt)
        .Field("educ_tap_to_cont", &LanguageManager::educ_tap_to_cont)
        .Field("music_txt", &LanguageManager::music_txt)
        .Field("timetoshow_ad", &LanguageManager::timetoshow_ad)
        .Field("shop_item", &LanguageManager::shop_item)
        .Field("buybtn", &LanguageManager::buybtn)
        .Field("Education_txt", &LanguageManager::Education_txt)
        .Field("flag_country", &LanguageManager::flag_country)
        .Field("flags_sp", &LanguageManager::flags_sp)
        .Field("LangPan", &LanguageManager::LangPan)
        .Op("SetLanguage", &LanguageManager::SetLanguage)
        .Op("OpenLangPan", &LanguageManager::OpenLangPan)
        .Op("CloseLangPan", &LanguageManager::CloseLangPan);
}

// The field a is the index of the page on show, counted from 0. EducationStart shows the page with
// that index and hides the others, and NextEduc raises it first, so setting a to 2 and calling
// NextEduc shows page 3. One more call takes it to 4, which closes the panel and marks the
// tutorial as done.
void InterfaceTypes::EducationType() {
    TypeRegistry::Get()
        .Component<Education>("Education")
        .Slot("education", &Education::education)
        .Field("EducationPunkt", &Education::EducationPunkt)
        .Field("Education_Pan", &Education::Education_Pan)
        .Field("Educat_text", &Education::Educat_text)
        .Field("a", &Education::a)
        .Op("EducationStart", &Education::EducationStart)
        .Op("NextEduc", &Education::NextEduc);
}

void InterfaceTypes::PressedBtnType() {
    TypeRegistry::Get().Component<PressedBtn>("PressedBtn").Field("pressed", &PressedBtn::pressed);
}

namespace {

// The toolbar's components need no friend, as the members named here are public. KindButton's
// record of the press and of the card it shows stays out: those belong to a press in progress and
// are not settings.
void RegisterToolbarTells() {
    TypeRegistry::Get()
        .Component<KindButton>("KindButton")
        .Field("kind", &KindButton::kind)
        .Field("lock", &KindButton::lock)
        .Field("tip", &KindButton::tip)
        .Field("tipPrice", &KindButton::tipPrice)
        .Field("tipReach", &KindButton::tipReach)
        .Field("tipCoin", &KindButton::tipCoin)
        .Field("tipGem", &KindButton::tipGem)
        .Field("holdSeconds", &KindButton::holdSeconds)
        .Field("tipLift", &KindButton::tipLift);
    // Only the label is named. The balance itself comes from Prefs, and the number last written is
    // private to GemBalance.
    TypeRegistry::Get().Component<GemBalance>("GemBalance").Field("label", &GemBalance::label);
}

}  // namespace

// The UIManager builder is kept in a variable so that three functions can add to it; the other
// entries are finished in one chain. Only NextLevel is given a start order here, 110, which is
// lower than the 120 RegisterShareTypes gives CodeShare.
void RegisterInterfaceTypes() {
    auto ui = TypeRegistry::Get().Component<UIManager>("UIManager");
    InterfaceTypes::UIManagerFields(ui);
    InterfaceTypes::UIManagerRunFields(ui);
    InterfaceTypes::UIManagerOps(ui);
    InterfaceTypes::LanguageManagerType();
    InterfaceTypes::EducationType();
    InterfaceTypes::PressedBtnType();
    // The two references and the two tuning shares are open to data. The fingers held and the
    // state of a drag are not, since pointer events fill them.
    TypeRegistry::Get()
        .Component<BuildViewZoom>("BuildViewZoom")
        .Field("cam", &BuildViewZoom::cam)
        .Field("homePose", &BuildViewZoom::homePose)
        .Field("wheelStep", &BuildViewZoom::wheelStep)
        .Field("closest", &BuildViewZoom::closest);
    TypeRegistry::Get().Component<LocalisedLabel>("LocalisedLabel").Field("key", &LocalisedLabel::key);
    TypeRegistry::Get().Component<ProjectPage>("ProjectPage").Field("page", &ProjectPage::page).Op("Open", &ProjectPage::Open);
    // writing and replayFrames are registered as operations because they are methods, while
    // lastWritten is a plain field.
    TypeRegistry::Get()
        .Component<ReplayShare>("ReplayShare")
        .Field("button", &ReplayShare::button)
        .Field("fileStem", &ReplayShare::fileStem)
        .Field("lastWritten", &ReplayShare::lastWritten)
        .Op("Share", &ReplayShare::Share)
        .Op("writing", &ReplayShare::writing)
        .Op("replayFrames", &ReplayShare::replayFrames);
    // Registered by name alone: it has no field or operation that data could refer to.
    TypeRegistry::Get().Component<SavingNotice>("SavingNotice");
    // It starts after the start-up sequence (Saves, 100), which builds the level it opens.
    TypeRegistry::Get().Component<NextLevel>("NextLevel").Op("Open", &NextLevel::Open).Order(110);
    RegisterToolbarTells();
}

}  // namespace game
