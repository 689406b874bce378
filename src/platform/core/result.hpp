#pragma once
// The one way an operation that can fail says so: a value, or one line naming the file, line or value at
// fault ("content/scenes/level_3.yaml:42: unknown component 'Drll'"). Nothing is thrown across a module's
// interface and no caller has to pass a string to be filled in.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace rw {

/// Why an operation failed, as the one line it should print. Converts to any Result, so a failing function
/// returns `Failure{"..."}` whatever its value type is.
struct Failure {
    std::string message;
};

/// A value of T, or the one-line reason there is none.
template <class T>
class [[nodiscard]] Result {
public:
    /// A value, or anything that converts to one (a derived class's pointer for a base's).
    template <class U = T, std::enable_if_t<std::is_convertible_v<U&&, T> && !std::is_same_v<std::decay_t<U>, Failure> &&
                                                !std::is_same_v<std::decay_t<U>, Result>,
                                            int> = 0>
    Result(U&& value) : m_value(std::forward<U>(value)) {}  // NOLINT: returning the value is the common case
    Result(Failure failure) : m_error(std::move(failure.message)) {}  // NOLINT

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    /// The reason for the failure; empty when it succeeded.
    const std::string& error() const { return m_error; }

    T& value() & { return *m_value; }
    const T& value() const& { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    T& operator*() & { return *m_value; }
    const T& operator*() const& { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }

private:
    std::optional<T> m_value;
    std::string m_error;
};

/// The outcome of an operation that gives nothing back: success, or the one-line reason it failed.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_error(std::move(failure.message)), m_failed(true) {}  // NOLINT

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error; }

private:
    std::string m_error;
    bool m_failed = false;
};

using Status = Result<void>;

}  // namespace rw
