#include "game/construction/Point.h"

#include <sstream>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/construction/GridSnap.h"
#include "game/core/GameManager.h"

namespace game {

// Start points are entered by level construction instead, which knows the level's set.
void Point::Start() {
    if (Runtime || gameObject()->tag == "StartPoint") return;
    if (rbd) rbd->SetBodyType(engine::RigidbodyType2D::Static);
    PointID = transform()->position().XY();
    GameManager::AllPoints.emplace(PointID, this);  // an earlier point on the cell keeps it
    std::ostringstream line;
    line << "(" << PointID.x << ", " << PointID.y << ")";
    engine::Log::Line(line.str());
}

void Point::Update() { Snap(); }

void Point::EditorUpdate() { Snap(); }

void Point::Snap() {
    if (!Runtime) GridSnap::SnapIfMoved(*transform());
}

}  // namespace game
