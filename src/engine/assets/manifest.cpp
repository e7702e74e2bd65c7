/*
 * Converts manifests between JSON, where assets are nested under their bundles, and a flat map by
 * path, where each entry carries a copy of its bundle's pin. Parse flattens the nesting, while
 * ToJson and Bundles restore it through GroupByBundle. A bundle that lists no assets therefore
 * leaves no trace once parsed.
 */
#include "engine/assets/manifest.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"

namespace Engine {
namespace {

using Listed = decltype(Manifest::assets)::value_type;

// The pointers lead into the manifest, which must outlive the groups unchanged. No group is empty,
// so callers may use front().
std::map<std::string, std::vector<const Listed*>> GroupByBundle(const Manifest& manifest) {
    std::map<std::string, std::vector<const Listed*>> groups;
    for (const Listed& asset : manifest.assets) groups[asset.second.bundle.name].push_back(&asset);
    return groups;
}

const std::string& ReadPath(const JsonReader& json) {
    if (!IsContainedPath(json.Text())) json.Fail("expected a relative path without \"..\"");
    return json.Text();
}

Manifest::Entry ReadEntry(const JsonReader& json, const PinnedFile& bundle) {
    Manifest::Entry entry{bundle, json.Member("offset").Integer(1, Pin::kMaxSize), Pin::Read(json)};
    // Both numbers are bounded by kMaxSize, so the sum cannot overflow. In a bundle of 100 bytes,
    // an asset of 40 at offset 60 just fits, and one of 41 fails.
    if (entry.offset + entry.content.size > bundle.pin.size) json.Fail("lies outside its bundle");
    if (const auto needs = json.Find("needs")) {
        needs->ForEachElement(
            [&](const JsonReader& need) { entry.needs.push_back(ReadPath(need)); });
    }
    return entry;
}

void WriteEntry(const Listed& asset, JsonWriter json) {
    const auto& [path, entry] = asset;
    json.Member("path").Set(path);
    json.Member("offset").Set(entry.offset);
    entry.content.Write(json);
    // Without needs the member is left out, which ReadEntry accepts.
    for (const std::string& need : entry.needs) json.Member("needs").Append().Set(need);
}

}  // namespace

Manifest Manifest::Parse(ByteView bytes, const std::string& file) {
    Manifest manifest;
    const JsonDocument document(AsText(bytes), {file});
    document.Root().Member("bundles").ForEachElement([&](const JsonReader& json) {
        const PinnedFile bundle = PinnedFile::OfBundle(Pin::Read(json));
        json.Member("assets").ForEachElement([&](const JsonReader& asset) {
            const std::string& path = ReadPath(asset.Member("path"));
            // A path must be unique across all bundles, not just within its own; emplace leaves
            // the first entry in place.
            if (!manifest.assets.emplace(path, ReadEntry(asset, bundle)).second) {
                asset.Fail("is listed twice");
            }
        });
    });
    return manifest;
}

std::string Manifest::ToJson() const {
    Json json;
    JsonWriter bundles = JsonWriter(json).Member("bundles");
    bundles.BeginArray();
    for (const auto& [name, listed] : GroupByBundle(*this)) {
        JsonWriter bundle = bundles.Append();
        // The entries of a group share a bundle name, which is made from the hash, so the first
        // one's pin stands for all.
        listed.front()->second.bundle.pin.Write(bundle);
        for (const Listed* asset : listed) WriteEntry(*asset, bundle.Member("assets").Append());
    }
    return ToJsonText(json);
}

const Manifest::Entry* Manifest::Find(const std::string& path) const {
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : &found->second;
}

std::vector<PinnedFile> Manifest::Bundles() const {
    std::vector<PinnedFile> bundles;
    for (const auto& [name, listed] : GroupByBundle(*this)) {
        bundles.push_back(listed.front()->second.bundle);
    }
    return bundles;
}

}  // namespace Engine
