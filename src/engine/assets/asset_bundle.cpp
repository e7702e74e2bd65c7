#include "engine/assets/asset_bundle.h"

#include <climits>

#include "engine/base/files.h"

namespace Engine {
namespace {

constexpr std::string_view kMagic = "QBUNDLE1";
constexpr std::size_t kNumberSize = sizeof(std::uint64_t);

void Append(Bytes& bundle, ByteView bytes) {
    bundle.insert(bundle.end(), bytes.begin(), bytes.end());
}

void AppendNumber(Bytes& bundle, std::uint64_t number) {
    for (std::size_t i = 0; i < kNumberSize; ++i) bundle.push_back(number >> (i * CHAR_BIT));
}

void AppendSized(Bytes& bundle, ByteView bytes) {
    AppendNumber(bundle, bytes.size());
    Append(bundle, bytes);
}

struct Cursor {
    ByteView rest;

    ByteView Take(std::uint64_t size) {
        if (size > rest.size()) throw FormatError("The bundle is cut short");
        return std::exchange(rest, rest.subspan(size)).first(size);
    }

    std::uint64_t TakeNumber() {
        const ByteView bytes = Take(kNumberSize);
        std::uint64_t number = 0;
        for (std::size_t i = 0; i < kNumberSize; ++i) {
            number |= std::uint64_t{bytes[i]} << (i * CHAR_BIT);
        }
        return number;
    }

    ByteView TakeSized() { return Take(TakeNumber()); }
};

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::FromMemory(Bytes bytes) {
    if (!AsText(bytes).starts_with(kMagic)) throw FormatError("The file is not a bundle");
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_bytes = std::move(bytes);

    Cursor cursor{bundle->Data().subspan(kMagic.size())};
    for (std::uint64_t left = cursor.TakeNumber(); left > 0; --left) {
        const std::string name(AsText(cursor.TakeSized()));
        const ByteView content = cursor.TakeSized();
        const Range range{static_cast<std::size_t>(content.data() - bundle->_bytes.data()),
                          content.size()};
        if (!IsContainedPath(name) || !bundle->_index.emplace(name, range).second) {
            throw FormatError("The bundle has a bad or repeated name");
        }
    }
    if (!cursor.rest.empty()) throw FormatError("The bundle goes on after its last file");
    return bundle;
}

Bytes AssetBundle::Write(const std::map<std::string, Bytes>& files) {
    Bytes bundle = ToBytes(kMagic);
    AppendNumber(bundle, files.size());
    for (const auto& [name, content] : files) {
        AppendSized(bundle, AsBytes(name));
        AppendSized(bundle, content);
    }
    return bundle;
}

Bytes AssetBundle::Read(const std::string& path) {
    const auto found = _index.find(path);
    if (found == _index.end()) throw Error("The bundle holds no {}", path);
    const ByteView content = Data().subspan(found->second.offset, found->second.size);
    return {content.begin(), content.end()};
}

}  // namespace Engine
