// The current tool and what the next placed element will be.
#pragma once

#include <cstdint>
#include <string>

namespace pelkor {

struct ToolState {
    int16_t Outil = 0;            // tool code, 0 no tool
    int16_t Face = 0;             // working face: 0 copper side, 1 component side
    int16_t Orientation = 0;      // of the part being placed (37..40)

    int16_t TaillePast = 0;       // radius of new pads
    int16_t LargPiste = 0;        // width of new tracks
    int16_t PasConnecteur = 0;    // connector pin pitch in points
    int16_t TypeComposant = 0;    // kind of the next discrete part
    int16_t NbPoints = 0;         // next free point of the polygon being drawn
    int16_t FonctionDIL = 0;      // function of the next IC
    int16_t NbBroches = 0;        // pins of the next IC
    int16_t NbBrochesSubD = 0;    // pins of the next D-sub connector
    int16_t RayonSubD = 0;        // pad radius of new D-sub connectors
    int16_t EcartCompR = 0;       // lead spacing of the next capacitor or crystal
    int16_t DiamCompR = 0;        // its diameter
    int16_t CouleurBouton = 0;    // colour of the next push button
    int16_t TexteAffiche = 0;

    // The text tool.
    int16_t AngleTexte = 0;       // 0, 90, 180, 270
    std::string PoliceTexte;
    int16_t GrasTexte = 0;        // -1 bold
    int16_t ItaliqueTexte = 0;    // -1 italic
    float TailleTexte = 0;
};

}  // namespace pelkor
