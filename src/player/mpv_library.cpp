/*
 * Finds libmpv at run time, fills a table of its functions and keeps the outcome for the rest of
 * the process. MpvLibrary::get() triggers the one attempt; load() tries the candidate names,
 * resolves every symbol, checks the API version and reports either a usable table or an error
 * text. The outcome sits in a single static optional, which loadError() and isLoaded() inspect
 * without starting a load.
 */
#include "player/mpv_library.h"

#include "player/mpv_player.h"

#include <QLibrary>
#include <QStringList>

#include <optional>

namespace reelvault::player {

namespace {

// The library's major version is the major version of its client API (libmpv.so.2 for 2.x).
constexpr int kApiMajor = int(MPV_CLIENT_API_VERSION >> 16);

// The table may be used only when ok is true; otherwise error holds the reason and some slots may
// be null.
struct Loaded {
    // Kept for the whole run, never unloaded: libmpv's threads may outlive any one player.
    QLibrary *library = nullptr;
    MpvLibrary table{};
    bool ok = false;
    QString error;
};

// The names to try, the one built against first.
QList<std::pair<QString, int>> candidates() {
#ifdef Q_OS_WIN
    // Each pair is a file name and a version, where -1 means that the name is tried without one.
    // For major version 2 the first name is "libmpv-2".
    return {{QStringLiteral("libmpv-%1").arg(kApiMajor), -1},
            {QStringLiteral("mpv-%1").arg(kApiMajor), -1},
            {QStringLiteral("mpv"), -1}};
#else
    return {{QStringLiteral("mpv"), kApiMajor}, {QStringLiteral("mpv"), -1}};
#endif
}

Loaded load() {
    Loaded result;
    auto *library = new QLibrary;
    QStringList tried;
    for (const auto &[name, version] : candidates()) {
        if (version >= 0)
            library->setFileNameAndVersion(name, version);
        else
            library->setFileName(name);
        // The first library that opens is final: if it later proves incomplete or has the wrong
        // version, no further name is tried.
        if (library->load())
            break;
        tried.append(library->errorString());
    }
    if (!library->isLoaded()) {
        result.error =
            QStringLiteral("libmpv could not be loaded: ") + tried.join(QStringLiteral("; "));
        // Nothing was opened, so this object can go. After this point the library is kept, even
        // when a later check fails.
        delete library;
        return result;
    }
    result.library = library;
    QStringList missing;
    // The cast takes its type from the slot, which the header declares from libmpv's own
    // prototypes, so each pointer gets the right signature. Failures are collected so that the
    // error names all missing symbols at once.
    auto resolve = [&](auto &slot, const char *symbol) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library->resolve(symbol));
        if (!slot)
            missing.append(QString::fromLatin1(symbol));
    };
    MpvLibrary &t = result.table;
    resolve(t.client_api_version, "mpv_client_api_version");
    resolve(t.error_string, "mpv_error_string");
    resolve(t.free, "mpv_free");
    resolve(t.create, "mpv_create");
    resolve(t.initialize, "mpv_initialize");
    resolve(t.terminate_destroy, "mpv_terminate_destroy");
    resolve(t.set_option_string, "mpv_set_option_string");
    resolve(t.request_log_messages, "mpv_request_log_messages");
    resolve(t.observe_property, "mpv_observe_property");
    resolve(t.set_wakeup_callback, "mpv_set_wakeup_callback");
    resolve(t.wait_event, "mpv_wait_event");
    resolve(t.command_async, "mpv_command_async");
    resolve(t.set_property_async, "mpv_set_property_async");
    resolve(t.set_property_string, "mpv_set_property_string");
    resolve(t.get_property_async, "mpv_get_property_async");
    resolve(t.get_property_string, "mpv_get_property_string");
    resolve(t.render_context_create, "mpv_render_context_create");
    resolve(t.render_context_set_update_callback, "mpv_render_context_set_update_callback");
    resolve(t.render_context_update, "mpv_render_context_update");
    resolve(t.render_context_render, "mpv_render_context_render");
    resolve(t.render_context_free, "mpv_render_context_free");
    // This has to come before the version check, which calls through one of the resolved pointers.
    if (!missing.isEmpty()) {
        result.error = QStringLiteral("libmpv (%1) lacks %2")
                           .arg(library->fileName(), missing.join(QStringLiteral(", ")));
        return result;
    }
    // Same major version: the structures and events of the headers built against still hold.
    const unsigned long version = t.client_api_version();
    // The upper 16 bits hold the major version and the lower 16 the minor: 0x00020003 is 2.3. A
    // newer major version is refused just like an older one.
    if (int(version >> 16) != kApiMajor) {
        result.error = QStringLiteral("libmpv (%1) has client API %2.%3, %4.x is needed")
                           .arg(library->fileName())
                           .arg(version >> 16)
                           .arg(version & 0xffff)
                           .arg(kApiMajor);
        return result;
    }
    result.ok = true;
    qCDebug(lcPlayer) << "libmpv loaded from" << library->fileName();
    return result;
}

// Empty means not tried yet, which differs from a value whose ok is false: tried and failed.
std::optional<Loaded> &loaded() {
    static std::optional<Loaded> instance;
    return instance;
}

} // namespace

const MpvLibrary *MpvLibrary::get() {
    std::optional<Loaded> &state = loaded();
    // A failure is remembered too, so later calls return null at once, without searching the disk
    // or logging the warning again.
    if (!state) {
        state = load();
        if (!state->ok)
            qCWarning(lcPlayer).noquote() << state->error;
    }
    return state->ok ? &state->table : nullptr;
}

// Empty both before the first attempt and after a successful one, so it cannot tell those two
// apart.
QString MpvLibrary::loadError() {
    const std::optional<Loaded> &state = loaded();
    return state ? state->error : QString();
}

bool MpvLibrary::isLoaded() {
    const std::optional<Loaded> &state = loaded();
    return state && state->ok;
}

} // namespace reelvault::player
