#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Texture.h"

// On Android only: copies the package picture "4x4_contact.jpg" into the storage folder as
// "/4x4_contact", reads it back and shows it, with the copy's path in a text.
class LoadSA : public Component {
public:
    Ref<Label> response; // the copied file's path
    Ref<Image> imagen;   // the picture
    Sprite ProfilePic;   // the picture last shown

    void start() override;
};
