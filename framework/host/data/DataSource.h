#pragma once

#include "framework/host/data/DataModel.h"

namespace framework::host {

/// The life of a model in a source, whatever the place it is stored in.
class DataSource : public IDataSource {
public:
    using IDataSource::DataModel;

    const std::string& Identifier() const override { return identifier_; }
    DataModelPtr DataModel() const override { return dataModel_; }
    std::type_index DataModelType() const override { return type_.id; }
    bool IsLoaded() const override { return dataModel_ != nullptr; }
    void Load() override;
    bool Save() override;
    void Close(bool save) override;

protected:
    /// An empty identifier stands for the name of the model's type.
    DataSource(const ModelType& type, const std::string& identifier)
        : type_(type), identifier_(type.IdentifierOr(identifier))
    {}

    /// Empty when nothing is stored or it cannot be read.
    virtual std::any LoadDataModel() = 0;
    virtual bool SaveDataModel(const ObjectView& dataModel) = 0;

    const ModelType& Type() const { return type_; }
    /// The model in `data` with its load hook run, not tied to this source; null for no data.
    DataModelPtr Detached(const std::any& data) const;

    /// Logs `message`, then the exception being handled.
    static void LogFailure(const std::string& message);
    static void LogUnsupported(const ISerializer& serializer,
                               std::string_view prefix = "Unsupported serializer type: ");

    // Each is false when the serializer does not offer that form. The stream form as a text is its Base64.
    static bool TrySerializeAsStream(const ISerializer& serializer, Stream& stream, const ObjectView& data);
    static bool TrySerializeAsString(const ISerializer& serializer, Stream& stream, const ObjectView& data);
    static bool TrySerializeAsStream(const ISerializer& serializer, std::string& encodedString, const ObjectView& data);
    static bool TrySerializeAsString(const ISerializer& serializer, std::string& encodedString, const ObjectView& data);
    static bool TryDeserializeAsStream(const ISerializer& serializer, Stream& stream, std::any& data,
                                       const ObjectType& dataType);
    static bool TryDeserializeAsString(const ISerializer& serializer, Stream& stream, std::any& data,
                                       const ObjectType& dataType);
    static bool TryDeserializeAsStream(const ISerializer& serializer, std::string_view encodedString, std::any& data,
                                       const ObjectType& dataType);
    static bool TryDeserializeAsString(const ISerializer& serializer, std::string_view encodedString, std::any& data,
                                       const ObjectType& dataType);

private:
    ModelType type_;
    std::string identifier_;
    DataModelPtr dataModel_;
};

} // namespace framework::host
