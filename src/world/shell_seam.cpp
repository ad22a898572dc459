/*
 * Gives the headless handler of the shell seam: it records screen switches, pop-ups and Continue
 * disables in m_requests and drops redraws. shellSeam hands out whichever handler installShellSeam
 * last set, or the file's own headless one while none is set.
 */
#include "world/shell_seam.h"

namespace {

ShellSeam s_headless;
ShellSeam* s_installed = nullptr;

// The headless handler keeps the newest requests only, so a long run does
// not grow without bound.
constexpr size_t kMaxRecorded = 4096;

void record(std::vector<ShellRequest>& list, ShellRequest request)
{
    // Once 4096 requests are held, the oldest 2048 go before the new one is added.
    if (list.size() >= kMaxRecorded)
        list.erase(list.begin(), list.begin() + static_cast<long>(kMaxRecorded / 2));
    list.push_back(std::move(request));
}

} // namespace

void ShellSeam::setScreen(int32_t screen)
{
    m_current = screen;
    // Clearing here makes setSkipHistoryPush hold for the next switch only.
    m_skipHistoryPush = 0;
    record(m_requests, {ShellRequest::Screen, screen, {}});
}

void ShellSeam::popup(int32_t value, const char* text)
{
    // A null text is recorded as an empty string.
    record(m_requests, {ShellRequest::Popup, value, text ? text : ""});
}

void ShellSeam::redraw(const char* text, int32_t percent)
{
    (void)text;
    (void)percent;
}

void ShellSeam::disableContinue()
{
    record(m_requests, {ShellRequest::DisableContinue, 0, {}});
}

ShellSeam& shellSeam()
{
    return s_installed ? *s_installed : s_headless;
}

void installShellSeam(ShellSeam* seam)
{
    s_installed = seam;
}
