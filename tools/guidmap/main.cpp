// Writes the "guids" file: every resource of the catalogue under its GUID, which is the MD5 of its project path.

#include "content/Install.h"
#include "framework/core/assets/AssetLink.h"
#include "framework/core/identity/HashUtilities.h"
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
        JsonValue guids = JsonValue::object();
        for (const std::string& resource : Resources::Paths()) {
            const std::string path = AssetLink::ToResource(resource).FullPath();
            guids[HashUtilities::Md5Hash(path)] = path;
        }
        Files::WriteAtomically(argv[1], guids.dump(2) + '\n');
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "guidmap: {}\n", error.what());
        return 1;
    }
}
