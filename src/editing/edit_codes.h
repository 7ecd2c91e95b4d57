// Codes of the edit tool: the kinds of element it edits (CodeEdition, also
// the kinds of the hit list) and the handles of the edit frame
// (CodePoignee).
#pragma once

#include <cstdint>

namespace pelkor {

namespace CodesEdition {
inline constexpr int16_t Aucun = 0;
inline constexpr int16_t PastilleRonde = 1;    // TabPastRondes
inline constexpr int16_t PastilleCarree = 2;   // TabPastCarrees
inline constexpr int16_t Piste = 3;            // TabPistes
inline constexpr int16_t SurfaceRect = 4;      // TabSurfRect
inline constexpr int16_t SurfaceTri = 5;       // TabSurfTri
inline constexpr int16_t Ligne = 6;            // TabLignes
inline constexpr int16_t Rectangle = 7;        // TabRect
inline constexpr int16_t Cercle = 8;           // TabCercles
inline constexpr int16_t CircuitIntegre = 9;   // TabDip
inline constexpr int16_t Composant = 10;       // TabComp
inline constexpr int16_t CompR = 11;           // TabCompR
inline constexpr int16_t Transistor = 12;      // TabTrans
inline constexpr int16_t Texte = 13;           // TabTextes
inline constexpr int16_t Liaison = 14;         // TabLiaisons
inline constexpr int16_t SubD = 15;            // TabSubD
inline constexpr int16_t Polygone = 16;        // TabPolygones
}  // namespace CodesEdition

namespace CodesPoignee {
inline constexpr int16_t Aucune = 0;
inline constexpr int16_t Coin1 = 1;       // (x1, y1); any vertex of a polygon
inline constexpr int16_t Coin2 = 2;       // (x2, y2)
inline constexpr int16_t Coin3 = 3;       // (x2, y1)
inline constexpr int16_t Coin4 = 4;       // (x1, y2)
inline constexpr int16_t MilieuY1 = 5;    // middle of the edge y1
inline constexpr int16_t MilieuY2 = 6;    // middle of the edge y2
inline constexpr int16_t MilieuX1 = 7;    // middle of the edge x1
inline constexpr int16_t MilieuX2 = 8;    // middle of the edge x2
inline constexpr int16_t Deplacement = 9; // inside the move zone, on no handle
}  // namespace CodesPoignee

// The edit tool's code in Outil.
inline constexpr int16_t kOutilEdition = 17;

}  // namespace pelkor
