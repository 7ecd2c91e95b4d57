// Resizing a connector outline by its corner and edge handles: the dragged
// corner lands on the pitch counted from the fixed side, a ghost grid shows
// the pads, and the release stores the outline with the pad grid of its new
// corners in place of its own pads, never touching another element's pad.
#include "edit_fixture.h"

#include <algorithm>
#include <array>

#include "document/undo_ring.h"
#include "editing/edit_tool.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;
namespace H = CodesPoignee;

using Coins = std::array<int32_t, 4>;

class ConnectorResizeTest : public EditTest {
protected:
    ConnectorResizeTest()
    {
        LieOutilEdition(p.placement.hooks);
        p.view.PasGrille = 1;  // the pointer as given
    }

    // A connector outline at `pas` with its pads at the pitch points inside.
    void Connecteur(Coins c, int16_t pas)
    {
        AppendRecord(b.TabRect, b.NbRect, Rectangle{c[0], c[1], c[2], c[3], OrientRight, int16_t(RectConnectorBase + pas)});
        for (int32_t y = c[1] + pas; y < c[3]; y += pas)
            for (int32_t x = c[0] + pas; x < c[2]; x += pas)
                Pastille(x, y, 3);
    }
    void Selectionne(double x, double y)
    {
        Hover(x, y);
        Press(x, y);
        Release(x, y);
        ASSERT_EQ(p.viewLinks.TypeEdition, K::Rectangle);
    }
    // Grabs handle `poignee` at (x, y) and moves through `pas`, without releasing.
    void Saisit(double x, double y, int16_t poignee, std::initializer_list<std::pair<double, double>> pas)
    {
        Hover(x, y);
        ASSERT_EQ(p.edit.PoigneeEdition, poignee);
        Press(x, y);
        for (auto [mx, my] : pas)
            Move(mx, my);
    }
    Coins Cadre() const
    {
        const RectangleReel& f = p.viewLinks.CadreEdition;
        return {int32_t(f.x1), int32_t(f.y1), int32_t(f.x2), int32_t(f.y2)};
    }
    Coins Stocke(int32_t i = 1) const
    {
        const Rectangle& r = b.TabRect[size_t(i)];
        return {r.x1, r.y1, r.x2, r.y2};
    }
    // The live round pads, as (x, y), in table order.
    std::vector<std::pair<int32_t, int32_t>> Pastilles() const
    {
        std::vector<std::pair<int32_t, int32_t>> v;
        for (int32_t i = 1; i < b.NbPastRondes; ++i)
            v.emplace_back(b.TabPastRondes[size_t(i)].x, b.TabPastRondes[size_t(i)].y);
        return v;
    }
    static std::vector<std::pair<int32_t, int32_t>> Grille(Coins c, int32_t pas)
    {
        std::vector<std::pair<int32_t, int32_t>> v;
        for (int32_t y = c[1] + pas; y < c[3]; y += pas)
            for (int32_t x = c[0] + pas; x < c[2]; x += pas)
                v.emplace_back(x, y);
        return v;
    }
};

