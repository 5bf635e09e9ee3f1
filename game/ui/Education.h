#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The four-page tutorial of the first build mode; once finished it never shows again.
class Education : public engine::Component {
public:
    static inline engine::Ref<Education> education;

    std::vector<engine::Ref<engine::GameObject>> EducationPunkt;  // the pages, in order
    engine::Ref<engine::GameObject> Education_Pan;
    std::vector<engine::Ref<engine::Text>> Educat_text;
    int a = 0;  // the page on show

    void Awake() override;

    void EducationStart();
    void NextEduc();
};

}  // namespace game
