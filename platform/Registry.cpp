/*
 * Emulates a read-only registry on top of a text file. Opening a key resolves it to a root and a
 * lower-case path, scans the file and keeps a snapshot of that key's values in a table under a new
 * handle. Queries are answered from the snapshot alone, so later edits to the file show only in
 * keys opened afterwards. One mutex guards the table, the handle counter and the file's path, and
 * it stays locked during the scan too.
 */
#include "Registry.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {
namespace {

const char* const kDefaultRegistryFile = "/etc/reelshift/registry";

struct Value {
    std::uint32_t type = kRegistryNone;
    std::string bytes;
};

struct OpenKey {
    RegistryKey root = 0;
    std::vector<std::string> path; // lower-case components
    std::map<std::string, Value> values; // by lower-case name
};

struct State {
    std::mutex mutex;
    std::string file;
    std::map<RegistryKey, OpenKey> open;
    // Counting starts at 1 because 0 stands for no key.
    RegistryKey next = 1;
};

State& state()
{
    static State s;
    return s;
}

std::string lower(std::string text)
{
    // tolower() is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the inner cast.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trim(const std::string& text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    return text.substr(b, e - b);
}

std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            // Empty parts are dropped, so "\Software\\App\" gives the same two parts as
            // "Software\App".
            if (!part.empty())
                parts.push_back(lower(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(lower(part));
    return parts;
}

std::optional<RegistryKey> rootByName(const std::string& name)
{
    const std::string n = lower(name);
    if (n == "hkey_classes_root" || n == "hkcr")
        return kRegistryClassesRoot;
    if (n == "hkey_current_user" || n == "hkcu")
        return kRegistryCurrentUser;
    if (n == "hkey_local_machine" || n == "hklm")
        return kRegistryLocalMachine;
    if (n == "hkey_users" || n == "hku")
        return kRegistryUsers;
    return std::nullopt;
}

bool isRoot(RegistryKey key)
{
    // The four roots have consecutive numbers, so a range check covers them; a new root must keep
    // the range unbroken.
    return key >= kRegistryClassesRoot && key <= kRegistryUsers;
}

// A quoted text starting at pos; on success pos is just past the closing quote.
std::optional<std::string> parseQuoted(const std::string& line, std::size_t& pos)
{
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = pos + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '"')) {
            out += line[++i];
        } else if (c == '"') {
            pos = i + 1;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::uint32_t> parseHexNumber(const std::string& text, std::size_t maxDigits)
{
    // The digit limit also prevents overflow: callers allow at most 8 digits, which just fill the
    // 32 bits.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    std::uint32_t n = 0;
    for (char c : text) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        n = n * 16 + static_cast<std::uint32_t>(d);
    }
    return n;
}

// "61,62,63" (blanks allowed, may be empty) as bytes.
std::optional<std::string> parseByteList(const std::string& text)
{
    std::string out;
    const std::string list = trim(text);
    if (list.empty())
        return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // An empty item is rejected like a bad digit, and one bad item fails the whole list:
        // "61,62," gives no value at all, not two bytes.
        const auto byte = parseHexNumber(item, 2);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

std::optional<Value> parseData(const std::string& data)
{
    Value v;
    if (!data.empty() && data[0] == '"') {
        std::size_t pos = 0;
        auto text = parseQuoted(data, pos);
        if (!text || !trim(data.substr(pos)).empty())
            return std::nullopt;
        v.type = kRegistryText;
        // The terminator is part of the value, so "ab" is stored as 3 bytes and a query reports 3
        // as its length.
        v.bytes = *text + '\0';
        return v;
    }
    // The lowered copy serves only to recognise the prefix. It has the same length as data, so
    // offsets found in one hold in the other.
    const std::string lowerData = lower(data);
    if (lowerData.rfind("dword:", 0) == 0) {
        const auto n = parseHexNumber(trim(data.substr(6)), 8);
        if (!n)
            return std::nullopt;
        v.type = kRegistryNumber;
        // Lowest byte first, whatever the host's own order: dword:0000002a is stored as 2a 00 00
        // 00.
        for (int i = 0; i < 4; ++i)
            v.bytes += static_cast<char>((*n >> (8 * i)) & 0xff);
        return v;
    }
    if (lowerData.rfind("hex:", 0) == 0) {
        auto bytes = parseByteList(data.substr(4));
        if (!bytes)
            return std::nullopt;
        v.type = kRegistryBinary;
        v.bytes = *bytes;
        return v;
    }
    if (lowerData.rfind("hex(", 0) == 0) {
        // In "hex(1):61,62" close is 5, so the type is the one character at 4 and the bytes start
        // at 7.
        const std::size_t close = data.find("):");
        if (close == std::string::npos)
            return std::nullopt;
        const auto type = parseHexNumber(data.substr(4, close - 4), 8);
        auto bytes = parseByteList(data.substr(close + 2));
        if (!type || !bytes)
            return std::nullopt;
        v.type = *type;
        v.bytes = *bytes;
        return v;
    }
    return std::nullopt;
}

bool startsWith(const std::vector<std::string>& path, const std::vector<std::string>& prefix)
{
    // Without this check the loop below would index past the end of a shorter path.
    if (prefix.size() > path.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (path[i] != prefix[i])
            return false;
    return true;
}

// Reads the file for one key. Returns whether the key exists, with its values.
bool loadKey(const std::string& file, RegistryKey root, const std::vector<std::string>& path,
             std::map<std::string, Value>& values)
{
    // An empty path means the root itself, which exists even when the file cannot be opened.
    bool exists = path.empty();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return exists;

    bool inKey = false;
    std::string raw;
    while (std::getline(in, raw)) {
        const std::string line = trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // Cleared before the header is examined, so that lines under a malformed header or
            // another root are not taken for values of this key.
            inKey = false;
            if (line.back() != ']')
                continue;
            const std::string name = line.substr(1, line.size() - 2);
            const std::size_t slash = name.find('\\');
            const auto keyRoot = rootByName(name.substr(0, slash));
            if (!keyRoot || *keyRoot != root)
                continue;
            const std::vector<std::string> keyPath =
                splitPath(slash == std::string::npos ? std::string() : name.substr(slash + 1));
            // A key above the named one exists too: [HKLM\Software\App] makes "software" exist,
            // but without values, since those need an exact match. The scan runs on to the end of
            // the file, so several sections for the same key are merged.
            if (startsWith(keyPath, path))
                exists = true;
            inKey = keyPath == path;
            continue;
        }
        if (!inKey)
            continue;

        std::string name;
        std::size_t pos = 0;
        // "@" leaves the name empty, so the unnamed value is stored under the empty name, and a
        // query with an empty valueName finds it.
        if (line[0] == '@') {
            pos = 1;
        } else {
            auto quoted = parseQuoted(line, pos);
            if (!quoted)
                continue;
            name = *quoted;
        }
        while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos])))
            ++pos;
        if (pos >= line.size() || line[pos] != '=')
            continue;
        // For a repeated name the last line that parses wins; a line with bad data leaves the
        // earlier value in place.
        if (auto value = parseData(trim(line.substr(pos + 1))))
            values[lower(name)] = *value;
    }
    return exists;
}

} // namespace

