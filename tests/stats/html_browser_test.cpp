// The almanac in a real browser: Debian's chromium, headless, loads the
// index, a player page and a tournament page; every link between almanac
// pages must lead to a file that exists and no page may carry a name
// unescaped. Skipped when chromium is not installed (scripts/deps.sh
// installs it).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "html_world.h"
#include "stats/html_almanac.h"

namespace fs = std::filesystem;

namespace {

std::string findChromium()
{
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (fs::exists(path))
            return path;
    return "";
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs chromium headless on a file with one extra flag; its standard output.
std::string runChromium(const std::string& chromium, const fs::path& profile, const std::string& flag,
                        const fs::path& page)
{
    const std::string command = "timeout 120 " + chromium +
                                " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                                " --disable-background-networking --disable-component-update --disable-sync"
                                " --user-data-dir='" + profile.string() + "' " + flag + " 'file://" +
                                page.string() + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

} // namespace

class HtmlBrowser : public HtmlWorld {};

TEST_F(HtmlBrowser, AlmanacPagesLoadAndLinkUp)
{
    const std::string chromium = findChromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/deps.sh installs Debian's chromium); browser test skipped";

    // A folder of this run's own: test runs side by side never share it.
    std::string pattern = (fs::path(testing::TempDir()) / "kestrove_browser_XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    const fs::path root = pattern;
    ASSERT_EQ(0, writeAlmanac(root.string(), "Almanac", 1, 0));
    const fs::path almanac = root / "Almanac";

    // Every link of every page leads to a file of the almanac, and no page
    // holds the escaped player's name unescaped.
    const std::regex href("href='([^']*)'");
    std::set<std::string> checked;
    int pages = 0;
    int links = 0;
    for (const auto& entry : fs::recursive_directory_iterator(almanac)) {
        if (!entry.is_regular_file())
            continue;
        ++pages;
        const std::string text = readAll(entry.path());
        EXPECT_EQ(std::string::npos, text.find("O'Hare <&>")) << entry.path() << " has an unescaped name";
        for (const char* address : {"http://", "https://", "www."})
            EXPECT_EQ(std::string::npos, text.find(address)) << entry.path() << " names a web address";
        for (std::sregex_iterator it(text.begin(), text.end(), href), end; it != end; ++it) {
            ++links;
            const fs::path target = (entry.path().parent_path() / (*it)[1].str()).lexically_normal();
            EXPECT_TRUE(fs::is_regular_file(target)) << entry.path() << " links to missing " << (*it)[1].str();
            EXPECT_EQ(0u, target.string().rfind(almanac.string(), 0)) << "link leaves the almanac: " << target;
        }
    }
    EXPECT_GT(pages, 15);
    EXPECT_GT(links, 100);

    const struct {
        const char* page;
        const char* title;
    } loads[] = {
        {"index.htm", "<title>Kestrove Almanack</title>"},
        {"players/3.html", "<title>J\xC3\xB6rn O'Hare &lt;&amp;&gt; - Player Profile</title>"},
        {"competitions/505.html", "<title>Cup of Nations 2012</title>"},
    };
    for (const auto& load : loads) {
        const fs::path profile = root / ("profile_" + std::to_string(&load - loads));
        const std::string dom = runChromium(chromium, profile, "--dump-dom", almanac / load.page);
        ASSERT_FALSE(dom.empty()) << "chromium rendered nothing for " << load.page;
        // The browser read the Latin-1 name and the escaped markup as text.
        EXPECT_NE(std::string::npos, dom.find(load.title)) << load.page << "\n" << dom.substr(0, 400);
        if (std::string(load.page) == "players/3.html") {
            EXPECT_NE(std::string::npos, dom.find("<h2>J\xC3\xB6rn O'Hare &lt;&amp;&gt;</h2>"));
        }
        if (std::string(load.page) == "competitions/505.html") {
            EXPECT_NE(std::string::npos, dom.find("Winners: <a href=\"../teams/1.html\">Eastland</a>"));
        }
    }

    // A picture of the tournament page: it must be drawn.
    const fs::path shot = root / "tournament.png";
    runChromium(chromium, root / "profile_shot", "--window-size=1300,1800 --screenshot='" + shot.string() + "'",
                almanac / "competitions/505.html");
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
    fs::remove_all(root);
}
