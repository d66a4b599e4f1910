#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// Process-wide flags. It is also a component (screens may carry it) but holds no state of its own.
class Globals : public Component {
public:
    static inline int selected = 0;          // never changed; written to the log by a touch target
    static inline bool moviendo = false;     // unused
    static inline bool update = false;       // a catalogue sync was asked for; consumed at the next start
    static inline bool activedetail = false; // a detail panel is open, so the back key closes it
    static inline Ref<SceneObject> go;       // the packaged content object kept across screens
};
