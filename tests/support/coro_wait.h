#pragma once
// Blocks a test until a coroutine finishes, rethrowing what it threw. QCoro 0.8's waitFor never
// returns when the awaited task throws (its helper coroutine skips the loop's quit), so tests of
// failing operations use this instead.

#include <QEventLoop>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

namespace testsupport {
namespace detail {

template <typename T> struct WaitState {
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
};

template <typename T> QCoro::Task<> runCatching(QCoro::Task<T> task, WaitState<T> *state) {
    try {
        if constexpr (std::is_void_v<T>)
            co_await task;
        else
            state->result.emplace(co_await task);
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    state->loop.quit();
}

} // namespace detail

template <typename T> T waitForTask(QCoro::Task<T> &&task) {
    detail::WaitState<T> state;
    detail::runCatching<T>(std::move(task), &state);
    if (!state.done)
        state.loop.exec();
    if (state.error)
        std::rethrow_exception(state.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*state.result);
}

} // namespace testsupport
