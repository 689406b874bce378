/*
 * Prints what parsing the command line left, output to stdout and errors escaped to stderr, and
 * starts the game only if options came out.
 */
#include <cstdio>

#include "app/app_options.hpp"
#include "app/game_app.hpp"
#include "platform/core/printable.hpp"

int main(int argc, char** argv) {
    const app::ParsedArgs args = app::parseArgs(argc, argv);
    if (!args.output.empty()) std::fputs(args.output.c_str(), stdout);
    if (!args.error.empty()) std::fprintf(stderr, "%s\n", rw::printable(args.error).c_str());
    if (!args.options) return args.exitCode;
    return app::runGame(*args.options);
}
