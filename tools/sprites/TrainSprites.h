#pragma once
#include "tools/art/Color.h"
#include "tools/art/SpriteWriter.h"

namespace sprites {

// Textures for the meshes of the train and of the vehicles on its wagons: flat, bright toy
// colours with a little window and panel shading, several colours per kind.
class TrainSprites {
public:
    static void Write(const art::SpriteWriter& out);

private:
    static art::Canvas Loco();
    static art::Canvas Wagon(art::Color body);
    static art::Canvas Flatcar(art::Color rim);  // a menu car: deck and wheels, no sides
    static art::Canvas Car(art::Color body);
    static art::Canvas Truck(art::Color body);
    static art::Canvas Crate(art::Color wood);
    static art::Canvas Tank(art::Color body);
};

}  // namespace sprites
