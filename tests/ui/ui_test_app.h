#pragma once
// What the UI tests share: a private resource directory, an empty registry, and the services
// start-up would register (settings store, catalogue, library store, state holders), made on
// demand. Header-only; included by the tests of this directory.

#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "support/environment.h"

#include <QDir>
#include <QFile>

#include <memory>

class UiTestApp final {
public:
    UiTestApp() {
        ServiceRegistry::instance().clear();
        storage = std::make_shared<StorageService>(env.resourceDirectory());
        storage->load();
        ServiceRegistry::instance().registerInstance(storage);
        localization = std::make_shared<LocalizationService>();
        ServiceRegistry::instance().registerInstance(localization);
        installL10n(localization);
    }
    ~UiTestApp() { ServiceRegistry::instance().clear(); }

    // The library store and both state holders, initialised as start-up does.
    void withLibrary() {
        store = LibraryStore::create();
        ServiceRegistry::instance().registerInstance(store);
        home = std::make_shared<HomeProvider>(store);
        home->init();
        ServiceRegistry::instance().registerInstance(home);
        download = std::make_shared<DownloadProvider>(storage);
        ServiceRegistry::instance().registerInstance(download);
    }

    // Puts a runnable file where the installer would put `tool`.
    void installFakeTool(const QString &tool) const {
        const QString dir = env.resourceDirectory() + QStringLiteral("/executable");
        QDir().mkpath(dir);
        QFile file(dir + QLatin1Char('/') + tool);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    TestEnvironment env;
    std::shared_ptr<StorageService> storage;
    std::shared_ptr<LocalizationService> localization;
    std::shared_ptr<LibraryStore> store;
    std::shared_ptr<HomeProvider> home;
    std::shared_ptr<DownloadProvider> download;
};
