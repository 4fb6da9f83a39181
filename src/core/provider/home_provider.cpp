#include "core/provider/home_provider.h"

#include <QDebug>

HomeProvider::HomeProvider(QObject *parent)
    : QObject(parent) {}

HomeProvider::~HomeProvider() {
    qDebug() << "widget dispose";
}

void HomeProvider::setNeedUpdate(bool flag) {
    m_needUpdate = flag;
    emit needUpdateChanged(flag);
    emit changed();
}

void HomeProvider::setUpdateInfo(const std::optional<UpdateInfo> &info) {
    m_updateInfo = info;
    emit updateInfoChanged();
    emit changed();
}