TEST_F(ConnectorResizeTest, TheDraggedCornerLandsOnThePitchFromTheFixedSide)
{
    struct Cas {
        const char* nom;
        Coins avant;
        std::pair<double, double> poignee;
        int16_t code;
        std::pair<double, double> pointeur;
        Coins apres;
    };
    const Cas cas[] = {
        // Corner 1 past corner 2 never inverts the outline.
        {"corner 1 past corner 2", {60, 0, 100, 30}, {60, 0}, H::Coin1, {150, 0}, {50, 0, 100, 30}},
        // Corner 2 off the pitch goes back onto it.
        {"corner 2 off the pitch", {0, 0, 40, 30}, {40, 30}, H::Coin2, {43, 37}, {0, 0, 40, 30}},
        {"corner 2 a pitch wider", {0, 0, 40, 30}, {40, 30}, H::Coin2, {50, 30}, {0, 0, 50, 30}},
        {"corner 3", {0, 0, 40, 30}, {40, 0}, H::Coin3, {60, -20}, {0, -20, 60, 30}},
        {"edge x1", {0, 0, 40, 30}, {0, 15}, H::MilieuX1, {-20, 90}, {-20, 0, 40, 30}},
        {"edge y2", {0, 0, 40, 30}, {20, 30}, H::MilieuY2, {-50, 50}, {0, 0, 40, 50}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        b = Board{};
        Connecteur(c.avant, 10);
        Selectionne(c.avant[0] + 4, c.avant[1] + 4);
        Saisit(c.poignee.first, c.poignee.second, c.code, {c.pointeur});
        EXPECT_EQ(Cadre(), c.apres);
        Release(c.pointeur.first, c.pointeur.second);
        EXPECT_EQ(Stocke(), c.apres);
        EXPECT_EQ(Pastilles(), Grille(c.apres, 10));
        // Back to a bare board for the next case.
        Hover(200, 200);
        Press(200, 200);
        Release(200, 200);
    }
}

TEST_F(ConnectorResizeTest, EachStepShowsItsGridAndCountsAndKeepsTheCornerUnderTheHandle)
{
    Connecteur({0, 0, 30, 20}, 10);
    Selectionne(4, 4);
    Saisit(30, 20, H::Coin2, {{43, 37}});
    EXPECT_EQ(p.placement.StatusBar1[1], "Nb rangée(s)= 2   Nb Colonne(s)= 3   NbPoints= 6");
    EXPECT_EQ(p.edit.PointPoignee.x, 40);
    EXPECT_EQ(p.edit.PointPoignee.y, 30);
    // The tables keep the old pads until the release.
    EXPECT_EQ(Pastilles(), Grille({0, 0, 30, 20}, 10));
    Move(63, 37);
    EXPECT_EQ(p.placement.StatusBar1[1], "Nb rangée(s)= 2   Nb Colonne(s)= 5   NbPoints= 10");
    EXPECT_EQ(At(53, 20), kBlack);  // a ghost circle of the pads to come
    Move(43, 37);
    EXPECT_EQ(At(53, 20), kWhite);  // the previous step's ghost went
    EXPECT_EQ(At(33, 20), kBlack);
    Release(43, 37);
    EXPECT_EQ(At(33, 20), kWhite);  // and the last one at the release
    EXPECT_EQ(Stocke(), (Coins{0, 0, 40, 30}));
    EXPECT_EQ(Pastilles(), Grille({0, 0, 40, 30}, 10));
}

TEST_F(ConnectorResizeTest, TheNewPadsTakeThePitchsRadiusAndTheWorkingFace)
{
    for (int16_t pas : {10, 20}) {
        SCOPED_TRACE(pas);
        b = Board{};
        Connecteur({0, 0, int32_t(3 * pas), int32_t(2 * pas)}, pas);
        for (int32_t i = 1; i < b.NbPastRondes; ++i)
            b.TabPastRondes[size_t(i)].radius = 1;
        p.tools.Face = FaceComponent;
        Selectionne(4, 4);
        Saisit(3 * pas, 2 * pas, H::Coin2, {{4 * pas, 3 * pas}});
        Release(4 * pas, 3 * pas);
        ASSERT_EQ(b.NbPastRondes, 7);  // 3 columns x 2 rows
        for (int32_t i = 1; i < b.NbPastRondes; ++i) {
            EXPECT_EQ(b.TabPastRondes[size_t(i)].radius, pas >= 20 ? 6 : 3);
            EXPECT_EQ(b.TabPastRondes[size_t(i)].face, FaceComponent);
        }
        EXPECT_EQ(b.TabRect[1].face, FaceComponent);
        Hover(110, 110);
        Press(110, 110);
        Release(110, 110);
    }
}

TEST_F(ConnectorResizeTest, AnotherElementsPadInsideTheOutlineSurvivesTheResize)
{
    using Pt = std::pair<int32_t, int32_t>;
    Connecteur({0, 0, 30, 20}, 10);
    Pastille(50, 10, 4);  // another part's pad, which the outline will cover
    Selectionne(4, 4);
    // Out over the pad and back in one drag.
    Saisit(30, 20, H::Coin2, {{70, 20}, {40, 20}});
    Release(40, 20);
    EXPECT_EQ(Pastilles(), (std::vector<Pt>{{50, 10}, {10, 10}, {20, 10}, {30, 10}}));
    // Released over it: the new grid has a pad of its own there.
    Saisit(40, 20, H::Coin2, {{70, 20}});
    Release(70, 20);
    auto pads = Pastilles();
    EXPECT_EQ(std::count(pads.begin(), pads.end(), Pt{50, 10}), 2);
    EXPECT_EQ(b.TabPastRondes[1].radius, 4);
    // The outline moved carries its own pads only: the other pad stays.
    Saisit(4, 4, H::Deplacement, {{4, 44}});
    Release(4, 44);
    EXPECT_EQ(Stocke(), (Coins{0, 40, 70, 60}));
    pads = Pastilles();
    EXPECT_EQ(pads.size(), 7u);
    EXPECT_EQ(pads.front(), (Pt{50, 10}));
    EXPECT_EQ(std::count(pads.begin(), pads.end(), Pt{50, 50}), 1);
}

TEST_F(ConnectorResizeTest, TheEndsOnPadsGivenUpStayAndTheEndsOnTheNewGridFollowTheNextMove)
{
    Connecteur({0, 0, 40, 20}, 10);
    Piste(30, 10, 30, 90);     // on a pad the resize gives up
    Liaison(10, 10, 10, 90);   // on a pad that stays in the grid
    Selectionne(4, 4);
    Saisit(40, 20, H::Coin2, {{20, 20}});
    Release(20, 20);
    EXPECT_EQ(Pastilles(), (Grille({0, 0, 20, 20}, 10)));
    EXPECT_EQ(b.TabPistes[1].x1, 30);
    Saisit(4, 4, H::Deplacement, {{14, 4}});
    Release(14, 4);
    EXPECT_EQ(Pastilles(), (Grille({10, 0, 30, 20}, 10)));
    EXPECT_EQ(b.TabLiaisons[1].x1, 20);  // followed its pad
    EXPECT_EQ(b.TabPistes[1].x1, 30);    // on no pad of the outline any more
}

TEST_F(ConnectorResizeTest, AnOutlineNarrowerThanTwoPitchesKeepsThePointersCornerAndGetsNoPads)
{
    Connecteur({0, 0, 40, 30}, 10);
    Selectionne(4, 4);
    Saisit(40, 30, H::Coin2, {{10, 30}});
    EXPECT_EQ(Cadre(), (Coins{0, 0, 10, 30}));
    EXPECT_EQ(p.placement.StatusBar1[1], "Nb rangée(s)= 2   Nb Colonne(s)= 0   NbPoints= 0");
    Release(10, 30);
    EXPECT_EQ(Stocke(), (Coins{0, 0, 10, 30}));
    EXPECT_TRUE(Pastilles().empty());
}

TEST_F(ConnectorResizeTest, ARefusedWriteBackKeepsTheOutlineWithItsPads)
{
    Connecteur({0, 0, 40, 30}, 10);
    Selectionne(4, 4);
    const auto avant = Pastilles();
    const auto propres = p.attached.PastillesConnecteur;
    // Corner 2 onto the outline's left edge: no width, nothing is written.
    Saisit(40, 30, H::Coin2, {{0, 30}});
    Release(0, 30);
    EXPECT_EQ(Stocke(), (Coins{0, 0, 40, 30}));
    EXPECT_EQ(Pastilles(), avant);
    EXPECT_EQ(p.attached.PastillesConnecteur, propres);
}

TEST_F(ConnectorResizeTest, AfterAResizeDelDeletesTheOutlineWithItsNewPads)
{
    Connecteur({0, 0, 30, 20}, 10);
    Pastille(-50, -50, 3);
    // The press hits one of the outline's own pads first: Space walks on
    // to the outline, which the resize then deprives of that pad.
    Hover(10, 10);
    Press(10, 10);
    Release(10, 10);
    ASSERT_EQ(Touches().front(), (std::pair<int, int>{K::PastilleRonde, 1}));
    Image1KeyDown(b, p, screen, CodesTouches::Espace, 0);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Rectangle);
    Saisit(30, 20, H::Coin2, {{50, 30}});
    Release(50, 30);
    // The slot of the pad given up went; the outline's slot is still the edited one.
    EXPECT_EQ(Touches(), (std::vector<std::pair<int, int>>{{K::Rectangle, 1}}));
    Image1KeyDown(b, p, screen, CodesTouches::Suppr, 0);
    EXPECT_EQ(b.NbRect, 1);
    EXPECT_EQ(Pastilles(), (std::vector<std::pair<int32_t, int32_t>>{{-50, -50}}));
}

