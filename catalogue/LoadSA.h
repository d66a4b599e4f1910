#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/pictures/Texture.h"

// On Android only: copies the package picture "4x4_contact.jpg" into the storage folder as
// "/4x4_contact", reads it back and shows it, with the copy's path in a text.
class LoadSA : public Component {
public:
    Ref<Label> response; // the copied file's path
    Ref<Image> imagen;   // the picture
    Sprite ProfilePic;   // the picture last shown

    void start() override;
};
