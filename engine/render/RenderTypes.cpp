/*
 * Describes the drawing types to the type registry, field by field under text names, and sets the
 * loaders of the sprite, font and mesh assets. RegisterRenderTypes is the entry point: it sets the
 * loaders, then registers the enums and plain records, then the components. Sprite and mesh
 * renderers go through one shared template, so both offer the same material field and property
 * operation.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Font.h"
#include "engine/render/FontLoader.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
template <class R>
TypeRegistry::Builder<R> RendererType(const std::string& name) {
    // The builder is returned so that the caller can chain the fields of its own renderer type
    // after the shared ones.
    auto b = TypeRegistry::Get().Component<R>(name);
    // The member is declared in Renderer, so its pointer has the base type; the cast makes it a
    // member pointer of R, the class this builder describes.
    b.Field("material", static_cast<Material R::*>(&Renderer::material));
    b.Op("SetPropertyFloat", static_cast<void (R::*)(const std::string&, float)>(&Renderer::SetPropertyFloat));
    return b;
}

void RegisterRecords() {
    RegisterEnum<ShaderKind>({"Lit", "Unlit", "Bar"});
    RegisterEnum<SpriteDrawMode>({"Simple", "Sliced", "Tiled"});
    TypeRegistry::Get()
        .Struct<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("renderQueue", &Material::renderQueue);
    // Registered by name with no fields; a single float reaches a renderer's block through the
    // SetPropertyFloat operation instead.
    TypeRegistry::Get().Struct<MaterialPropertyBlock>("MaterialPropertyBlock");
    TypeRegistry::Get()
        .Struct<GradientKey>("GradientKey")
        .Field("color", &GradientKey::color)
        .Field("time", &GradientKey::time);
    TypeRegistry::Get().Struct<Gradient>("Gradient").Field("colorKeys", &Gradient::colorKeys);
}

void RegisterComponents() {
    TypeRegistry::Get()
        .Component<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("backgroundGradient", &Camera::backgroundGradient)
        .Field("backgroundTopColor", &Camera::backgroundTopColor)
        .Field("depth", &Camera::depth);
    RendererType<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    RendererType<MeshRenderer>("MeshRenderer").Field("mesh", &MeshRenderer::mesh);
    TypeRegistry::Get()
        .Component<DirectionalLight>("DirectionalLight")
        .Field("color", &DirectionalLight::color)
        .Field("intensity", &DirectionalLight::intensity)
        .Field("shadowStrength", &DirectionalLight::shadowStrength)
        .Field("ambient", &DirectionalLight::ambient);
}
}  // namespace

void RegisterRenderTypes() {
    // The load hooks are static, one per asset type, so they serve the whole program rather than
    // one scene.
    AssetLoader<Sprite>::load = SpriteLoader::Load;
    AssetLoader<Font>::load = FontLoader::Load;
    AssetLoader<Mesh>::load = Mesh::Builtin;
    RegisterRecords();
    RegisterComponents();
}

}  // namespace engine
