/*
 * Ties members of the level classes to text names in the engine's TypeRegistry: plain records go
 * in through Struct, components through Component, each as one chain of calls on a builder.
 * RegisterLevelTypes is the way in; it passes one registry reference to the helpers of the unnamed
 * namespace. Field takes the address of a data member, Op that of a method, and Slot that of a
 * reference kept by the class itself, such as LevelManager::levelManager. No level or list entry
 * is created here.
 */
#include "game/levels/LevelTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/levels/BestCosts.h"
#include "game/levels/Level.h"
#include "game/levels/LevelBest.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_pref.h"
#include "game/levels/PlaceItem.h"
#include "game/levels/Sucha.h"
#include "game/levels/Sucha_pref.h"
#include "game/levels/Vehicle_Mat.h"

namespace game {

using engine::TypeRegistry;

namespace {

// The compiler checks the member pointers but not the strings beside them. A renamed member breaks
// the build here, while a mistyped name or a forgotten member compiles without a word.
void RegisterRecords(TypeRegistry& r) {
    // LevelVerifier numbers levels by their place in levellist, not by id_level, and compares
    // cam_size, dop_points and vagons to find levels that are alike.
    r.Struct<Level>("Level")
        .Field("id_level", &Level::id_level)
        .Field("budget", &Level::budget)
        .Field("stars", &Level::stars)
        .Field("cam_size", &Level::cam_size)
        .Field("vagons", &Level::vagons)
        .Field("lvl_passed", &Level::lvl_passed)
        .Field("dop_points", &Level::dop_points)
        .Field("lvl_open", &Level::lvl_open)
        .Field("curent_lvl", &Level::curent_lvl);
    r.Struct<Sucha>("Sucha")
        .Field("id", &Sucha::id)
        .Field("cost", &Sucha::cost)
        .Field("Active_sp", &Sucha::Active_sp)
        .Field("Non_Active_sp", &Sucha::Non_Active_sp)
        .Field("_open", &Sucha::_open);
    // These are all four members of PlaceItem; one added to the struct needs its own Field line to
    // be known by name.
    r.Struct<PlaceItem>("PlaceItem")
        .Field("Active_road", &PlaceItem::Active_road)
        .Field("back_such", &PlaceItem::back_such)
        .Field("back_sp", &PlaceItem::back_sp)
        .Field("road_sp", &PlaceItem::road_sp);
    r.Struct<Vehicle_Mat>("Vehicle_Mat")
        .Field("veh_prefab", &Vehicle_Mat::veh_prefab)
        .Field("textures", &Vehicle_Mat::textures);
}

// Returns the builder instead of ending the chain, so that RegisterLevelTypes can add a further
// field to the same type.
TypeRegistry::Builder<LevelManager> RegisterLevelManager(TypeRegistry& r) {
    using L = LevelManager;
    // The slot belongs to the class, not to one object: LevelVerifier reads it after loading scene
    // 0 to reach levellist, and takes an empty slot to mean no levels.
    return r.Component<L>("LevelManager")
        .Slot("levelManager", &L::levelManager)
        .Field("levellist", &L::levellist)
        .Field("suchalist", &L::suchalist)
        .Field("placelist", &L::placelist)
        .Field("vehiclelist", &L::vehiclelist)
        .Field("vehiclelist_weight", &L::vehiclelist_weight)
        .Field("Left_Side", &L::Left_Side)
        .Field("Right_Side", &L::Right_Side)
        .Field("Water", &L::Water)
        .Field("Train_main", &L::Train_main)
        .Field("Testers_parent", &L::Testers_parent)
        .Field("Left_Point", &L::Left_Point)
        .Field("Right_Point", &L::Right_Point)
        .Field("Middle_Point", &L::Middle_Point)
        .Field("Dop_Left_point", &L::Dop_Left_point)
        .Field("Dop_Right_point", &L::Dop_Right_point)
        .Field("Level_list_content", &L::Level_list_content)
        .Field("Level_List_Prefab", &L::Level_List_Prefab)
        .Field("Sucha_Parent1", &L::Sucha_Parent1)
        .Field("Sucha_Parent2", &L::Sucha_Parent2)
        .Field("Sucha_list_content", &L::Sucha_list_content)
        .Field("Sucha_list_Prefab", &L::Sucha_list_Prefab)
        .Field("scrollRect", &L::scrollRect)
        .Field("back_grad", &L::back_grad)
        .Field("m_cam", &L::m_cam)
        .Field("Cur_Level", &L::Cur_Level)
        .Field("level_end_count", &L::level_end_count)
        .Field("Cur_cam_size", &L::Cur_cam_size)
        .Field("level_loss", &L::level_loss)
        .Field("level_win", &L::level_win)
        .Field("Start_points", &L::Start_points)
        .Field("Bar_Btns", &L::Bar_Btns)
        .Field("back_gr_mesh", &L::back_gr_mesh)
        .Field("Road_image", &L::Road_image)
        .Field("sucha_sp_act", &L::sucha_sp_act)
        .Field("sucha_sp_non_act", &L::sucha_sp_non_act)
        .Field("ramka_lvl_sp", &L::ramka_lvl_sp)
        .Field("Ramka_such_sp", &L::Ramka_such_sp)
        .Field("star_act", &L::star_act)
        .Field("Win_Time_txt", &L::Win_Time_txt)
        .Field("Win_Gems_txt", &L::Win_Gems_txt)
        .Field("Win_Star_img", &L::Win_Star_img)
        .Op("build_lvl", &L::build_lvl)
        .Op("FillLevelList", &L::FillLevelList)
        .Op("ScrollToBottom", &L::ScrollToBottom)
        .Op("CheckEnd", &L::CheckEnd)
        .Op("Level_Passed", &L::Level_Passed)
        .Op("Level_Loss", &L::Level_Loss);
}

// Level_pref is listed with all its data members. Its Stars, a vector of image references, goes
// through the same Field call as the single numbers and flags.
void RegisterEntries(TypeRegistry& r) {
    r.Component<Level_pref>("Level_pref")
        .Field("Level_numb_txt", &Level_pref::Level_numb_txt)
        .Field("Level_numb", &Level_pref::Level_numb)
        .Field("star_count", &Level_pref::star_count)
        .Field("_passed", &Level_pref::_passed)
        .Field("_open", &Level_pref::_open)
        .Field("curent_lvl", &Level_pref::curent_lvl)
        .Field("Outline", &Level_pref::Outline)
        .Field("Sucha_img", &Level_pref::Sucha_img)
        .Field("Star_Parent", &Level_pref::Star_Parent)
        .Field("Star_To_Open", &Level_pref::Star_To_Open)
        .Field("Choose_btn", &Level_pref::Choose_btn)
        .Field("Stars", &Level_pref::Stars)
        .Op("ChooseLvl", &Level_pref::ChooseLvl);
    // The names id, cost and _open also occur in the Sucha record. They are separate members of
    // separate types, so a change to one chain has to be weighed for the other.
    r.Component<Sucha_pref>("Sucha_pref")
        .Field("id", &Sucha_pref::id)
        .Field("cost", &Sucha_pref::cost)
        .Field("_open", &Sucha_pref::_open)
        .Field("cur_sucha", &Sucha_pref::cur_sucha)
        .Field("Outline", &Sucha_pref::Outline)
        .Field("Sucha_img", &Sucha_pref::Sucha_img)
        .Field("cost_txt", &Sucha_pref::cost_txt)
        .Field("_close_block", &Sucha_pref::_close_block)
        .Op("Sucha_Tap", &Sucha_pref::Sucha_Tap);
}

// BestCosts has a slot, as LevelManager does; LevelBest is registered with fields alone.
void RegisterBestCosts(TypeRegistry& r) {
    r.Component<BestCosts>("BestCosts")
        .Slot("bestCosts", &BestCosts::bestCosts)
        .Field("playerCost", &BestCosts::playerCost)
        .Field("knownCost", &BestCosts::knownCost)
        .Field("knownPill", &BestCosts::knownPill)
        .Field("newBest", &BestCosts::newBest)
        .Field("lastCost", &BestCosts::lastCost)
        .Field("known", &BestCosts::known);
    r.Component<LevelBest>("LevelBest").Field("badge", &LevelBest::badge).Field("label", &LevelBest::label);
}

}  // namespace

void RegisterLevelTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // Records come first, then the manager whose levellist holds the Level records, then the
    // remaining components.
    RegisterRecords(r);
    // Continues the returned chain, so r_l joins the manager's other fields without opening a
    // second builder for the type.
    RegisterLevelManager(r).Field("r_l", &LevelManager::r_l);
    RegisterEntries(r);
    RegisterBestCosts(r);
}

}  // namespace game
