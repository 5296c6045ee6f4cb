#include "LocalPeer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

std::string localUserTag()
{
    return std::to_string(::geteuid());
}

bool peerIsLocalUser(std::intptr_t descriptor)
{
    // The peer's credentials as the kernel took them at connect (or listen):
    // nothing the peer says about itself.
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(descriptor), &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

LocalNameClaim::LocalNameClaim(const std::string&) : m_held(true) {}

LocalNameClaim::~LocalNameClaim() = default;

void LocalNameClaim::release() {}

} // namespace platform
