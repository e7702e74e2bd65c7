/*
 * Declares the subcommands and runs the one that is named. Parsing fills one Arguments object
 * through references; the chosen subcommand's callback then reads it and does the work, all before
 * the parse returns. Exceptions from that work end in main's handler, which prints one line and
 * returns a failure.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/assets/layout.h"
#include "engine/assets/versions.h"
#include "pack/packer.h"

namespace {

using namespace Pack;

// Shared by all the subcommands, each of which binds the fields it uses. In `key`, publish expects
// the private key's file and package the public one's. Options and callbacks keep references to
// this object, so it must outlive the parse.
struct Arguments {
    Content content;
    std::filesystem::path key;
    std::filesystem::path out;
    int version = 0;
};

// The app owns the subcommand, so the returned reference stays valid as long as the app does.
CLI::App& AddPackingCommand(CLI::App& app, Arguments& arguments, const char* name, const char* help,
                            const char* outHelp) {
    CLI::App& command = *app.add_subcommand(name, help);
    command.add_option("content", arguments.content.folder, "The content folder")->required();
    command.add_option("out", arguments.out, outHelp)->required();
    return command;
}

void AddSelections(CLI::App& command, Content& content) {
    // A vector option would otherwise take every word that follows, positional ones included. Here
    // each flag takes one value and is repeated for more: --packaged ui --packaged fonts.
    command.add_option("--packaged", content.packaged, "An asset or folder shipped in the package")
        ->allow_extra_args(false);
    command.add_option("--background", content.background, "One not needed to start the game")
        ->allow_extra_args(false);
}

void AddCommands(CLI::App& app, Arguments& arguments) {
    CLI::App& keys = *app.add_subcommand("keys", "Make a key pair: private.key and public.key");
    keys.add_option("out", arguments.out, "The folder to hold them")->required();
    keys.callback([&] {
        const SigningKey key = SigningKey::Generate();
        // This comes first because it throws if private.key exists; public.key is then left as it
        // was, and the two still match.
        key.WritePrivate(arguments.out / "private.key");
        WritePublicKey(arguments.out / Engine::BundleLayout::kPublicKeyFile, key.PublicKey());
    });

    CLI::App& publish = AddPackingCommand(app, arguments, "publish",
                                          "Add a version to an asset server", "The server's root");
    publish.add_option("--version", arguments.version, "The version's number")->required();
    publish.add_option("--private-key", arguments.key, "The key file to sign with")->required();
    AddSelections(publish, arguments.content);
    publish.callback([&] {
        Publish(arguments.content, arguments.version, SigningKey::Read(arguments.key),
                arguments.out);
    });

    CLI::App& package = AddPackingCommand(app, arguments, "package",
                                          "Write the packaged assets and the key", "The package");
    package.add_option("--public-key", arguments.key, "The key file to trust")->required();
    AddSelections(package, arguments.content);
    package.callback([&] {
        WritePackage(arguments.content, Engine::ReadKeyFile(arguments.key), arguments.out);
    });

    // This one has no selections, since the bundle holds the whole folder.
    AddPackingCommand(app, arguments, "bundle", "Make one stand-alone bundle", "The bundle's file")
        .callback([&] { WriteBundle(arguments.content.folder, arguments.out); });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns a content folder into signed asset bundles.", "quenmar-pack");
    Arguments arguments;
    AddCommands(app, arguments);
    app.require_subcommand(1);
    // On a mistake or a call for help the macro itself returns from main, with CLI11's exit code.
    // Other exceptions pass through it to the handler below.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "quenmar-pack: %s\n", failure.what());
    return EXIT_FAILURE;
}
