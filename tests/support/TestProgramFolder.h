#pragma once

#include "support/Environment.h"

#include "platform/PathSeparator.h"

#include <string>

// A temporary program folder for one test: the converter looks for its tool
// here. Removed with everything in it when the object goes. On Windows its
// path is in short form already, as the converter writes the tool's path.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + platform::kPathSeparator + name; }

    // Copies the fake tool in as "avcodec.dll".
    void installFakeTool() const;
    // Copies any program in under the tool's name.
    void installTool(const std::string& program) const;
    // Writes a file (mode 0644, so not executable).
    void writeFile(const std::string& name, const std::string& content) const;

private:
    std::string m_path;
};

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);

// The fake tool's path in the build.
std::string fakeToolPath();

// Unsets every variable that steers the fake tool, so each test starts from
// a tool that writes nothing and exits 0 at once.
void resetFakeToolEnvironment();
