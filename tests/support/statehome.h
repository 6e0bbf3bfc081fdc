// A private $XDG_STATE_HOME for a test run, so that the history the tests
// write never lands in the user's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vorn::test {

inline std::string privateStateHome()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "vorn-state-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        return {};
    ::setenv("XDG_STATE_HOME", tmpl.c_str(), 1);
    return tmpl;
}

inline void removeStateHome(const std::string& folder)
{
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::remove_all(folder, ec);
}

}  // namespace vorn::test
