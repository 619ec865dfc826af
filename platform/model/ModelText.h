#pragma once

#include "platform/model/Model.h"
#include "platform/storage/DataNode.h"

#include <map>

namespace platform {

/// The names that a model in data may use.
struct ModelVocabulary {
    std::map<std::string, Color, std::less<>> colors;
    /// Lists of shapes that `use` can place.
    std::map<std::string, DataNode, std::less<>> parts;
    /// By index. A mirrored shape goes to the bone that has "Left" in place of "Right".
    std::vector<std::string> bones;
    /// For close-ups: doubles every count of sides above 4, and rounds boxes in more steps.
    bool isFine = false;

    /// Adds the fields of an object such as {"skin": "#ffcf9f"}; a missing one adds nothing.
    void AddColors(const DataNode& object);
    void AddParts(const DataNode& object);
};

/// Reads a model from a list of strings, one shape each; docs/models.md lists the words, which follow `Model` and
/// `Shape`. Throws an `AssetError` that names the line.
///
///     ["box 2 1 1 0.1 at 0 0.5 0 paint #ff8a1e",
///      "cylinder 0.3 0.2 along z at 0.6 0 0.5 paint tyre*0.8 mirror x mirror z",
///      "use lamp with glass #fff2b0 at 1 0.6 0"]
Model ReadModel(const DataNode& shapes, const ModelVocabulary& vocabulary = {});

} // namespace platform
