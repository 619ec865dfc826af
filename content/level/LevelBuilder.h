#pragma once

#include "content/level/LevelFile.h"

namespace content {

/// Fills a template's root with the whole level that `file` describes. Throws an `AssetError` for a bad object.
void BuildLevel(SceneObject& root, const std::shared_ptr<const LevelFile>& file);

/// The template of a level file, which is read now. Its name is the level's id in analytics.
TemplatePtr LoadLevel(std::string name, const std::filesystem::path& path);

} // namespace content
