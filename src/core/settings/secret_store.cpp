#include "core/settings/secret_store.h"

#include "core/util/log_categories.h"

#ifdef REELVAULT_HAVE_KEYCHAIN
#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>
#endif

SecretStore::SecretStore(QString service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service)) {}

bool SecretStore::isBuiltWithKeyring() {
#ifdef REELVAULT_HAVE_KEYCHAIN
    return true;
#else
    return false;
#endif
}

#ifdef REELVAULT_HAVE_KEYCHAIN
namespace {
template <class JobType> QCoro::Task<SecretStore::Result> finish(JobType &job, bool reading) {
    job.setAutoDelete(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
    SecretStore::Result result;
    if (job.error() == QKeychain::NoError) {
        result.ok = true;
        if constexpr (std::is_same_v<JobType, QKeychain::ReadPasswordJob>)
            result.value = job.textData();
    } else if (job.error() == QKeychain::EntryNotFound) {
        // Nothing stored (reading) or nothing to remove: not a failure.
        result.ok = true;
    } else {
        result.errorMessage = job.errorString();
        qCWarning(lcSettings).noquote()
            << (reading ? "Reading" : "Writing") << "the keyring failed:" << job.errorString();
    }
    co_return result;
}
} // namespace
#endif

QCoro::Task<SecretStore::Result> SecretStore::read(QString key) {
#ifdef REELVAULT_HAVE_KEYCHAIN
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    co_return co_await finish(job, true);
#else
    Q_UNUSED(key);
    co_return Result{false, {}, QStringLiteral("built without keyring support")};
#endif
}

QCoro::Task<SecretStore::Result> SecretStore::write(QString key, QString value) {
#ifdef REELVAULT_HAVE_KEYCHAIN
    if (value.isEmpty()) {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(key);
        co_return co_await finish(job, false);
    }
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    co_return co_await finish(job, false);
#else
    Q_UNUSED(key);
    Q_UNUSED(value);
    co_return Result{false, {}, QStringLiteral("built without keyring support")};
#endif
}
