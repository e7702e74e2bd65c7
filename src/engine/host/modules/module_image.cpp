#include "engine/host/modules/module_image.h"

#include <cstring>
#include <optional>

#include <elf.h>

#include "engine/base/error.h"
#include "engine/host/modules/declaration.h"

namespace Engine {
namespace {

#if defined(__aarch64__)
constexpr int kThisProcessor = EM_AARCH64;
#elif defined(__x86_64__)
constexpr int kThisProcessor = EM_X86_64;
#else
#error "Game modules are built for ARM64 and x86-64 only"
#endif

constexpr char kNoteOwner[] = "Quenmar";

ByteView Slice(ByteView bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw FormatError("The game module is truncated");
    }
    return bytes.subspan(offset, size);
}

template <class T>
T Read(ByteView bytes, std::uint64_t offset = 0) {
    T value;
    std::memcpy(&value, Slice(bytes, offset, sizeof value).data(), sizeof value);
    return value;
}

std::optional<std::uint32_t> FindInterfaceVersion(ByteView notes) {
    const auto padded = [](std::uint64_t size) { return (size + 3) / 4 * 4; };
    for (std::uint64_t offset = 0; offset < notes.size();) {
        const auto note = Read<Elf64_Nhdr>(notes, offset);
        const std::uint64_t owner = offset + sizeof note;
        const std::uint64_t content = owner + padded(note.n_namesz);
        if (AsText(Slice(notes, owner, note.n_namesz)) ==
            std::string_view(kNoteOwner, sizeof kNoteOwner)) {
            return Read<std::uint32_t>(notes, content);
        }
        offset = content + padded(note.n_descsz);
    }
    return std::nullopt;
}

Elf64_Ehdr ReadHeader(ByteView image) {
    if (image.empty()) throw FormatError("The game module is missing or empty");
    if (!IsNativeImage(image)) throw FormatError("The game module is not a shared object");

    const auto header = Read<Elf64_Ehdr>(image);
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_machine != kThisProcessor) {
        throw FormatError("The game module was built for another processor");
    }
    if (header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr)) {
        throw FormatError("The game module is not a shared object");
    }
    return header;
}

}  // namespace

bool IsNativeImage(ByteView image) {
    return AsText(image).starts_with(ELFMAG);
}

void CheckModuleImage(ByteView image) {
    const Elf64_Ehdr header = ReadHeader(image);
    // The table of sections is never loaded, but it ends the file.
    Slice(image, header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize);

    std::optional<std::uint32_t> version;
    const ByteView segments = Slice(image, header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr));
    for (std::size_t offset = 0; offset < segments.size(); offset += sizeof(Elf64_Phdr)) {
        const auto segment = Read<Elf64_Phdr>(segments, offset);
        const ByteView content = Slice(image, segment.p_offset, segment.p_filesz);
        if (segment.p_type == PT_NOTE && !version) version = FindInterfaceVersion(content);
    }

    if (!version) throw FormatError("The shared object is not a game module");
    if (*version != QUENMAR_MODULE_INTERFACE) {
        throw FormatError("The game module was built for interface version {}, and this is {}",
                          *version, QUENMAR_MODULE_INTERFACE);
    }
}

}  // namespace Engine
