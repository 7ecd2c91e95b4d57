#pragma once

namespace pelkor {

class Picture;

// The support library, built in. Positions and sizes are device pixels of the
// picture; results are ignored by every caller and are 0.

// Grid lines `step` pixels apart over [left, right] x [top, bottom], from the
// left and top edges, drawn into the picture's drawing layer (its persistent
// background while persistent mode is on). Every lines: grey `minorGrey`;
// every `majorEvery`-th line: grey `majorGrey`. A step below 1 draws nothing.
// The picture's drawing state is not changed.
int LineGrid(Picture& picture, int left, int top, int right, int bottom, int step, int minorGrey,
             int majorGrey, int majorEvery);
// Saving a screen area to the clipboard: deliberately does nothing (the
// user's clipboard is never overwritten).
int SaveClipboard(Picture& picture, int x, int y, int width, int height);
// Restoring a saved screen area: nothing was saved, nothing to do.
int LoadEspace(Picture& picture, int x, int y, int width, int height);
// Releasing the library's device contexts: nothing is held.
int RazDC();

} // namespace pelkor
