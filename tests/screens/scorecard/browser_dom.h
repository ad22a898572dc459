#pragma once
// Headless chromium for the scorecard tests: the DOM of a saved page as the
// browser builds it, and the innings totals read from it.

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace browser {

// The browser's program, empty when none is installed.
inline std::string chromium()
{
    for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (std::filesystem::exists(candidate))
            return candidate;
    return "";
}

// The DOM chromium builds from the page; the page is copied into the work
// folder first under a name without blanks.
inline std::string dumpDom(const std::string& program, const std::filesystem::path& page,
                           const std::filesystem::path& work)
{
    namespace fs = std::filesystem;
    const fs::path copy = work / "scorecard_page.html";
    std::error_code ignored;
    fs::copy_file(page, copy, fs::copy_options::overwrite_existing, ignored);
    const std::string command = "timeout 120 " + program +
                                " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                                " --disable-background-networking --disable-component-update --disable-sync"
                                " --user-data-dir='" + (work / "profile").string() + "' --dump-dom 'file://" +
                                copy.string() + "' 2>/dev/null";
    std::string dom;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            dom.append(buffer, n);
        pclose(pipe);
    }
    return dom;
}

// The totals of the innings cards, in page order.
inline std::vector<int> inningsTotals(const std::string& dom)
{
    const std::regex total(R"(Total</td><td colspan="2">[^<]*</td><td align="right">(\d+)</td>)");
    std::vector<int> totals;
    for (std::sregex_iterator it(dom.begin(), dom.end(), total), end; it != end; ++it)
        totals.push_back(std::stoi((*it)[1].str()));
    return totals;
}

} // namespace browser
