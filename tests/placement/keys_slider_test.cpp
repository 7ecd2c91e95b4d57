/*
 * Drives the keyboard handling and the size slider of the placement view. Key sends a key-down to
 * Image1KeyDown, which turns the next part, sets the rectangle orientation or text angle, or
 * passes the key to the edit and zone hooks. Slider writes HScroll2 and then calls HScroll2Change,
 * as a user move does. The tests check the size, the text shown in Texte4, and the CurseurImpose
 * flag that puts an imposed value back.
 */
#include <string>

#include "placement/ghosts.h"
#include "placement/keyboard.h"
#include "placement/size_slider.h"
#include "placement/tool_codes.h"
#include "placement_fixture.h"

namespace pelkor::test {
namespace {

namespace T = CodesOutils;

class KeysSlider : public PlacementTest {
protected:
    void Key(int code) { Image1KeyDown(b, p, screen, code, 0); }
    void Slider(int v)
    {
        // The value is written first because the change handler may put a different one back.
        p.placement.HScroll2 = v;
        HScroll2Change(b, p, screen, v);
    }
};

TEST_F(KeysSlider, ArrowTurnsTheNextPart)
{
    // The down arrow sets OrientDown, and the next IC placed takes it.
    Outil(T::CircuitIntegre);
    Move(0, 0, 0);
    Key(CodesTouches::Bas);
    EXPECT_EQ(p.tools.Orientation, OrientDown);
    Click(0, 0);
    ASSERT_EQ(b.NbDip, 2);
    EXPECT_EQ(b.TabDip[1].orientation, OrientDown);
}

TEST_F(KeysSlider, ArrowSetsTheRectangleOrientationAndTextAngle)
{
    // With the rectangle tool the arrow sets OrientationEdit and leaves p.tools.Orientation at
    // OrientRight. With the text tool, codes 39, 38, 37 and 40 give 0, 90, 180 and 270 degrees.
    Outil(T::Rectangle);
    Key(CodesTouches::Haut);
    EXPECT_EQ(p.edit.OrientationEdit, OrientUp);
    EXPECT_EQ(p.tools.Orientation, OrientRight);
    Outil(T::Texte);
    for (auto [key, angle] : {std::pair{39, 0}, {38, 90}, {37, 180}, {40, 270}}) {
        Key(key);
        EXPECT_EQ(p.tools.AngleTexte, angle);
    }
}

TEST_F(KeysSlider, ArrowsWithToolsWithoutGhostChangeNothing)
{
    // These tools draw no turning ghost, so a left arrow changes neither the picture nor the
    // orientation.
    for (int outil : {T::PastilleRonde, T::Piste, T::SurfaceRect, T::Ligne, T::Liaison, T::Zone}) {
        Outil(outil);
        Move(10, 10, 0);
        const QImage before = Snapshot();
        Key(CodesTouches::Gauche);
        EXPECT_EQ(Snapshot(), before) << outil;
        EXPECT_EQ(p.tools.Orientation, OrientRight);
    }
}

TEST_F(KeysSlider, KeyErrorsAreShownAndEndTheKey)
{
    std::string shown;
    p.language.Texte[29] = "Erreur";
    // An exception from the edit hook is caught and shown through MessageErreur, with Texte[29] as
    // the title and the exception text as the message.
    p.placement.hooks.MessageErreur = [&](const std::string& m, const std::string& t) { shown = t + ": " + m; };
    p.placement.hooks.ToucheEdition = [](Board&, Program&, BoardScreen&, int) {
        throw std::runtime_error("Overflow");
    };
    Outil(T::Edition);
    Key(CodesTouches::Suppr);
    EXPECT_EQ(shown, "Erreur: Overflow");
}

TEST_F(KeysSlider, EditAndZoneKeysGoToTheirTools)
{
    std::vector<int> edit;
    int zone = 0;
    // The edit tool receives 32, 46 and 37 but not 65. The zone tool deletes on 46 only and
    // ignores 32.
    p.placement.hooks.ToucheEdition = [&](Board&, Program&, BoardScreen&, int k) { edit.push_back(k); };
    p.placement.hooks.SuppressionZone = [&](Board&, Program&, BoardScreen&) { ++zone; };
    Outil(T::Edition);
    for (int k : {32, 46, 37, 65})
        Key(k);
    Outil(T::Zone);
    Key(46);
    Key(32);
    EXPECT_EQ(edit, (std::vector<int>{32, 46, 37}));
    EXPECT_EQ(zone, 1);
}

TEST_F(KeysSlider, PadSliderStandsForRadiusMinusOne)
{
    // Slider value v sets TaillePast to v + 1, so 0 gives 1 and 2 gives 3, while 32767 stays 32767
    // rather than going to 32768.
    Outil(T::PastilleRonde);
    Slider(0);
    EXPECT_EQ(p.tools.TaillePast, 1);
    EXPECT_EQ(p.placement.Texte4, "0.508");
    Slider(2);
    EXPECT_EQ(p.tools.TaillePast, 3);
    Slider(32767);
    EXPECT_EQ(p.tools.TaillePast, 32767);
}

TEST_F(KeysSlider, SliderChangeLeavesNoGhostOfTheOldSize)
{
    const QImage blank = Snapshot();
    for (int outil : {int(T::PastilleRonde), int(T::PastilleCarree), int(T::CircuitIntegre)}) {
        Outil(outil);
        Slider(3);
        // The ghost is drawn at size 3 and the size then becomes 10. The next move must erase the
        // ghost that is actually shown, or pixels of size 3 would stay on the blank picture.
        Move(0, 0, 0);  // ghost at the old size
        Slider(10);
        Move(40, 40, 0);
        Move(-40, -40, 0);
        EffaceFantome(p, image1);
        EXPECT_TRUE(Snapshot() == blank) << "tool " << outil;
    }
}

TEST_F(KeysSlider, TrackAndIcSliders)
{
    // The track slider writes the width as it is. The IC slider doubles it, so 7 gives 14 pins and
    // 32767 gives 32766. With the line tool, Texte4 keeps the 32766 left by the IC.
    Outil(T::Piste);
    Slider(0);
    EXPECT_EQ(p.tools.LargPiste, 0);
    EXPECT_EQ(p.placement.Texte4, "0");
    Outil(T::CircuitIntegre);
    Slider(7);
    EXPECT_EQ(p.tools.NbBroches, 14);
    EXPECT_EQ(p.placement.Texte4, "14");
    Slider(32767);
    EXPECT_EQ(p.tools.NbBroches, 32766);
    Outil(T::Ligne);
    Slider(50);
    EXPECT_EQ(p.placement.Texte4, "32766");
}

TEST_F(KeysSlider, CurseurImposePutsTheSizeBack)
{
    // The IC button writes NbBroches (8) itself; the change it raises puts 4 back.
    Outil(T::CircuitIntegre);
    p.placement.CurseurImpose = 1;
    EcritHScroll2(b, p, screen, 8);
    // EcritHScroll2 with 8 pins puts the slider at 4, half the count, and clears the flag.
    EXPECT_EQ(p.placement.HScroll2, 4);
    EXPECT_EQ(p.tools.NbBroches, 8);
    EXPECT_EQ(p.placement.CurseurImpose, 0);
    // A pad button: the user's first change is undone, the next one taken.
    Outil(T::PastilleRonde);
    p.placement.CurseurImpose = 1;
    EcritHScroll2(b, p, screen, p.tools.TaillePast - 1);
    p.placement.CurseurImpose = 1;
    // The slide to 9 is undone back to 2, which is TaillePast 3 minus one. The second slide is
    // taken and gives 10.
    Slider(9);
    EXPECT_EQ(p.placement.HScroll2, 2);
    EXPECT_EQ(p.tools.TaillePast, 3);
    Slider(9);
    EXPECT_EQ(p.tools.TaillePast, 10);
}

TEST_F(KeysSlider, GroundPlaneClearance)
{
    int redrawn = -1;
    p.hooks.TraceFacePlanMasse = [&](int face) { redrawn = face; };
    p.view.VueCochee = VueAffichage::FaceComposantsPlandeMasse;
    p.placement.CurseurImpose = 1;
    p.placement.HScroll2 = 0;
    // In this ground-plane view the slider sets IsolMasse. With the flag set, the slide to 6 is
    // put back to 2 and face 1 is redrawn. The next slide sets 6, shown as 1.524 mm, which is 6
    // times 0.254.
    Slider(6);
    EXPECT_EQ(p.placement.HScroll2, 2);
    EXPECT_EQ(p.view.IsolMasse, 2);
    EXPECT_EQ(redrawn, 1);
    Slider(6);
    EXPECT_EQ(p.view.IsolMasse, 6);
    EXPECT_EQ(p.placement.Texte4, "1.524");
}

}  // namespace
}  // namespace pelkor::test
