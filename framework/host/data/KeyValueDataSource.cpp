/*
 * Stores a model as one string under a key. Both directions try the serializer's text form first
 * and fall back to its stream form as Base64. Failures are logged and turned into an empty value
 * or false, so a failed load makes DataSource::Load create a new model.
 */
#include "framework/host/data/KeyValueDataSource.h"

#include "framework/host/utilities/Text.h"

namespace framework::host {

KeyValueDataSource::KeyValueDataSource(const ModelType& type, const std::string& identifier, std::string key,
                                       std::shared_ptr<IKeyValueStorage> storage,
                                       std::shared_ptr<const ISerializer> serializer)
    : DataSource(type, identifier), key_(std::move(key)), serializer_(std::move(serializer)),
      storage_(std::move(storage))
{
    // The key is separate from the identifier, which may be empty; a blank key has no fallback and
    // is refused.
    if (IsBlank(key_))
        throw ArgumentNullError("key");
    if (!storage_)
        throw ArgumentNullError("storage");
    if (!serializer_)
        throw ArgumentNullError("serializer");
}

std::any KeyValueDataSource::LoadDataModel()
{
    try {
        const std::optional<std::string> text = storage_->TryGetValue(key_);
        std::any data;
        // An absent key skips both attempts and returns empty data without logging. The order must
        // match SaveDataModel, or a serializer with both forms would have its plain text decoded
        // as Base64.
        if (text && !TryDeserializeAsString(*serializer_, *text, data, Type()) &&
            !TryDeserializeAsStream(*serializer_, *text, data, Type()))
            LogUnsupported(*serializer_);
        return data;
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to get data. Key is null");
    } catch (const KeyNotFoundError&) {
        LogFailure("Failed to get data by key '" + key_ + "'");
    } catch (...) {
        LogFailure("Failed to deserialize object from data by key '" + key_ + "'. See below for details.");
    }
    return {};
}

bool KeyValueDataSource::SaveDataModel(const ObjectView& dataModel)
{
    try {
        std::string text;
        // The text is complete before the storage is touched, so a serializer that throws leaves
        // the stored value as it was.
        if (!TrySerializeAsString(*serializer_, text, dataModel) &&
            !TrySerializeAsStream(*serializer_, text, dataModel)) {
            LogUnsupported(*serializer_, "Unsupported serializer type: '");
            return false;
        }
        storage_->Set(key_, text);
        // Set changes the value under the key; this call then has the storage save it, so it must
        // come second.
        storage_->Save();
        return true;
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to set data. Key is null.");
    } catch (...) {
        LogFailure("Failed to serialize object for key '" + key_ + "'. See below for details.");
    }
    return false;
}

} // namespace framework::host
