#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A read-only registry: keys under predefined roots hold named values of a
// type and some bytes. Open, query and close behave as the system registry
// does for a reader, so callers written against it need no other path.
//
// On Windows the system registry itself is read (the wide calls, texts
// returned in UTF-8); setRegistryFile() has no effect there and registryFile()
// is empty. On POSIX the registry is a small text file, by default
// /etc/reelshift/registry, in the form of a registry export:
//
//   ; comment (also #)
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]
//   "PATH"="/usr/bin/hardinfo"        text, stored with its terminating NUL
//   "Raw"=hex(1):61,62,63             any type by number, bytes as given
//                                     (here a text stored without its NUL)
//   "Flags"=hex:01,02                 bytes (binary type)
//   "Count"=dword:0000002a            32-bit number (hexadecimal digits)
//   @="..."                           the key's unnamed value
//
// Inside quotes, \\ stands for \ and \" for ". Key paths and value names
// compare without regard to case. A key exists when it is named in brackets
// or lies above one that is; the roots always exist. A missing or unreadable
// file is an empty registry. Lines that fit none of the forms are skipped.

using RegistryKey = std::uint32_t; // an open key; 0 is none

// The predefined roots.
constexpr RegistryKey kRegistryClassesRoot = 0x80000000u;
constexpr RegistryKey kRegistryCurrentUser = 0x80000001u;
constexpr RegistryKey kRegistryLocalMachine = 0x80000002u;
constexpr RegistryKey kRegistryUsers = 0x80000003u;

// Value types.
constexpr std::uint32_t kRegistryNone = 0;
constexpr std::uint32_t kRegistryText = 1;
constexpr std::uint32_t kRegistryExpandableText = 2;
constexpr std::uint32_t kRegistryBinary = 3;
constexpr std::uint32_t kRegistryNumber = 4; // 32-bit, little-endian

// Results: 0 is success; the others keep the system's numbers.
constexpr long kRegistryOk = 0;
constexpr long kRegistryNotFound = 2;
constexpr long kRegistryInvalidHandle = 6;
constexpr long kRegistryMoreData = 234;

// Opens subKey (parts separated by \) under root for reading. On success
// opened receives a key that must be closed; otherwise it becomes 0.
long openRegistryKey(RegistryKey root, const std::string& subKey, RegistryKey& opened);

// Reads the value valueName of an open key into buffer, which holds size
// bytes. On success type and size receive the value's type and length. A value
// longer than the buffer gives kRegistryMoreData and its length in size,
// buffer untouched. A null buffer asks for the type and length only.
long queryRegistryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, char* buffer,
                        std::uint32_t& size);

// Closes an open key. Closing a root is allowed; 0 or an unknown key gives
// kRegistryInvalidHandle.
long closeRegistryKey(RegistryKey key);

// The file that backs the registry. Tests point it at their own; an empty
// text returns to the default.
void setRegistryFile(const std::string& path);
std::string registryFile();

} // namespace platform
