#pragma once

// Assets: textures, sounds, templates and whatever else is loaded from a file and then shared. The
// file's extension chooses the loader; an AssetSource supplies the bytes. Main thread only.

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/bytes.h"
#include "engine/base/error.h"
#include "engine/base/fields.h"
#include "engine/base/type_name.h"

namespace Engine {

class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    // The file's name without folders and extension, unless the loader gave another.
    std::string name;
};

// A file that no loader claims, as it is.
class TextAsset : public Asset {
public:
    Bytes bytes;

    std::string_view Text() const { return AsText(bytes); }
};

// What a loader is given. It throws if the bytes are not what they should be.
struct AssetFile {
    std::string path;
    Bytes bytes;
    AssetSource& source;  // for the assets that this one refers to

    JsonDocument Parse() const { return {AsText(bytes), {path, &source}}; }
};

using AssetLoader = std::function<std::shared_ptr<Asset>(AssetFile file)>;

// `extension` as in ".png". Replaces an earlier loader.
void RegisterAssetLoader(const std::string& extension, AssetLoader loader);

// For an asset whose file is the JSON object of its fields.
template <class T>
void RegisterJsonAsset(const std::string& extension) {
    RegisterAssetLoader(extension, [](AssetFile file) {
        auto asset = std::make_shared<T>();
        Codec<T>::Read(*asset, file.Parse().Root());
        return asset;
    });
}

// `asset` as a T, or null. A type that can be made from other assets, as a sprite from a texture,
// says how with `static std::shared_ptr<T> From(const std::shared_ptr<Asset>&)`.
template <std::derived_from<Asset> T>
std::shared_ptr<T> AssetCast(const std::shared_ptr<Asset>& asset) {
    if (auto same = std::dynamic_pointer_cast<T>(asset)) return same;
    if constexpr (requires { T::From(asset); }) {
        if (asset) return T::From(asset);
    }
    return nullptr;
}

// A place that assets are loaded from by path. While anyone holds an asset, its path gives that
// same asset again.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    // Throws an Error that names the path if the asset is missing, damaged or of another type.
    std::shared_ptr<Asset> Load(const std::string& path);

    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& path) {
        if (auto asset = AssetCast<T>(Load(path))) return asset;
        throw FormatError("{} is not a {}", path, TypeName(typeid(T)));
    }

protected:
    // The asset at `path` if anyone still holds it, or null.
    std::shared_ptr<Asset> FindLoaded(const std::string& path) const;

    // The file's bytes. Throws if there are none.
    virtual Bytes Read(const std::string& path) = 0;

private:
    std::map<std::string, std::weak_ptr<Asset>> _loaded;
    std::vector<std::string> _loading;  // outermost first
};

namespace Detail {
std::shared_ptr<Asset> ReadAssetPath(const JsonReader& json);
}

// A shared asset: null, its path, or, for an asset with fields, those fields written in place.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> : CopiedByValue<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& asset, const JsonReader& json) {
        asset.reset();
        if (json.IsNull()) return;
        if constexpr (Described<T> && std::default_initializable<T>) {
            if (json.IsObject()) {
                asset = std::make_shared<T>();
                return Codec<T>::Read(*asset, json);
            }
        }
        asset = AssetCast<T>(Detail::ReadAssetPath(json));
        if (!asset) json.Fail(fmt::format("{} is not a {}", json.Text(), TypeName(typeid(T))));
    }
    static void Write(const std::shared_ptr<T>& asset, JsonWriter json) {
        asset ? Detail::FailToWrite("a reference to an asset") : json.SetNull();
    }
};

}  // namespace Engine
