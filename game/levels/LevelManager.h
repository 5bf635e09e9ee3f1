#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/levels/Level.h"
#include "game/levels/PlaceItem.h"
#include "game/levels/Sucha.h"
#include "game/levels/Vehicle_Mat.h"

namespace game {

// The level catalogue with the scene objects a level is built from, and the level's
// run-time counters. Builds the current level and fills the level list and the shop.
class LevelManager : public engine::Component {
public:
    static inline engine::Ref<LevelManager> levelManager;

    std::vector<Level> levellist;
    std::vector<Sucha> suchalist;
    std::vector<PlaceItem> placelist;
    std::vector<Vehicle_Mat> vehiclelist;         // for wagons with two load slots
    std::vector<Vehicle_Mat> vehiclelist_weight;  // for wagons with one load slot
    engine::Ref<engine::GameObject> Left_Side;
    engine::Ref<engine::GameObject> Right_Side;
    engine::Ref<engine::GameObject> Water;
    engine::Ref<engine::GameObject> Train_main;
    engine::Ref<engine::GameObject> Testers_parent;
    engine::Ref<engine::GameObject> Left_Point;
    engine::Ref<engine::GameObject> Right_Point;
    engine::Ref<engine::GameObject> Middle_Point;
    engine::Ref<engine::GameObject> Dop_Left_point;
    engine::Ref<engine::GameObject> Dop_Right_point;
    engine::Ref<engine::GameObject> Level_list_content;
    engine::Ref<engine::GameObject> Level_List_Prefab;
    engine::Ref<engine::GameObject> Sucha_Parent1;
    engine::Ref<engine::GameObject> Sucha_Parent2;
    engine::Ref<engine::GameObject> Sucha_list_content;
    engine::Ref<engine::GameObject> Sucha_list_Prefab;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Image> back_grad;
    engine::Ref<engine::Camera> m_cam;
    int Cur_Level = 0;
    int level_end_count = 0;
    float Cur_cam_size = 0;
    bool level_loss = false;
    bool level_win = false;
    std::vector<engine::Ref<engine::GameObject>> Start_points;
    std::vector<engine::Ref<engine::GameObject>> Bar_Btns;
    engine::Ref<engine::MeshRenderer> back_gr_mesh;
    engine::Ref<engine::Image> Road_image;
    std::vector<std::shared_ptr<engine::Sprite>> sucha_sp_act;
    std::vector<std::shared_ptr<engine::Sprite>> sucha_sp_non_act;
    std::vector<std::shared_ptr<engine::Sprite>> ramka_lvl_sp;  // locked, open, current, passed
    std::vector<std::shared_ptr<engine::Sprite>> Ramka_such_sp;  // not owned, owned, chosen
    std::shared_ptr<engine::Sprite> star_act;
    engine::Ref<engine::Text> Win_Time_txt;
    engine::Ref<engine::Text> Win_Gems_txt;
    std::vector<engine::Ref<engine::Image>> Win_Star_img;

    void Awake() override;

    void build_lvl(int numb_level);
    // The record of the level built: the catalogue's, or the player's own (Cur_Level -1).
    const Level* Built() const;
    // The camera sizes a level may have, from the smallest.
    static std::vector<float> CameraSizes();
    // The catalogue's level nearest to a stored index.
    int NearestLevel(int numb_level) const;
    void FillLevelList();
    void ScrollToBottom();

    // The level's outcome, decided once per scene load.
    void CheckEnd();
    void Level_Passed();
    void Level_Loss();

private:
    friend void RegisterLevelTypes();

    void Build(const Level& level, int numb_level);
    void BeginPass();
    void ApplySceneryLooks(const PlaceItem& place);
    void LayOut(float camSize);
    void cam_size_prop(int x_pos1, int y_pos, int x_pos2, float water_pos_y, float water_scale_x, int point_x,
                       int point_y);
    void ShowAdditionalPoints(bool on);
    void RegisterStartPoints();
    void BuildTrain(const Level& level);
    void UnlockBarKinds();
    void FillShop();
    void FillLevels();
    void OpenEntry(engine::GameObject* a, int i);
    void levellisthelp_open(engine::GameObject* a, int i, int b);
    engine::Sequence scroll();
    void ShowWinPanel(int stars, int gems) const;
    void AdvanceLevel() const;
    void DisarmCars() const;

    int r_l = 0;  // chosen scenery, copied from the preferences by FillLevelList
    std::optional<Level> own_level;  // a level of the player's own, when one is built
};

}  // namespace game
