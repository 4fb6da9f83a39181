#pragma once
// The one place where shared objects are found: process-wide single instances by type and an
// optional text tag (running jobs are registered under their record id). Start-up fills it;
// pages, jobs and state holders look things up in it.

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>
#include <typeindex>

class RegistryLookupError final : public std::runtime_error {
public:
    explicit RegistryLookupError(const std::string &what)
        : std::runtime_error(what) {}
};

class ServiceRegistry final {
public:
    // The registry of the process. Tests may make their own instances instead.
    static ServiceRegistry &instance();

    // Registers `instance` under (T, tag). When the key is already present the entry that is
    // there is kept, the new instance is dropped and false is returned; this is relied on.
    template <class T> bool registerInstance(std::shared_ptr<T> instance, const QString &tag = {}) {
        const Key key{std::type_index(typeid(T)), tag};
        if (m_entries.contains(key))
            return false;
        m_entries.insert(key, std::static_pointer_cast<void>(std::move(instance)));
        return true;
    }

    // Looks up (T, tag); a missing key throws RegistryLookupError.
    template <class T> std::shared_ptr<T> get(const QString &tag = {}) const {
        const auto it = m_entries.constFind(Key{std::type_index(typeid(T)), tag});
        if (it == m_entries.constEnd())
            throw RegistryLookupError(std::string("Object/factory with type ") + typeid(T).name() +
                                      " and tag '" + tag.toStdString() + "' is not registered");
        return std::static_pointer_cast<T>(it.value());
    }

    // Like get(), but answers null instead of throwing, for callers that expect absence.
    template <class T> std::shared_ptr<T> find(const QString &tag = {}) const {
        const auto it = m_entries.constFind(Key{std::type_index(typeid(T)), tag});
        return it == m_entries.constEnd() ? nullptr : std::static_pointer_cast<T>(it.value());
    }

    template <class T> bool isRegistered(const QString &tag = {}) const {
        return m_entries.contains(Key{std::type_index(typeid(T)), tag});
    }

    // Drops (T, tag). A missing key changes nothing and reports false.
    template <class T> bool remove(const QString &tag = {}) {
        return m_entries.remove(Key{std::type_index(typeid(T)), tag}) > 0;
    }

    // Every instance registered as T, whatever its tag (the running jobs' command runners at
    // exit). No particular order.
    template <class T> QList<std::shared_ptr<T>> all() const {
        QList<std::shared_ptr<T>> found;
        const std::type_index type(typeid(T));
        for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
            if (it.key().type == type)
                found.append(std::static_pointer_cast<T>(it.value()));
        return found;
    }

    void clear() { m_entries.clear(); }

private:
    struct Key {
        std::type_index type;
        QString tag;
        bool operator==(const Key &o) const { return type == o.type && tag == o.tag; }
    };
    friend size_t qHash(const Key &key, size_t seed = 0) noexcept {
        return qHashMulti(seed, key.type.hash_code(), key.tag);
    }

    QHash<Key, std::shared_ptr<void>> m_entries;
};
