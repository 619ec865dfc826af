#include "framework/host/data/DataModelSingleton.h"

#include "framework/host/app/AppHost.h"
#include "framework/host/data/DataSourceFactory.h"
#include "framework/host/data/DataSourceHub.h"
#include "framework/host/storage/StorageService.h"

namespace framework::host {

void SharedDataModel::Close()
{
    // A model that has been replaced must not close the source under its successor.
    if (!IsCurrent())
        return;
    IDataSource& source = *DataSource();
    // The source stays in the hub if its save throws, so the model is tried again at the next pause.
    // Closing may destroy this model, and removing may destroy the source.
    source.Close(true);
    if (IAppHost* host = AppHost::Instance())
        host->StorageService().DataSources().Remove(source);
}

bool SharedDataModel::IsCurrent() const
{
    return DataSource() && DataSource()->DataModel().get() == this;
}

DataModelPtr SharedDataModel::LoadShared(const ModelType& type)
{
    IStorageService& service = AppHost::RequiredInstance().StorageService();
    const std::string identifier = TypeName(type.id);
    DataSourcePtr source = DataSourceHubExtensions::GetDataSource(service.DataSources(), identifier, type.id);
    if (!source) {
        source = service.DataSourceFactory().CreateDefaultDataSource(type, identifier);
        service.DataSources().Add(source);
    }
    source->Load();
    return source->DataModel();
}

} // namespace framework::host
