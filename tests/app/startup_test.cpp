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
#include "platform/platform.h"

namespace {

// Refuses the next s_refusals calls, then gives the dummy driver's window;
// records the modes asked for (true: windowed).
int s_refusals = 0;
std::vector<bool> s_asked;
std::vector<std::string> s_messageBoxes;

void recordMessageBox(const char*, const char* text)
{
    s_messageBoxes.emplace_back(text);
}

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
        setMessageBoxHandler(nullptr);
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

    // Rewrites the options file's last line: the mode the next start asks for.
    void askForWindow(bool windowed)
    {
        const std::string file = std::string(g_optionsFolder) + "/config12.ini";
        std::vector<std::string> lines;
        {
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
        }
        ASSERT_EQ(16u, lines.size()) << file;
        lines[15] = windowed ? "1" : "0";
        std::ofstream out(file, std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\n";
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

    ASSERT_NO_FATAL_FAILURE(askForWindow(true));
    ASSERT_TRUE(start(1));
    EXPECT_EQ((std::vector<bool>{true, false}), s_asked);
    EXPECT_EQ(0, m_window.mb_windowed);
    EXPECT_NE(nullptr, m_window.mp_screen);
}

// A desktop smaller than 1024 x 768 cannot hold the window: the player is
// told so and the game opens full screen instead, and that is the mode in
// force (the options file keeps it at exit). A desktop large enough, or a
// player who asked for full screen, gets no warning.
TEST_F(StartupTest, ADesktopTooSmallForTheWindowOpensFullScreenWithAWarning)
{
    struct Case {
        int width, height;
        bool askWindow;
        bool warned;
        bool windowed;
    };
    const Case cases[] = {
        {800, 600, true, true, false},   {1024, 700, true, true, false}, {1000, 768, true, true, false},
        {1024, 768, true, false, true}, {800, 600, false, false, false},
    };
    // The first run writes the options file.
    ASSERT_TRUE(start(0));
    setMessageBoxHandler(recordMessageBox);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.askWindow ? ", window" : ", full"));
        ASSERT_NO_FATAL_FAILURE(askForWindow(c.askWindow));
        // The desktop is the mode the video driver last set.
        ASSERT_NE(nullptr, SDL_SetVideoMode(c.width, c.height, 16, 0));
        s_messageBoxes.clear();
        ASSERT_TRUE(start(0));
        EXPECT_EQ(c.width, m_window.mi_desktopWidth);
        EXPECT_EQ(std::vector<bool>{c.windowed}, s_asked);
        EXPECT_EQ(c.windowed ? 1 : 0, m_window.mb_windowed);
        if (c.warned) {
            ASSERT_EQ(1u, s_messageBoxes.size());
            const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
            EXPECT_NE(std::string::npos, s_messageBoxes[0].find("appears to be " + size)) << s_messageBoxes[0];
            EXPECT_NE(std::string::npos, s_messageBoxes[0].find("Switching to full screen.")) << s_messageBoxes[0];
        } else {
            EXPECT_TRUE(s_messageBoxes.empty());
        }
    }
}
