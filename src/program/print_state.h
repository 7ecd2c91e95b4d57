// Print settings kept between prints.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pelkor {

// Print modes (TypeImpression); a mode + 10 adds the silkscreen, 10 alone is
// the silkscreen only.
enum CodesImpression : int16_t {
    ImpressionRien = 0,
    ImpressionFaceCuivre = 1,
    ImpressionFaceComposants = 2,
    ImpressionDeuxFaces = 3,
    ImpressionVernis = 4,
    ImpressionPercage = 5,
    ImpressionPlanMasse = 6,
    ImpressionCuivrePlanMasse = 7,
    ImpressionComposantsPlanMasse = 8,
    ImpressionSerigraphie = 10,
    ImpressionImage3D = 20,
};

struct PrintState {
    double EchelleImpression = 0;  // print scale
    int16_t TypeImpression = 0;    // print mode
    double FacteurPistes = 0;      // printed track width factor

    // Written by the print dialog.
    int16_t ResultatImpression = 0;  // 1 after OK, 0 after Annuler
    double FacteurPlume = 0;         // 1440 / (FacteurPistes x ResolutionImprimante)
    double DecalageH = 0;            // page offsets of the extents box, board points
    double DecalageV = 0;
    double OrigineX = 0;             // DecalageH - EchelleImpression x XMin
    int32_t OrigineY = 0;            // DecalageV - EchelleImpression x YMin, rounded
    double ResolutionImprimante = 0; // dots per inch
    double LargeurPageMm = 0;        // printable area
    double HauteurPageMm = 0;
    int16_t QualiteImpression = 0;   // -4, -3, -2; 0 until chosen
    // The dialog's boxes that the print routines and the command read.
    bool Couleur = false;            // layers in their colours
    bool Miroir = false;             // the pages mirrored left to right
    bool ListeComposants = false;    // the component list instead of the board

    // Written by the print job and the layer prints.
    double EchellePixels = 0;        // printer pixels per board point
    double OrigineXPixels = 0;       // printer pixel of board x = 0
    int32_t OrigineYPixels = 0;      // printer pixel of board y = 0
    int32_t CouleurImpression = 0;   // colour of the layer being printed
    // The mapping the pseudo-3D page's component figures read.
    double EchelleImage = 0;
    double OrigineXImage = 0;
    int32_t OrigineYImage = 0;
    int16_t ContourTrouve = 0;       // 1 once the pseudo-3D page printed a board edge
};

// The print mapping: board point (u, v) at (OX + F u, OY + F v) in twips.
struct PrintMapping {
    double F = 0;
    double OX = 0;
    double OY = 0;
};

inline constexpr double kTwipsParPoint = 14.4;  // a board point is 1/100 inch

// A real rounded to a 32-bit integer, halves to even, kept inside the range.
inline int32_t ArrondiBorne32(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    return int32_t(std::clamp(r, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

// Both mappings of a print from the print state: sets EchellePixels,
// OrigineXPixels and OrigineYPixels and returns F, OX, OY, which put a board
// point on the same spot of the paper.
inline PrintMapping CalculeMappingsImpression(PrintState& s)
{
    const double pixelsParPoint = s.ResolutionImprimante / 100.0;
    s.EchellePixels = pixelsParPoint * s.EchelleImpression;
    s.OrigineXPixels = pixelsParPoint * s.OrigineX;
    s.OrigineYPixels = ArrondiBorne32(pixelsParPoint * s.OrigineY);
    return {kTwipsParPoint * s.EchelleImpression, kTwipsParPoint * s.OrigineX, kTwipsParPoint * s.OrigineY};
}

}  // namespace pelkor
