#pragma once
// A private copy of the game folder's pictures and font in a temporary
// folder, for tests that take files away; the test works inside it and the
// folder is removed afterwards. The players' own portraits are left out (a
// player without one shows the default picture).

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

class GameFolderCopy {
public:
    GameFolderCopy()
    {
        namespace fs = std::filesystem;
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            m_original = cwd;
        char pattern[] = "/tmp/kestrove_game_XXXXXX";
        if (char* made = mkdtemp(pattern))
            m_folder = made;
        std::error_code error;
        const fs::path from = fs::path(m_original) / "graphics";
        const fs::path portraits = from / "pics" / "players";
        fs::create_directories(fs::path(m_folder) / "graphics", error);
        for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error)) {
            const fs::path to = fs::path(m_folder) / "graphics" / it->path().lexically_relative(from);
            if (it->is_directory())
                fs::create_directories(to, error);
            else if (it->path().parent_path() != portraits || it->path().extension() != ".png")
                fs::copy_file(it->path(), to, error);
        }
        fs::create_directories(fs::path(m_folder) / "misc", error);
        fs::copy_file(fs::path(m_original) / "misc/font.ttf", fs::path(m_folder) / "misc/font.ttf", error);
        m_ok = !error && chdir(m_folder.c_str()) == 0;
    }

    ~GameFolderCopy()
    {
        if (!m_original.empty() && chdir(m_original.c_str()) != 0)
            return;
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    bool ok() const { return m_ok; }
    void remove(const std::string& relative) const
    {
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(m_folder) / relative, error);
    }

private:
    std::string m_original;
    std::string m_folder;
    bool m_ok = false;
};
