#pragma once
// A headless shell for screen tests: SDL's dummy video driver with a
// 1024 x 768 window, the application and window objects, and the game's
// fonts opened from the game folder the tests run in.

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include "app/application.h"
#include "gui/draw.h"
#include "screens/screen_objects.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        m_window = new CWindow;
        m_application = new CApplication;
        g_window = m_window;
        g_application = m_application;
        m_window->mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
        ASSERT_NE(m_window->mp_screen, nullptr) << SDL_GetError();
        for (int slot = 0; slot < kApplicationFontCount; ++slot)
            m_application->map_fonts[slot] = TTF_OpenFont(kFontFile, kApplicationFontSizes[slot]);
        ASSERT_NE(m_application->map_fonts[0], nullptr) << "misc/font.ttf not in the game folder";
        loadFont();
        clearScreen();
    }

    void TearDown() override
    {
        if (m_application)
            for (TTF_Font*& font : m_application->map_fonts) {
                if (font)
                    TTF_CloseFont(font);
                font = nullptr;
            }
        closeFonts();
        // No screen keeps a link into the application that goes now.
        resetScreenObjects();
        delete m_application;
        delete m_window;
        g_application = nullptr;
        g_window = nullptr;
        TTF_Quit();
        SDL_Quit();
    }

    void clearScreen(Uint8 r = 0, Uint8 g = 0, Uint8 b = 0)
    {
        SDL_FillRect(m_window->mp_screen, nullptr, SDL_MapRGB(m_window->mp_screen->format, r, g, b));
    }

    // The colour of one screen pixel.
    SDL_Color pixel(int x, int y) const
    {
        SDL_Surface* s = m_window->mp_screen;
        Uint16 value = static_cast<Uint16*>(s->pixels)[y * s->pitch / 2 + x];
        SDL_Color c = {0, 0, 0, 0};
        SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
        return c;
    }

    bool isBlack(int x, int y) const
    {
        SDL_Color c = pixel(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    }

    // Pixels that are not black in the rectangle.
    int litPixels(int x1, int y1, int x2, int y2) const
    {
        int lit = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                lit += isBlack(x, y) ? 0 : 1;
        return lit;
    }

    CWindow* m_window = nullptr;
    CApplication* m_application = nullptr;
};
