/*
 * Serves the registry calls from the Windows registry, giving callers plain numbers in place of
 * native keys. A root's number is translated directly; other numbers are looked up in a table that
 * holds each native key until closeRegistryKey() closes it. Queries read the value afresh each
 * time. One mutex guards the table and the counter and stays locked during the system calls, so no
 * thread can close a key that another is reading.
 */
#include "Registry.h"

#include "WideText.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct State {
    std::mutex mutex;
    std::map<RegistryKey, HKEY> open;
    RegistryKey next = 1;
};

State& state()
{
    static State s;
    return s;
}

// Null means that the number is not a predefined root, which tells callers to look in the table of
// open keys.
HKEY rootKey(RegistryKey root)
{
    switch (root) {
    case kRegistryClassesRoot: return HKEY_CLASSES_ROOT;
    case kRegistryCurrentUser: return HKEY_CURRENT_USER;
    case kRegistryLocalMachine: return HKEY_LOCAL_MACHINE;
    case kRegistryUsers: return HKEY_USERS;
    default: return nullptr;
    }
}

bool isText(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The value's bytes as callers see them: texts in UTF-8, everything else as stored.
long readValue(HKEY key, const std::wstring& name, DWORD& type, std::string& bytes)
{
    std::vector<BYTE> data(256);
    for (;;) {
        DWORD size = static_cast<DWORD>(data.size());
        const LONG result = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
        if (result == ERROR_MORE_DATA) {
            // Growth is certain on each retry: 256 bytes and a reported 700 give 700, while a
            // reported size no larger than the buffer doubles it to 512.
            data.resize(size > data.size() ? size : data.size() * 2);
            continue; // the value may grow between the two calls
        }
        if (result != ERROR_SUCCESS)
            return result == ERROR_FILE_NOT_FOUND ? kRegistryNotFound : result;
        data.resize(size);
        break;
    }
    if (!isText(type)) {
        bytes.assign(reinterpret_cast<const char*>(data.data()), data.size());
        return kRegistryOk;
    }
    // A stored text ends in its NUL (or should): converted with it, so the
    // caller finds the same terminator as in a text read by the ANSI call.
    std::wstring wide(data.size() / sizeof(wchar_t), L'\0');
    // The division above drops an odd last byte: 7 stored bytes make 3 wide characters, and 6
    // bytes are copied.
    std::memcpy(wide.data(), data.data(), wide.size() * sizeof(wchar_t));
    bytes = fromWide(wide);
    return kRegistryOk;
}

} // namespace

long openRegistryKey(RegistryKey root, const std::string& subKey, RegistryKey& opened)
{
    opened = 0;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);

    HKEY parent = rootKey(root);
    if (!parent) {
        const auto it = s.open.find(root);
        if (it == s.open.end())
            return kRegistryInvalidHandle;
        parent = it->second;
    }
    HKEY key = nullptr;
    const LONG result = ::RegOpenKeyExW(parent, toWide(subKey).c_str(), 0, KEY_READ, &key);
    if (result != ERROR_SUCCESS)
        return result == ERROR_FILE_NOT_FOUND ? kRegistryNotFound : result;

    // A number is used up only by a successful open, so after a failure opened is still 0 and no
    // native key is held.
    const RegistryKey handle = s.next++;
    s.open.emplace(handle, key);
    opened = handle;
    return kRegistryOk;
}

long queryRegistryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, char* buffer,
                        std::uint32_t& size)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    HKEY native = rootKey(key);
    if (!native) {
        const auto it = s.open.find(key);
        if (it == s.open.end())
            return kRegistryInvalidHandle;
        native = it->second;
    }

    DWORD nativeType = REG_NONE;
    std::string bytes;
    if (const long result = readValue(native, toWide(valueName), nativeType, bytes); result != kRegistryOk)
        return result;

    // The length is taken after the conversion, so it can differ from the stored one: "é" with its
    // NUL takes 4 bytes in UTF-16 but 3 in UTF-8.
    const auto length = static_cast<std::uint32_t>(bytes.size());
    type = nativeType;
    if (buffer == nullptr) {
        size = length;
        return kRegistryOk;
    }
    if (length > size) {
        size = length;
        return kRegistryMoreData;
    }
    if (length > 0)
        std::memcpy(buffer, bytes.data(), length);
    size = length;
    return kRegistryOk;
}

long closeRegistryKey(RegistryKey key)
{
    // A root's native key is predefined by the system and not in the table, so there is nothing to
    // release.
    if (rootKey(key))
        return kRegistryOk;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.open.find(key);
    if (it == s.open.end())
        return kRegistryInvalidHandle;
    ::RegCloseKey(it->second);
    s.open.erase(it);
    return kRegistryOk;
}

// The system registry backs the reads on Windows: there is no file to point at.
void setRegistryFile(const std::string&)
{
}

std::string registryFile()
{
    return std::string();
}

} // namespace platform
