/*
 * Checks the conversion between pixels and world points, and the choice of Camera::main.
 * ScreenToWorldPoint follows the ray of a pixel to the plane z = 0, and WorldToScreenPoint must
 * lead back to the same pixel, for straight, tilted and perspective cameras. Both depend on the
 * static screen size in Input, so the conversion tests call Screen before they convert.
 */
#include <gtest/gtest.h>

#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

using engine::Camera;
using engine::Engine;
using engine::Input;
using engine::Quat;
using engine::Vec3;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterSceneTypes();
        engine::RegisterRenderTypes();
    }
    Camera* Make(const std::string& name, Vec3 position, Quat rotation = Quat::Identity()) {
        auto* go = e.scene().CreateObject(name);
        go->transform()->SetPositionAndRotation(position, rotation);
        return go->AddComponent<Camera>();
    }
    static void Screen(int w, int h) {
        Input::screenWidth = w;
        Input::screenHeight = h;
    }
    // GoogleTest builds a new fixture for each test, so the cameras of one test are not there for
    // Camera::main() in the next.
    Engine e;
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, OrthographicScreenCornersAndCentreMapToTheVisibleRectangle) {
    struct Case {
        float size;
        int w, h;
    };
    const Case cases[] = {{3, 1280, 720}, {5, 1280, 720}, {7, 1024, 768}, {5.5f, 1024, 768}, {4, 2400, 1080}, {6.5f, 640, 480}};
    Camera* cam = Make("Cam", {2, 1, -10});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " at " << c.w << "x" << c.h);
        Screen(c.w, c.h);
        cam->orthographicSize = c.size;
        // orthographicSize is half the visible height, and the aspect ratio turns it into half the
        // width. Size 3 at 1280x720 gives 3 * 1280 / 720 = 5.33, so with the camera at (2, 1)
        // pixel (0, 0) maps to (-3.33, -2): pixel y grows upwards from the bottom left corner.
        const float halfW = c.size * float(c.w) / float(c.h);
        ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {2 - halfW, 1 - c.size, 0});
        ExpectNear(cam->ScreenToWorldPoint({float(c.w), float(c.h), 0}), {2 + halfW, 1 + c.size, 0});
        ExpectNear(cam->ScreenToWorldPoint({c.w * 0.5f, c.h * 0.5f, 0}), {2, 1, 0});
        // A quarter of the way across is a quarter of the visible width.
        ExpectNear(cam->ScreenToWorldPoint({c.w * 0.25f, c.h * 0.75f, 0}), {2 - halfW * 0.5f, 1 + c.size * 0.5f, 0});
        // The third component is the depth in front of the camera, 10 from z = -10 to z = 0. The
        // tolerance is wider because x and y are pixels here.
        const Vec3 back = cam->WorldToScreenPoint({2 + halfW * 0.5f, 1 - c.size * 0.5f, 0});
        ExpectNear(back, {c.w * 0.75f, c.h * 0.25f, 10}, 1e-2f);
    }
}

TEST_F(CameraTest, TiltedCameraMeetsThePlaneOfDepthZeroAndConvertsBack) {
    Screen(1280, 720);
    for (Vec3 euler : {Vec3{20, 0, 0}, Vec3{-15, 25, 0}, Vec3{10, -30, 5}}) {
        SCOPED_TRACE(testing::Message() << "tilt " << euler.x << " " << euler.y << " " << euler.z);
        Camera* cam = Make("Tilted", {1, 3, -12}, Quat::Euler(euler));
        cam->orthographicSize = 5;
        const Vec3 forward = cam->transform()->forward();
        // A ray from the eye reaches z = 0 after t = -eye.z / forward.z. With eye.z = -12 and a
        // forward.z of 0.8, that is 15 units along the axis.
        const Vec3 eye = cam->transform()->position();
        // The centre of the screen looks along the axis of the camera.
        ExpectNear(cam->ScreenToWorldPoint({640, 360, 0}), eye - forward * (eye.z / forward.z));
        for (Vec3 pixel : {Vec3{0, 0, 0}, Vec3{1280, 720, 0}, Vec3{100, 600, 0}, Vec3{1111, 42, 0}}) {
            const Vec3 world = cam->ScreenToWorldPoint(pixel);
            EXPECT_EQ(world.z, 0.f);
            const Vec3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.x, pixel.x, 0.05f);
            EXPECT_NEAR(screen.y, pixel.y, 0.05f);
        }
    }
}

TEST_F(CameraTest, PerspectiveCameraRoundTripsThroughThePlane) {
    Screen(1024, 768);
    Camera* cam = Make("Persp", {0, 2, -10}, Quat::Euler(10, 0, 0));
    cam->orthographic = false;
    cam->fieldOfView = 50;
    for (Vec3 pixel : {Vec3{512, 384, 0}, Vec3{10, 700, 0}, Vec3{900, 100, 0}}) {
        const Vec3 world = cam->ScreenToWorldPoint(pixel);
        const Vec3 screen = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, pixel.x, 0.05f);
        EXPECT_NEAR(screen.y, pixel.y, 0.05f);
    }
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabledOne) {
    Camera* first = Make("First", {0, 0, -10});
    Camera* tagged = Make("Tagged", {0, 0, -10});
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again before it is destroyed, so that the final null comes from the destruction and
    // not from the disabled state. The first camera is still inactive and cannot step in.
    tagged->SetEnabled(true);
    e.scene().Destroy(tagged->gameObject());
    e.scene().EndOfFrame();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
