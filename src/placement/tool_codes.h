// Tool codes held in Outil, set by the three toolbars.
#pragma once

#include <cstdint>

namespace pelkor::CodesOutils {

inline constexpr int16_t AucunOutil = 0;
inline constexpr int16_t PastilleRonde = 1;
inline constexpr int16_t PastilleCarree = 2;
inline constexpr int16_t Piste = 3;
inline constexpr int16_t SurfaceRect = 4;
inline constexpr int16_t SurfaceTri = 5;
inline constexpr int16_t Texte = 6;
inline constexpr int16_t Ligne = 7;
inline constexpr int16_t Cercle = 8;
inline constexpr int16_t Rectangle = 9;        // of kind TypeRect
inline constexpr int16_t Liaison = 10;
inline constexpr int16_t ContourRect = 11;
inline constexpr int16_t ContourCercle = 12;
inline constexpr int16_t ContourPolygone = 13;
inline constexpr int16_t Zone = 16;
inline constexpr int16_t Edition = 17;
inline constexpr int16_t Centrage = 18;
inline constexpr int16_t CircuitIntegre = 21;
inline constexpr int16_t Transistor = 22;      // discrete part of kind TypeComposant
inline constexpr int16_t Resistance = 23;
inline constexpr int16_t Condensateur = 24;
inline constexpr int16_t SubD = 29;
inline constexpr int16_t Diode = 30;
inline constexpr int16_t ChimiqueAxial = 31;
inline constexpr int16_t Self = 32;
inline constexpr int16_t ChimiqueRadial = 33;
inline constexpr int16_t Quartz = 34;

// Two-lead parts: resistor, diode, axial electrolytic, inductor, radial electrolytic.
constexpr bool EstComposantAxial(int outil)
{
    return outil == Resistance || (outil >= Diode && outil <= ChimiqueRadial);
}
// Ceramic capacitor or crystal.
constexpr bool EstCondensateur(int outil) { return outil == Condensateur || outil == Quartz; }

}  // namespace pelkor::CodesOutils
