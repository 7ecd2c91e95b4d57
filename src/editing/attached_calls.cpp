#include "editing/attached_calls.h"

#include "program/program.h"

namespace pelkor {

void CollecteAttaches(Board&, Program& p, Picture&, int16_t)
{
    p.edit.DeltaGlisseX = 0;
    p.edit.DeltaGlisseY = 0;
}

void CollectePistesLiees(Board&, Program&, Picture&, int16_t) {}

void SuitPastille(Board&, Program&, Picture&, bool) {}

void SuitPiste(Board&, Program&, Picture&, int16_t) {}

void SuitPiece(Board&, Program&, Picture&, int16_t) {}

void EtireAttaches(Board&, Program&, Picture&) {}

void TourneAttaches(Board&, Program&, Picture&, int16_t, double) {}

void TourneRectangle(Board&, Program&, Picture&) {}

bool EffaceElastiqueAttaches(Board&, Program&, Picture&, int16_t) { return false; }

void RetraceAttaches(Board&, Program& p, Picture&, int16_t)
{
    p.edit.DeltaGlisseX = 0;
    p.edit.DeltaGlisseY = 0;
}

}  // namespace pelkor
