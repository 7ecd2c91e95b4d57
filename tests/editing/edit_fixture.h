// A board, a program as the start-up leaves it (French texts) and a board
// picture of 240 x 240 pixels at zoom 1 with the board origin in its
// middle, for the edit tool's routines.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "document/board.h"
#include "editing/edit_codes.h"
#include "platform/gui_app.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"
#include "platform/picture.h"
#include "program/language.h"
#include "program/program.h"
#include "view/screen_mapping.h"

namespace pelkor::test {

class EditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    EditTest() : image1(240, 240), image3(10, 10, kBlack), screen{image1, image3}
    {
        PrepareImage3(image3);
        SetStartupDefaults(p);
        ResetWorkingColours(p.colours);
        TexteFrancais(p.language);
        image1.setZoomScale(1, -120, -120);
        p.view.OrigineVueX = 120;
        p.view.OrigineVueY = 120;
        p.view.ImagePeinte = 1;
        p.tools.Outil = kOutilEdition;
    }

    int32_t Pastille(int32_t x, int32_t y, int16_t r, int16_t face = 0)
    {
        return AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, r, face});
    }
    int32_t PastilleCarree(int32_t x, int32_t y, int16_t h, int16_t face = 0)
    {
        return AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{x, y, h, face});
    }
    int32_t Piste(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t w = 2, int16_t face = 0)
    {
        return AppendRecord(b.TabPistes, b.NbPistes, Track{x1, y1, x2, y2, w, face});
    }
    int32_t Liaison(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    {
        return AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{x1, y1, x2, y2});
    }
    // A resistor (size index 0) and its two round pads.
    int32_t Resistance(int32_t x, int32_t y, int16_t orientation, int16_t L = 40, int16_t F = 5)
    {
        TwoLeadPart c;
        c.x = x;
        c.y = y;
        c.bodyLength = L;
        c.orientation = orientation;
        c.bodyWidth = 5;
        c.leadLength = F;
        return AppendRecord(b.TabComp, b.NbComp, c);
    }
    void Vue(VueAffichage v) { p.view.VueCochee = v; }

    // The pointer and keys on the board picture, through the window's
    // handlers, in board points; Move holds the left button.
    void Hover(double x, double y) { Image1MouseMove(b, p, screen, 0, 0, x, y); }
    void Press(double x, double y) { Image1MouseDown(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }
    void Move(double x, double y) { Image1MouseMove(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }
    void Release(double x, double y) { Image1MouseUp(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }
    void Click(double x, double y)
    {
        Hover(x, y);
        Press(x, y);
        Release(x, y);
    }
    void Key(int key) { Image1KeyDown(b, p, screen, key, 0); }

    // The hits as (kind, index) pairs.
    std::vector<std::pair<int, int>> Touches() const
    {
        std::vector<std::pair<int, int>> v;
        for (int32_t n = 1; n < p.edit.NbTouches; ++n)
            v.emplace_back(p.edit.ListeTouches[size_t(n)].kind, p.edit.ListeTouches[size_t(n)].index);
        return v;
    }

    QImage Snapshot() const { return image1.presented().copy(); }
    VbColor At(double x, double y) const { return image1.point(x, y); }

    Board b;
    Program p;
    Picture image1;
    Picture image3;
    BoardScreen screen;
};

}  // namespace pelkor::test
