// The registry reads of a Windows build go to the real registry: a key the
// test writes itself, read back through the same calls System Info makes.
#include "platform/Registry.h"
#include "platform/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

namespace {

// Gives each test its own key tree under HKEY_CURRENT_USER, built in the constructor and deleted
// in the destructor. The process id in the path keeps test programs running at the same time
// apart.
class RegistryRead : public ::testing::Test {
protected:
    RegistryRead()
        : m_path("Software\\Reelshift tests\\" + std::to_string(::GetCurrentProcessId()))
    {
        HKEY key = nullptr;
        // Creating "Inner" creates the missing keys above it too, so the parent only needs opening
        // afterwards to take the values.
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, platform::toWide(m_path + "\\Inner").c_str(), 0, nullptr, 0,
                              KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        ::RegCloseKey(key);
        ::RegOpenKeyExW(HKEY_CURRENT_USER, platform::toWide(m_path).c_str(), 0, KEY_WRITE, &key);
        // 27 UTF-16 units plus the NUL are stored as 56 bytes; read back as UTF-8 they are 30,
        // since the last character of the name takes three bytes.
        const std::wstring text = platform::toWide("C:\\Program Files\\Info \xe6\x97\xa5.exe"); // 日
        ::RegSetValueExW(key, L"PATH", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
        const DWORD number = 42;
        ::RegSetValueExW(key, L"Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
        // The zero in the middle shows up a read that treats the bytes as text and stops there.
        const BYTE bytes[] = {1, 0, 2};
        ::RegSetValueExW(key, L"Flags", 0, REG_BINARY, bytes, sizeof bytes);
        ::RegCloseKey(key);
        // A constructor cannot use ASSERT, so success is noted here for the test to assert.
        m_ready = true;
    }
    ~RegistryRead() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, platform::toWide(m_path).c_str());
    }

    std::string m_path;
    bool m_ready = false;
};

TEST_F(RegistryRead, TextsNumbersAndBytes)
{
    ASSERT_TRUE(m_ready);
    platform::RegistryKey key = 0;
    ASSERT_EQ(platform::openRegistryKey(platform::kRegistryCurrentUser, m_path, key), platform::kRegistryOk);
    ASSERT_NE(key, 0u);

    // A text comes back in UTF-8 with its terminating NUL, as sized first.
    const std::string expected = std::string("C:\\Program Files\\Info \xe6\x97\xa5.exe") + '\0';
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Without a buffer only type and size are filled in. "path" finds "PATH", as the registry
    // ignores case in names.
    ASSERT_EQ(platform::queryRegistryValue(key, "path", type, nullptr, size), platform::kRegistryOk);
    EXPECT_EQ(type, platform::kRegistryText);
    EXPECT_EQ(size, expected.size());
    char buffer[260] = {};
    // The size goes in as the buffer's capacity and comes out as the length of the value: 4 in, 30
    // out. It must therefore be set again before each read.
    size = 4;
    EXPECT_EQ(platform::queryRegistryValue(key, "PATH", type, buffer, size), platform::kRegistryMoreData);
    EXPECT_EQ(size, expected.size());
    EXPECT_EQ(buffer[0], '\0') << "a short buffer stays untouched";
    size = sizeof buffer;
    ASSERT_EQ(platform::queryRegistryValue(key, "PATH", type, buffer, size), platform::kRegistryOk);
    EXPECT_EQ(std::string(buffer, size), expected);

    size = sizeof buffer;
    ASSERT_EQ(platform::queryRegistryValue(key, "Count", type, buffer, size), platform::kRegistryOk);
    EXPECT_EQ(type, platform::kRegistryNumber);
    ASSERT_EQ(size, 4u);
    std::uint32_t number = 0;
    std::memcpy(&number, buffer, 4);
    EXPECT_EQ(number, 42u);

    size = sizeof buffer;
    ASSERT_EQ(platform::queryRegistryValue(key, "Flags", type, buffer, size), platform::kRegistryOk);
    EXPECT_EQ(type, platform::kRegistryBinary);
    // The explicit length 3 is needed, or the expected string would end at its zero after one
    // byte.
    EXPECT_EQ(std::string(buffer, size), std::string("\x01\x00\x02", 3));

    size = sizeof buffer;
    EXPECT_EQ(platform::queryRegistryValue(key, "Nothing", type, buffer, size), platform::kRegistryNotFound);

    // A key opened below an open one.
    platform::RegistryKey inner = 0;
    EXPECT_EQ(platform::openRegistryKey(key, "inner", inner), platform::kRegistryOk);
    EXPECT_EQ(platform::closeRegistryKey(inner), platform::kRegistryOk);

    // Must come after "inner" is opened through this key; from here on the handle is refused for
    // closing and reading alike.
    EXPECT_EQ(platform::closeRegistryKey(key), platform::kRegistryOk);
    EXPECT_EQ(platform::closeRegistryKey(key), platform::kRegistryInvalidHandle);
    EXPECT_EQ(platform::queryRegistryValue(key, "PATH", type, buffer, size), platform::kRegistryInvalidHandle);
}

TEST_F(RegistryRead, MissingKeysAndRoots)
{
    // Starts nonzero, so that the 0 checked below can only come from the failed open.
    platform::RegistryKey key = 123;
    EXPECT_EQ(platform::openRegistryKey(platform::kRegistryLocalMachine, "SOFTWARE\\No Such Key\\Reelshift", key),
              platform::kRegistryNotFound);
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(platform::openRegistryKey(99, "Software", key), platform::kRegistryInvalidHandle);
    // Closing a root succeeds without its having been opened, while 0, which a failed open leaves
    // behind, is refused.
    EXPECT_EQ(platform::closeRegistryKey(platform::kRegistryLocalMachine), platform::kRegistryOk);
    EXPECT_EQ(platform::closeRegistryKey(0), platform::kRegistryInvalidHandle);
}

} // namespace
