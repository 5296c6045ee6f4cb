#pragma once

#include <QDBusConnection>

#include <optional>

// The D-Bus connections the power services talk over. A build made for the
// tests reaches only a private bus that a test started and marked (a file
// named kPrivateBusMark beside its socket): never the machine's own buses.
namespace PowerBus {

enum class Kind { System, Session };

inline constexpr const char* kPrivateBusMark = ".reelshift-private-bus";

// The connected bus, or none.
std::optional<QDBusConnection> connect(Kind kind);

} // namespace PowerBus
