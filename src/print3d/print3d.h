// The printed pseudo-3D picture: the page of print mode "Image 3D", its
// board, ground plane and polygonal edges, and the component overlay with
// the pictures of two-lead and radial parts, enclosures, heat sinks,
// connector blocks, silkscreen and texts. Every routine reads the board and
// prints; none changes a table. Corners are taken as stored (the first one
// as the top-left). A printer failure propagates to the print job.
#pragma once

#include "printing/print_context.h"

namespace pelkor {

// The whole page for the print placement F, OX, OY (twips), which the
// print job has also put into EchelleImage, OrigineXImage, OrigineYImage;
// leaves the printer's fore colour black and ends the print job.
void ImprimeImage3D(PrintContext& pc, double F, double OX, double OY);

// Polygonal board edges through the pixel placement; sets ContourTrouve.
void ImprimeImageContourPolygone(PrintContext& pc, double F, double OX, double OY);
// The ground plane of face Fa (0 copper side, any other the component side).
void ImprimeImagePMasse(PrintContext& pc, int Fa);

// The component overlay and its steps.
void ImprimeImageComposants(PrintContext& pc);
void ImprimeImageComp(PrintContext& pc, double F, double OX, double OY);
void ImprimeImageCompR(PrintContext& pc, double F, double OX, double OY);
void ImprimeImageLignes(PrintContext& pc, double F, double OX, double OY);
void ImprimeImageRectangles(PrintContext& pc, double F, double OX, double OY);
void ImprimeImageCercles(PrintContext& pc, double F, double OX, double OY);
// Texts through the pixel placement.
void ImprimeImageTextes(PrintContext& pc, double F, double OX, double OY);

// Rectangle pictures. The clock box moves the caller's corners 3 inwards
// for its inner panel, as the rectangle dispatch's working copies allow.
void ImprimeImageBoitier(PrintContext& pc, double& Xn, double& Yn, double& Xnf, double& Ynf,
                         double F, double OX, double OY);
void ImprimeImageConnecteur(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                            double OX, double OY);
void ImprimeImageBoitierNoir(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf,
                             double F, double OX, double OY);
void ImprimeImageRelais(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                        double OX, double OY);
void ImprimeImageTransfo(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                         double OX, double OY);
void ImprimeImageRadiateurDebout(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf,
                                 int R, double F, double OX, double OY);
void ImprimeImageRadiateurCouche(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf,
                                 int R, double F, double OX, double OY);

}  // namespace pelkor
