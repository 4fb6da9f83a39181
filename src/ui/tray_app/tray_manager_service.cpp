#include "ui/tray_app/tray_manager_service.h"

#include "core/settings/storage_services.h"
#include "core/registry/service_registry.h"

TrayManagerService::TrayManagerService()
    : m_storage(ServiceRegistry::instance().get<StorageService>())
{
}
