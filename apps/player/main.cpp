/*
 * Passes the arguments to RunCommandLine, whose result becomes the exit status.
 */
#include "player/command_line.h"

int main(int argc, char** argv) {
    return Host::RunCommandLine(argc, argv);
}
