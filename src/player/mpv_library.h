#pragma once
// libmpv, opened when the first player needs it rather than when the program starts: libmpv
// brings a few hundred libraries with it (decoders, audio and video outputs), which an
// application that never plays anything should not map. MpvPlayer and the video view call
// libmpv only through the table that MpvLibrary::get() returns.

#include <mpv/client.h>
#include <mpv/render.h>

#include <QString>

namespace reelvault::player {

struct MpvLibrary {
    decltype(&::mpv_client_api_version) client_api_version;
    decltype(&::mpv_error_string) error_string;
    decltype(&::mpv_free) free;
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminate_destroy;
    decltype(&::mpv_set_option_string) set_option_string;
    decltype(&::mpv_request_log_messages) request_log_messages;
    decltype(&::mpv_observe_property) observe_property;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&::mpv_wait_event) wait_event;
    decltype(&::mpv_command_async) command_async;
    decltype(&::mpv_set_property_async) set_property_async;
    decltype(&::mpv_set_property_string) set_property_string;
    decltype(&::mpv_get_property_async) get_property_async;
    decltype(&::mpv_get_property_string) get_property_string;
    decltype(&::mpv_render_context_create) render_context_create;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback;
    decltype(&::mpv_render_context_update) render_context_update;
    decltype(&::mpv_render_context_render) render_context_render;
    decltype(&::mpv_render_context_free) render_context_free;

    // Opens libmpv on the first call (later calls return the same table); null when it is
    // missing, too old or incomplete, with the reason in loadError().
    static const MpvLibrary *get();
    static QString loadError();
    // Whether libmpv has been opened in this process (without opening it).
    static bool isLoaded();
};

} // namespace reelvault::player
