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

// Points XDG_STATE_HOME at folder while it lives.
class StateHome {
public:
    explicit StateHome(const std::string& folder)
        : old_(std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "")
    {
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    ~StateHome() { ::setenv("XDG_STATE_HOME", old_.c_str(), 1); }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

private:
    std::string old_;
};

inline void removeStateHome(const std::string& folder)
{
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::remove_all(folder, ec);
}

}  // namespace vorn::test
