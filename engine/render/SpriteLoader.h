#pragma once
#include <memory>
#include <string>

namespace engine {

class Sprite;

// Sprites by name: assets/sprites/NAME.png, with an optional NAME.json beside it giving
// {"pixelsPerUnit": 100, "border": [left, bottom, right, top]} (pixels). The size is read
// at once, headless too; the texture is made when a window first draws the sprite. One
// Sprite per name, kept for the life of the program.
class SpriteLoader {
public:
    static std::shared_ptr<Sprite> Load(const std::string& name);
    // Forget every loaded sprite (tests that switch the asset root).
    static void Clear();

private:
    static void ReadSettings(Sprite& sprite, const std::string& jsonPath);
};

}  // namespace engine
