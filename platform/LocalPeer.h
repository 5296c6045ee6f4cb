#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Local connections only the running user's session may take part in: the
// hand-over of one start's files to the window already open.

// This process's user, as the system names it: POSIX the effective uid in
// decimal ("1000"); Windows the user's SID and the session id
// ("S-1-5-21-...-1001-2"). Empty when the system does not say.
std::string localUserTag();

// Whether the process at the other end of a connected local socket runs as
// this process's user (Windows: and in its session). descriptor: POSIX a
// Unix socket's descriptor, Windows a named pipe's handle, either end.
bool peerIsLocalUser(std::intptr_t descriptor);

// Windows: makes the first instance of \\.\pipe\<name>, open to this user
// alone; held() is false when the name was taken already (by anyone, maybe
// another account). Kept until the real server listens, so nobody takes the
// name between the check and the listening. POSIX: nothing to claim (the
// socket's folder is the user's own): always held.
class LocalNameClaim {
public:
    explicit LocalNameClaim(const std::string& name);
    ~LocalNameClaim();
    LocalNameClaim(const LocalNameClaim&) = delete;
    LocalNameClaim& operator=(const LocalNameClaim&) = delete;

    bool held() const { return m_held; }
    void release();

private:
    bool m_held = false;
    void* m_handle = nullptr;
};

} // namespace platform
