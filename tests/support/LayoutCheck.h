#pragma once
#include <string>
#include <vector>

class Engine;

// What a seller could not reach or read on the screen as it stands, one finding a line:
//   "NAME off screen"         an interactable control (button, drop-down, input field, toggle) that
//                             lies off the canvas, or in scroll content that scrolling cannot bring
//                             fully into its viewport;
//   "NAME covered by OTHER"   a press at the control's visible centre (scrolled into view first when
//                             it lies in scroll content) reaches OTHER instead, by the pointer
//                             router's own rule;
//   "NAME text past its box"  a label's fitted text, placed as it is drawn, stands out of the
//                             label's rectangle or of the control it sits in;
//   "NAME text at the edge of CONTROL"
//                             a control's caption (a label that is the control's own child)
//                             comes closer than 4 units to one of the control's edges;
//   "NAME text cut"           a label's text does not fit its box even at its smallest size, so
//                             that it ends in an ellipsis;
//   "NAME text crosses CONTROL"
//                             a label's text reaches into a control it is no part of (drawn under
//                             or over it), unless a panel the label stands on hides that part.
// Controls under an open popup or a modal backdrop (an overlay spanning the canvas that takes the
// press), and those hidden whole under a picture nothing shows through, are skipped, as are all
// while a drop-down list is open. Scroll content is put back where
// it was, so the screen is as it was before the check.
std::vector<std::string> layoutFindings(Engine& engine);