long openRegistryKey(RegistryKey root, const std::string& subKey, RegistryKey& opened)
{
    opened = 0;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);

    OpenKey key;
    if (isRoot(root)) {
        key.root = root;
    } else {
        const auto parent = s.open.find(root);
        if (parent == s.open.end())
            return kRegistryInvalidHandle;
        // The parent's root and path are copied, so the new key does not depend on the parent
        // staying open.
        key.root = parent->second.root;
        key.path = parent->second.path;
    }
    for (std::string& part : splitPath(subKey))
        key.path.push_back(std::move(part));

    const std::string file = s.file.empty() ? std::string(kDefaultRegistryFile) : s.file;
    // The key enters the table only after it has been found, so a failed open leaves opened at 0
    // and nothing to close.
    if (!loadKey(file, key.root, key.path, key.values))
        return kRegistryNotFound;

    const RegistryKey handle = s.next++;
    s.open.emplace(handle, std::move(key));
    opened = handle;
    return kRegistryOk;
}

long queryRegistryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, char* buffer,
                        std::uint32_t& size)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.open.find(key);
    if (it == s.open.end())
        return kRegistryInvalidHandle;
    const auto value = it->second.values.find(lower(valueName));
    if (value == it->second.values.end())
        return kRegistryNotFound;

    const Value& v = value->second;
    const auto length = static_cast<std::uint32_t>(v.bytes.size());
    // Set before the size checks, so the caller learns the type even when the buffer turns out too
    // small.
    type = v.type;
    if (buffer == nullptr) {
        size = length;
        return kRegistryOk;
    }
    // size comes in as the capacity and goes out as the length needed: 3 stored bytes and a size
    // of 2 return 3, and a retry with that size fits.
    if (length > size) {
        size = length;
        return kRegistryMoreData;
    }
    if (length > 0)
        std::memcpy(buffer, v.bytes.data(), length);
    size = length;
    return kRegistryOk;
}

long closeRegistryKey(RegistryKey key)
{
    // Roots never enter the table, so the erase below would report them as invalid.
    if (isRoot(key))
        return kRegistryOk;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.open.erase(key) == 1 ? kRegistryOk : kRegistryInvalidHandle;
}

void setRegistryFile(const std::string& path)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Keys already open keep the values they read from the former file.
    s.file = path;
}

std::string registryFile()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.file.empty() ? std::string(kDefaultRegistryFile) : s.file;
}

} // namespace platform
