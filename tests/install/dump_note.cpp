// Fails, and says why, unless the dump of a lite message shows its fields.

#include <cstdio>
#include <string>

#include "net/messages/dumper.h"
#include "note.pb.h"

int main() {
    check::Note note;
    note.set_text("Ann");
    note.mutable_written()->set_seconds(60);
    const std::string expected =
        R"(<Note>{text:"Ann", written:<Timestamp>{seconds:60, nanos:0, }})";
    const std::string dump = Utils::Dumper::DumpAsString(note);
    if (dump == expected) return 0;
    std::fprintf(stderr, "A lite message dumps as %s, not as %s\n", dump.c_str(), expected.c_str());
    return 1;
}
