// Writes the "guids" file: the project path of every resource under its GUID. It fails, naming the asset, when two
// resources share a GUID or the catalogue links to one that no resource has.

#include "content/Install.h"
#include "content/catalogue/GuidMap.h"
#include "framework/core/assets/AssetLink.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"

#include <nlohmann/json.hpp>

using namespace framework::core;
using namespace platform;

int main(int argc, char** argv)
{
    if (argc != 2) {
        fmt::print(stderr, "Usage: guidmap FILE\n");
        return 2;
    }
    try {
        content::Install();
        std::vector<std::pair<std::string, std::string>> links;
        for (const auto& [asset, link] : game::shell::ContentStorage::Instance().Links())
            links.emplace_back(asset, link->AssetGUID());

        JsonValue guids = JsonValue::object();
        for (const auto& [guid, path] : content::MakeGuidMap(Resources::Paths(), links))
            guids[guid] = path;
        Files::WriteAtomically(argv[1], guids.dump(2) + '\n');
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "guidmap: {}\n", error.what());
        return 1;
    }
}
