// The start-up's opening of the window: the mode the options file asks for,
// and the other mode once more when that one is refused.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_net.h>
#include <SDL/SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/application.h"
#include "app/sounds.h"
#include "app/start_up_globals.h"
#include "app/startup.h"
#include "gui/window.h"

namespace {

// Refuses the next s_refusals calls, then gives the dummy driver's window;
// records the modes asked for (true: windowed).
int s_refusals = 0;
std::vector<bool> s_asked;

SDL_Surface* refusingModeSetter(bool windowed)
{
    s_asked.push_back(windowed);
    if (s_refusals > 0) {
        --s_refusals;
        return nullptr;
    }
    return SDL_SetVideoMode(1024, 768, 16, 0);
}

// Runs the start-up in a folder of its own (the documents folder and, when
// SDL gives no window handle, the working folder), with the window and every
// global it writes put back afterwards.
class StartupTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_globals = std::make_unique<StartUpGlobals>();
        m_savedXdg = getEnv("XDG_DOCUMENTS_DIR");
        char cwd[4096];
        ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
        m_savedCwd = cwd;
        std::string pattern = testing::TempDir() + "kestrove_startup_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_temp = buffer.data();
        setenv("XDG_DOCUMENTS_DIR", (m_temp + "/Documents").c_str(), 1);
        ASSERT_EQ(0, chdir(m_temp.c_str()));
        m_videoWasOn = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        m_audioWasOn = SDL_WasInit(SDL_INIT_AUDIO) != 0;
        m_savedWindow = g_window;
        g_window = &m_window;
        g_setVideoMode = refusingModeSetter;
    }

    void TearDown() override
    {
        g_setVideoMode = nullptr;
        s_refusals = 0;
        g_window = m_savedWindow;
        if (!m_audioWasOn)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (!m_videoWasOn)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        EXPECT_EQ(0, chdir(m_savedCwd.c_str()));
        restoreEnv("XDG_DOCUMENTS_DIR", m_savedXdg);
        std::error_code removeError;
        std::filesystem::remove_all(m_temp, removeError);
        m_globals.reset();
    }

    // One start-up; the libraries it opened are closed again.
    bool start(int refusals)
    {
        s_refusals = refusals;
        s_asked.clear();
        const bool opened = initVideo();
        if (opened) {
            releaseAudioDevice(m_window.mp_audioDevice);
            m_window.mb_audioOpen = 0;
            TTF_Quit();
            SDLNet_Quit();
        }
        return opened;
    }

    CWindow m_window;

private:
    std::unique_ptr<StartUpGlobals> m_globals;
    std::optional<std::string> m_savedXdg;
    std::string m_savedCwd, m_temp;
    bool m_videoWasOn = false;
    bool m_audioWasOn = false;
    CWindow* m_savedWindow = nullptr;
};

} // namespace

// The mode the options file holds is asked for first; when it is refused the
// other one is asked for once, and mb_windowed tells which is in force.
TEST_F(StartupTest, ARefusedModeIsFollowedByTheOtherOne)
{
    // The first run writes the default options (full screen).
    ASSERT_TRUE(start(0));
    EXPECT_EQ(std::vector<bool>{false}, s_asked);
    EXPECT_EQ(0, m_window.mb_windowed);

    ASSERT_TRUE(start(1));
    EXPECT_EQ((std::vector<bool>{false, true}), s_asked);
    EXPECT_EQ(1, m_window.mb_windowed);
    EXPECT_NE(nullptr, m_window.mp_screen);

    // The options file asks for a window.
    const std::string file = std::string(g_optionsFolder) + "/config12.ini";
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    ASSERT_EQ(16u, lines.size()) << file;
    lines[15] = "1";
    {
        std::ofstream out(file, std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\n";
    }
    ASSERT_TRUE(start(1));
    EXPECT_EQ((std::vector<bool>{true, false}), s_asked);
    EXPECT_EQ(0, m_window.mb_windowed);
    EXPECT_NE(nullptr, m_window.mp_screen);
}
