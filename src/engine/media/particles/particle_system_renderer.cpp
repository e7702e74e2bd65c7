/*
 * Builds a quad for each particle in a mesh of its own and submits that to the current draw list.
 * Draw reads the particles and their curves from the ParticleSystem on the same object, and takes
 * the main camera's axes so that the quads face it.
 */
#include "engine/media/particles/particle_system_renderer.h"

#include "engine/media/particles/particle_system.h"

namespace Engine {
namespace {

// `across` and `up` are its whole sides.
void AddQuad(Mesh& mesh, Vector3 centre, Vector3 across, Vector3 up, const Rect& uv, Color color) {
    // The corners start at plus or minus 0.5, and the loop uses these as factors of the sides: the
    // top right one ends at centre + across / 2 + up / 2.
    mesh.AddQuad({-0.5f, -0.5f, 1, 1}, uv, Color32::From(color));
    for (Vertex& corner : std::span(mesh.vertices).last<4>()) {
        corner.position = centre + across * corner.position.x + up * corner.position.y;
    }
}

}  // namespace

void ParticleSystemRenderer::Describe(Fields<ParticleSystemRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &ParticleSystemRenderer::sprite);
    fields.Add("renderMode", &ParticleSystemRenderer::renderMode);
    fields.Add("lengthScale", &ParticleSystemRenderer::lengthScale);
}

void ParticleSystemRenderer::Draw(DrawItem item) {
    const auto* system = Owner().FindComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return;

    const Ref<Camera> camera = Camera::Main();
    const Quaternion facing = camera ? camera->GetTransform().Rotation() : Quaternion();
    const Vector3 right = facing * Vector3(1, 0, 0);
    const Vector3 up = facing * kUp;
    // The vertices are computed in world coordinates, so the item gets the identity; keeping its
    // matrix would apply the transform twice.
    const Matrix4 toWorld = std::exchange(item.meshToSpace, Matrix4());
    // Sizes do not pass through the matrix, so they are scaled by hand.
    const Vector3 scale = GetTransform().LossyScale();
    const Rect uv = sprite ? sprite->OuterUv() : Rect{0, 0, 1, 1};

    _mesh->Clear();
    for (const Particle& particle : system->Particles()) {
        // The system stores no particle that has reached its lifetime, so this stays below 1 and
        // does not divide by zero.
        const float life = particle.age / particle.lifetime;
        const Vector3 size = scale * particle.startSize * system->sizeOverLifetime.At(life, 1);
        const Color color = system->colorOverLifetime.At(life, Color::White());
        const Vector3 position = MultiplyPoint(toWorld, particle.position);
        if (renderMode != ParticleRenderMode::Stretch) {
            AddQuad(*_mesh, position, right * size.x, up * size.y, uv, color);
            continue;
        }
        // A w of 0 leaves out the translation, as a velocity has no place.
        const Vector3 velocity = toWorld * Vector4(particle.velocity, 0);
        const Vector2 seen{glm::dot(velocity, right), glm::dot(velocity, up)};
        // A particle at rest or flying straight along the view has no heading, and normalizing
        // zero would give NaN.
        const Vector2 heading = glm::length(seen) > 0 ? glm::normalize(seen) : Vector2(1, 0);
        const Vector3 along = (right * heading.x + up * heading.y) * size.x * lengthScale;
        const Vector3 side = (up * heading.x - right * heading.y) * size.y;
        // Set back by half its length, so that the front edge lies on the particle: heading right
        // at size 1 and lengthScale 2, it spans x - 2 to x.
        AddQuad(*_mesh, position - along / 2.0f, along, side, uv, color);
    }
    item.mesh = _mesh;
    if (sprite) item.texture = sprite->texture;
    DrawList::Current().Submit(std::move(item));
}

}  // namespace Engine
