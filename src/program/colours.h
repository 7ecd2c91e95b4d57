// Drawing colours, 24-bit &HBBGGRR values.
#pragma once

#include <cstdint>

namespace pelkor {

inline constexpr int32_t kCouleurCuivreDepart = 255;          // red
inline constexpr int32_t kCouleurComposantsDepart = 0xFF0000; // blue
inline constexpr int32_t kCouleurVernisDepart = 0xC000;       // green
inline constexpr int32_t kCouleurGrisDepart = 0xC0C0C0;
inline constexpr int32_t kCouleurEditionDepart = 0xA07000;

struct Colours {
    int32_t CouleurCuivre = 0;         // copper side
    int32_t CouleurComposants = 0;     // component side
    int32_t CouleurVernis = 0;         // solder mask, also board edges
    int32_t CouleurGris = 0;           // rubber bands, moving outlines
    int32_t CouleurEditionDepart = 0;  // start-up edit colour, kept for the colours dialog
    int32_t CouleurEdition = 0;        // element being edited
    int32_t CouleurCourante = 0;       // working face, used for placing
    int32_t CouleurFantome = 0;        // placement ghost
    int32_t CouleurElement = 0;
};

// The working colours follow the copper side and the grey.
inline void ResetWorkingColours(Colours& c)
{
    c.CouleurCourante = c.CouleurCuivre;
    c.CouleurFantome = c.CouleurCuivre;
    c.CouleurElement = c.CouleurGris;
}

}  // namespace pelkor
