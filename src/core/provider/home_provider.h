#pragma once
// The home page's shared state: the last answer of the update check and the need-update flag
// that makes the home page show the splash screen. Created at start-up and found through the
// service registry; the update check sets the flag, the splash screen clears it.

#include "core/data/dto/update_info.h"

#include <QObject>

#include <optional>

class HomeProvider : public QObject {
    Q_OBJECT
public:
    explicit HomeProvider(QObject *parent = nullptr);
    ~HomeProvider() override;

    bool needUpdate() const { return m_needUpdate; }
    // Stores the flag and notifies, also when it did not change (listeners rebuild from it).
    void setNeedUpdate(bool flag);

    // The last answer of the update check, or none.
    const std::optional<UpdateInfo> &updateInfo() const { return m_updateInfo; }
    void setUpdateInfo(const std::optional<UpdateInfo> &info);

signals:
    // Any change of the holder's state; pages rebuild on it.
    void changed();
    void needUpdateChanged(bool needUpdate);
    void updateInfoChanged();

private:
    bool m_needUpdate = false;
    std::optional<UpdateInfo> m_updateInfo;
};