TEST_F(ConnectorResizeTest, TheUndoSnapshotAfterTheReleaseHoldsTheOutlineWithItsNewGrid)
{
    UndoRing ring{std::filesystem::path{}};
    p.placement.Annulation = &ring;
    Connecteur({0, 0, 40, 30}, 10);
    ring.EnregistreOuverture(b, BoardSettings{});
    Selectionne(4, 4);
    Saisit(40, 30, H::Coin2, {{50, 30}});
    Release(50, 30);
    Board annule, retabli;
    BoardSettings reglages;
    std::string entete;
    ASSERT_TRUE(ring.AnnuleEtape(annule, reglages, entete));
    EXPECT_EQ(annule.TabRect[1].x2, 40);
    EXPECT_EQ(annule.NbPastRondes, 7);
    ASSERT_TRUE(ring.RetablitEtape(retabli, reglages, entete));
    EXPECT_EQ(retabli.TabRect[1].x2, 50);
    ASSERT_EQ(retabli.NbPastRondes, 9);
    for (int32_t i = 1; i < retabli.NbPastRondes; ++i)
        EXPECT_EQ((std::pair{retabli.TabPastRondes[size_t(i)].x, retabli.TabPastRondes[size_t(i)].y}),
                  Grille({0, 0, 50, 30}, 10)[size_t(i) - 1]);
}

}  // namespace
}  // namespace pelkor::test
