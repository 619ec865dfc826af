/*
 * Draws the sheets named on the command line, or all of them, into a folder. Each is drawn in a
 * child process, one after another, and a failure is remembered in the exit code without stopping
 * the rest.
 */
#include "platform/engine/Engine.h"
#include "platform/storage/Files.h"
#include "tools/contactsheet/Sheets.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

namespace {

int Draw(const tools::Sheet& sheet, const std::filesystem::path& file)
try {
    const platform::Image image = sheet.draw();
    // The file is written only once the drawing has succeeded, so a sheet that throws leaves any
    // earlier picture in place.
    platform::Files::WriteAtomically(std::filesystem::absolute(file),
                                     file.extension() == ".jpg" ? image.EncodeJpg(sheet.quality) : image.EncodePng());
    platform::Engine::Shutdown();
    fmt::print("{}\n", file.string());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", sheet.name, error.what());
    return EXIT_FAILURE;
}

/// The engine runs once in a process, so each sheet gets a new one.
bool DrawInChildProcess(const tools::Sheet& sheet, const std::filesystem::path& file)
{
    const pid_t child = fork();
    // The child must end here, or it would return to the loop in main and go on to draw the
    // remaining sheets itself.
    if (child == 0)
        std::exit(Draw(sheet, file));
    int status = 0;
    // A failed fork gives -1, and a child killed by a signal leaves a status other than 0, so both
    // count as not drawn.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> known;
    for (const tools::Sheet& sheet : tools::AllSheets())
        known.emplace_back(sheet.name);

    std::vector<std::string> names;
    std::string folder = "docs/images";
    std::string format = "jpg";
    CLI::App app("Draws contact sheets of the game's art.");
    app.add_option("sheets", names, "The sheets to draw; all by default")->check(CLI::IsMember(known));
    app.add_option("--out", folder, "Where they go")->capture_default_str();
    app.add_option("--format", format)->check(CLI::IsMember({"jpg", "png"}))->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    bool allDrawn = true;
    // Going through the known sheets rather than the given names keeps their order and draws a
    // name given twice only once.
    for (const tools::Sheet& sheet : tools::AllSheets())
        if (names.empty() || std::ranges::count(names, sheet.name) > 0)
            allDrawn &= DrawInChildProcess(sheet, fmt::format("{}/{}.{}", folder, sheet.name, format));
    return allDrawn ? EXIT_SUCCESS : EXIT_FAILURE;
}
