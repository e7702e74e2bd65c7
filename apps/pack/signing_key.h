#pragma once

#include <filesystem>

#include "engine/base/bytes.h"

namespace Pack {

// An Ed25519 key pair. Whoever holds it can have every client run their code.
class SigningKey {
public:
    static SigningKey Generate();
    static SigningKey Read(const std::filesystem::path& privateKeyFile);

    // Readable by its owner alone. Throws if the file exists: clients trust the key in it.
    void WritePrivate(const std::filesystem::path& path) const;

    Engine::Bytes PublicKey() const;
    Engine::Bytes Sign(Engine::ByteView message) const;

private:
    explicit SigningKey(Engine::Bytes secret) : _secret(std::move(secret)) {}

    Engine::Bytes _secret;
};

void WritePublicKey(const std::filesystem::path& path, Engine::ByteView publicKey);

}  // namespace Pack
