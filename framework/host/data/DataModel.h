#pragma once

#include "framework/host/serialization/ISerializer.h"
#include "platform/core/TypeName.h"

namespace framework::host {

class IDataSource;

/// A record of application data. A deriving class lists what is stored in `static FieldList<Self> Fields()`.
class DataModel {
public:
    virtual ~DataModel() = default;

    /// The source that loaded this model; null for one made by hand, or once the source is gone.
    IDataSource* DataSource() const { return dataSource_.Get(); }

    bool Save();
    /// Has the source save and unload.
    virtual void Close();

    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}

private:
    friend class DataSource;

    Ref<IDataSource> dataSource_;
};

using DataModelPtr = std::shared_ptr<DataModel>;

namespace DataSourceUtilities {

/// The plain name of the type, so renaming a model leaves its stored data behind.
template <class T>
std::string GetIdentifierFromType()
{
    return TypeName<T>();
}

/// An identifier that would lead out of the scope's folder is an `ArgumentError`.
std::string GetPathFromIdentifier(const std::string& identifier);

[[noreturn]] void ThrowWrongModelType(std::type_index actual, std::type_index expected);

/// What a serializer has read, as a model: null for nothing, an `InvalidCastError` for another type.
template <class T>
std::shared_ptr<T> ConvertToDataModel(const std::any& data)
{
    if (const auto* model = std::any_cast<std::shared_ptr<T>>(&data))
        return *model;
    if (data.has_value())
        ThrowWrongModelType(data.type(), typeid(T));
    return nullptr;
}

} // namespace DataSourceUtilities

/// What a data source needs to know of its model's class.
struct ModelType : ObjectType {
    DataModelPtr (*create)();
    DataModelPtr (*convert)(const std::any& data);
    ObjectView (*view)(const DataModel& model);

    template <std::derived_from<DataModel> T>
    static ModelType Of()
    {
        return {ObjectType::Of<T>(), []() -> DataModelPtr { return std::make_shared<T>(); },
                [](const std::any& data) -> DataModelPtr { return DataSourceUtilities::ConvertToDataModel<T>(data); },
                [](const DataModel& model) { return ObjectView::Of(static_cast<const T&>(model)); }};
    }

    /// `identifier`, or the default one of this type when it is empty.
    std::string IdentifierOr(const std::string& identifier) const
    {
        return identifier.empty() ? TypeName(id) : identifier;
    }
};

/// One place where one model is stored. One thread at a time.
class IDataSource : public Trackable {
public:
    virtual const std::string& Identifier() const = 0;
    /// Null while not loaded.
    virtual DataModelPtr DataModel() const = 0;
    virtual std::type_index DataModelType() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Whether anything is stored.
    virtual bool IsExists() = 0;
    /// Loads once. With nothing stored, or nothing readable, the model is a new one.
    virtual void Load() = 0;
    /// False when not loaded, or when the writing failed, which is logged.
    virtual bool Save() = 0;
    /// Removes what is stored. A loaded model stays.
    virtual void Delete() = 0;
    virtual void Close(bool save) = 0;

    /// Null while not loaded, or when the model is not a T.
    template <class T>
    std::shared_ptr<T> DataModel() const
    {
        return std::dynamic_pointer_cast<T>(DataModel());
    }
};

using DataSourcePtr = std::shared_ptr<IDataSource>;

} // namespace framework::host
