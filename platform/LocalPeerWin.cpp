/*
 * Ties named pipes to the user this process runs as. The SID read from the process token is the
 * basis: ownSidText() supplies it to localUserTag() and to the access rules of the pipe that
 * LocalNameClaim makes, and processIsLocalUser() compares it with that of the process at the other
 * end. A claim keeps its pipe instance open until release() or the destructor closes it.
 */
#include "LocalPeer.h"

#include "WideText.h"

#include <windows.h>
#include <sddl.h>

#include <vector>

namespace platform {
namespace {

// The user a token runs as; empty when it cannot be read.
std::vector<unsigned char> tokenUser(HANDLE process)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    // The first call is expected to fail and only reports the size needed, which exceeds
    // sizeof(TOKEN_USER) because the SID is stored in the same buffer.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    const bool read = size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    ::CloseHandle(token);
    return read ? buffer : std::vector<unsigned char>();
}

// The result points into the vector's own memory, so the vector must not be empty and must outlive
// it.
PSID sidOf(std::vector<unsigned char>& user)
{
    return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

std::wstring ownSidText()
{
    std::vector<unsigned char> own = tokenUser(::GetCurrentProcess());
    wchar_t* text = nullptr;
    if (own.empty() || !::ConvertSidToStringSidW(sidOf(own), &text))
        return {};
    std::wstring result(text);
    ::LocalFree(text);
    return result;
}

bool processIsLocalUser(ULONG processId)
{
    // One user can have several sessions at once, so an equal SID alone is not enough.
    DWORD ownSession = 0;
    DWORD session = 0;
    if (!::ProcessIdToSessionId(::GetCurrentProcessId(), &ownSession) || !::ProcessIdToSessionId(processId, &session)
        || session != ownSession)
        return false;
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    std::vector<unsigned char> peer = tokenUser(process);
    ::CloseHandle(process);
    std::vector<unsigned char> own = tokenUser(::GetCurrentProcess());
    return !peer.empty() && !own.empty() && ::EqualSid(sidOf(peer), sidOf(own));
}

} // namespace

std::string localUserTag()
{
    DWORD session = 0;
    const std::wstring sid = ownSidText();
    // If either part is missing the tag is empty, rather than half of one.
    if (sid.empty() || !::ProcessIdToSessionId(::GetCurrentProcessId(), &session))
        return {};
    return fromWide(sid) + "-" + std::to_string(session);
}

bool peerIsLocalUser(std::intptr_t descriptor)
{
    const HANDLE pipe = reinterpret_cast<HANDLE>(descriptor);
    DWORD flags = 0;
    if (!::GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr))
        return false;
    ULONG processId = 0;
    // The flag tells which end this handle is, and the process asked for is the one at the other
    // end: the client for a server's handle, the server for a client's.
    const bool known = (flags & PIPE_SERVER_END) ? ::GetNamedPipeClientProcessId(pipe, &processId)
                                                 : ::GetNamedPipeServerProcessId(pipe, &processId);
    return known && processIsLocalUser(processId);
}

LocalNameClaim::LocalNameClaim(const std::string& name)
{
    // Full access for this user, nobody else; not inherited from anywhere.
    const std::wstring sid = ownSidText();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (sid.empty()
        || !::ConvertStringSecurityDescriptorToSecurityDescriptorW((L"D:P(A;;GA;;;" + sid + L")").c_str(),
                                                                   SDDL_REVISION_1, &descriptor, nullptr))
        return;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // FILE_FLAG_FIRST_PIPE_INSTANCE makes the call fail when an instance of that name exists
    // already, which leaves held() false.
    const HANDLE pipe = ::CreateNamedPipeW((L"\\\\.\\pipe\\" + toWide(name)).c_str(),
                                           PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                           PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES,
                                           0, 0, 0, &attributes);
    ::LocalFree(descriptor);
    if (pipe == INVALID_HANDLE_VALUE)
        return;
    m_handle = pipe;
    m_held = true;
}

LocalNameClaim::~LocalNameClaim()
{
    release();
}

void LocalNameClaim::release()
{
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
    // Cleared so that the destructor does not close the handle again after an explicit release().
    // m_held is left alone: it records that the claim succeeded.
    m_handle = nullptr;
}

} // namespace platform
