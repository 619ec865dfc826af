#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Resources.h"

namespace framework::advertising {

/// A resource that is loaded when it is first needed. A missing one is a `KeyNotFoundError`.
template <class T>
class ResourceAsset {
public:
    explicit ResourceAsset(std::string path) : path_(std::move(path)) {}

    T& Value()
    {
        if (!asset_)
            asset_ = Resources::Load<T>(path_);
        if (!asset_)
            throw KeyNotFoundError("There is no resource at " + path_);
        return *asset_;
    }

private:
    std::string path_;
    std::shared_ptr<T> asset_;
};

/// The one live copy of a template among the resources, reached through its component T.
template <class T>
class ResourceSceneObject : public ResourceAsset<ObjectTemplate> {
public:
    using ResourceAsset::ResourceAsset;

    T& Instance()
    {
        if (!instance_)
            instance_ = Value().Instantiate().template Get<T>();
        return *instance_;
    }

private:
    Ref<T> instance_;
};

} // namespace framework::advertising
