#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace platform {

/// Anything the engine knows by identity: scene objects, components and assets.
class Object : public Trackable {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    /// Positive, rising in order of creation and never reused.
    int InstanceId() const { return instanceId_; }

private:
    int instanceId_;
};

/// Shared data that lives outside the scene (templates, meshes, textures, settings), held by `std::shared_ptr`.
class Asset : public Object {
public:
    Asset() = default;
    explicit Asset(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

} // namespace platform
