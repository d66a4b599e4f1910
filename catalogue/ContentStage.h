#pragma once

// One stage of a content chain, as the chain's list of stages names it: the product guides, a
// stage of files from one manifest list, the turntable frame sets, or the preparation of the
// content folders. The two content chains (DownloadElements, DownloadElementsUpdate) each list
// their own stages in this form and run them in that order.
struct ContentStage {
    enum class Kind { Guides, Files, FrameSets, Folders };
    Kind kind;
    // A file stage: the manifest list it walks, and where each file goes: folder + "/" + name +
    // extension ("" folder: the name and the extension alone).
    const char* list = "";
    const char* folder = "";
    const char* extension = "";
    float start = -1; // the bar at the stage's start; negative: it goes on from where it is
    float share = 0;  // what the stage's files add to the bar together
    const char* status = "";
    const char* countLog = ""; // the head of the log line with the item count
    bool mexicoOnly = false;
};
