/*
 * Carries one model from load through save to close, while the deriving source does the reading
 * and writing in LoadDataModel and SaveDataModel. A null dataModel_ is the unloaded state: Load
 * fills it, Save passes a view of it down and Close drops it. The static Try functions let a
 * deriving source use a serializer without knowing its form, by trying one form and then the other
 * until one returns true.
 */
#include "framework/host/data/DataSource.h"

#include "framework/host/streams/Base64Stream.h"
#include "framework/host/utilities/Text.h"
#include "platform/core/Log.h"
#include "platform/crypto/Digest.h"

namespace framework::host {

namespace {

/// Runs `action` with the serializer as a `Form`, if it is one.
template <class Form, class Action>
bool WithForm(const ISerializer& serializer, Action action)
{
    // The form is found at run time. True means only that the form exists and the action ran, not
    // that it produced data, and what the action throws passes through to the caller.
    const auto* form = dynamic_cast<const Form*>(&serializer);
    if (form)
        action(*form);
    return form != nullptr;
}

} // namespace

void DataSource::Load()
{
    // Loading twice keeps the model in use, which lets LoadShared call this on a source already in
    // the hub.
    if (dataModel_)
        return;
    // Missing or unreadable data arrives here as an empty value and converts to null, so a new
    // model takes its place.
    DataModelPtr model = type_.convert(LoadDataModel());
    if (!model)
        model = type_.create();
    // The hook runs before the model is published. If it throws, dataModel_ stays null and the
    // next Load reads the data again.
    model->OnAfterLoad();
    model->dataSource_ = this;
    dataModel_ = std::move(model);
}

bool DataSource::Save()
{
    // This second owner keeps the model alive to the end of the save, even if the hook closes the
    // source.
    const DataModelPtr model = dataModel_;
    if (!model)
        return false;
    // Must come before the view is taken for writing, so that what the hook changes in the model
    // is saved too.
    model->OnBeforeSave();
    return SaveDataModel(type_.view(*model));
}

void DataSource::Close(bool save)
{
    // If Save throws, the reset below is not reached and the model stays loaded for another try.
    if (save && IsLoaded())
        Save();
    dataModel_.reset();
}

DataModelPtr DataSource::Detached(const std::any& data) const
{
    DataModelPtr model = type_.convert(data);
    if (model)
        model->OnAfterLoad();
    return model;
}

void DataSource::LogFailure(const std::string& message)
{
    Log::Error(message);
    Log::CurrentException();
}

void DataSource::LogUnsupported(const ISerializer& serializer, std::string_view prefix)
{
    Log::Error("{}{}", prefix, FullTypeName(typeid(serializer)));
}

bool DataSource::TrySerializeAsStream(const ISerializer& serializer, Stream& stream, const ObjectView& data)
{
    return WithForm<IStreamSerializer>(serializer, [&](const auto& form) { form.Serialize(stream, data); });
}

bool DataSource::TrySerializeAsString(const ISerializer& serializer, Stream& stream, const ObjectView& data)
{
    return WithForm<IStringSerializer>(serializer, [&](const auto& form) {
        stream.Write(BytesOf(form.Serialize(data)));
        stream.Dispose();
    });
}

bool DataSource::TrySerializeAsStream(const ISerializer& serializer, std::string& encodedString, const ObjectView& data)
{
    return WithForm<IStreamSerializer>(serializer, [&](const auto& form) {
        MemoryStream stream;
        form.Serialize(stream, data);
        // A string stores the bytes as Base64 text, which the matching TryDeserializeAsStream
        // decodes again.
        encodedString = Digest::ToBase64(BytesOf(stream.Bytes()));
    });
}

bool DataSource::TrySerializeAsString(const ISerializer& serializer, std::string& encodedString, const ObjectView& data)
{
    // Despite the parameter's name, this is the serializer's own text with no Base64 around it.
    return WithForm<IStringSerializer>(serializer, [&](const auto& form) { encodedString = form.Serialize(data); });
}

bool DataSource::TryDeserializeAsStream(const ISerializer& serializer, Stream& stream, std::any& data,
                                        const ObjectType& dataType)
{
    return WithForm<IStreamSerializer>(serializer,
                                       [&](const auto& form) { data = form.Deserialize(stream, dataType); });
}

bool DataSource::TryDeserializeAsString(const ISerializer& serializer, Stream& stream, std::any& data,
                                        const ObjectType& dataType)
{
    return WithForm<IStringSerializer>(serializer, [&](const auto& form) {
        // A text file may begin with a byte order mark, which is no part of the serialized text.
        data = form.Deserialize(WithoutByteOrderMark(stream.ReadToEnd()), dataType);
    });
}

bool DataSource::TryDeserializeAsStream(const ISerializer& serializer, std::string_view encodedString, std::any& data,
                                        const ObjectType& dataType)
{
    return WithForm<IStreamSerializer>(serializer, [&](const auto& form) {
        MemoryStream stream(DecodeBase64(encodedString));
        data = form.Deserialize(stream, dataType);
    });
}

bool DataSource::TryDeserializeAsString(const ISerializer& serializer, std::string_view encodedString, std::any& data,
                                        const ObjectType& dataType)
{
    return WithForm<IStringSerializer>(serializer,
                                       [&](const auto& form) { data = form.Deserialize(encodedString, dataType); });
}

} // namespace framework::host
