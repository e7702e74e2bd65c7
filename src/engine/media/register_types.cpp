#include "engine/media/register_types.h"

#include "engine/media/drawing/sprite_renderer.h"
#include "engine/media/graphics/image_file.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

// For a decoder that is given only bytes, and so cannot name the file itself.
template <class Decode>
void RegisterDecoder(std::initializer_list<const char*> extensions, Decode decode) {
    for (const char* extension : extensions) {
        RegisterAssetLoader(extension, [decode](AssetFile file) -> std::shared_ptr<Asset> {
            try {
                return decode(std::move(file.bytes));
            } catch (const Error& failure) {
                throw FormatError("{}: {}", file.path, failure.what());
            }
        });
    }
}

void RegisterDrawing() {
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");

    RegisterDecoder({".png", ".jpg", ".jpeg"}, &DecodeImage);
    RegisterJsonAsset<Sprite>(".sprite");
    RegisterJsonAsset<Mesh>(".mesh");
    RegisterAssetLoader(".mat",
                        [](const AssetFile& file) { return Material::Read(file.Parse().Root()); });

    DrawList::Current();  // joins the frame loop
    static bool joined = false;
    if (!std::exchange(joined, true)) Frame::On(Frame::Stage::Draw).Add(&Renderer::DrawAll);
}

}  // namespace

void RegisterMediaTypes() {
    RegisterDrawing();
}

}  // namespace Engine
