#include "game/ui/Education.h"

#include "engine/platform/Prefs.h"

namespace game {

namespace {

// The tutorial has pages 0 to 3, however many page objects the scene gives.
constexpr int kLastPage = 3;

}  // namespace

void Education::Awake() { education = this; }

void Education::EducationStart() {
    if (Education_Pan) Education_Pan->SetActive(true);
    for (size_t i = 0; i < EducationPunkt.size(); ++i)
        if (EducationPunkt[i]) EducationPunkt[i]->SetActive(int(i) == a);
}

void Education::NextEduc() {
    ++a;
    if (a <= kLastPage) {
        EducationStart();
        return;
    }
    if (Education_Pan) Education_Pan->SetActive(false);
    engine::Prefs::SetInt("Educated", 1);
}

}  // namespace game
