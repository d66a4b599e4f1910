#pragma once
#include "platform/pictures/Texture.h"

#include <cstddef>
#include <string>
#include <vector>

// Pictures decoded off the frame. A picture file asked for gets at once a shared texture, named
// and sized, whose pixels a worker thread decodes; they are handed to the texture at the start of
// a frame, on the interface thread, so whatever shows the texture shows the picture from that
// frame on. A texture is sized by the file's header, read when it is asked for, or by the size the
// caller gives until the worker has read the header. Pictures are kept in one cache for every
// screen, by path, modification time and size; beyond the memory cap the least recently drawn
// pictures give their pixels back and are decoded again when next drawn.
namespace PictureCache {
// The picture of the file at `path`, named `name` and sized by the file's header; nothing when
// there is no such file or its header is not a readable picture.
Sprite request(const std::string& path, const std::string& name);
// The picture of the file at `path`, named `name`, sized width x height until the worker has read
// the file; the file's own size replaces it in the hand-over that brings it. Nothing when there
// is no such file; a file that turns out not to be a readable picture never shows.
Sprite request(const std::string& path, const std::string& name, int width, int height);
// The picture of the file at `path`, named `name`, decoded scaled to width x height (a picture a
// screen shows at a fixed size: the turntable's frames, the detail panel's icons): sized so at
// once, its pixels decoded off the frame. Nothing when there is no such file.
Sprite requestScaled(const std::string& path, const std::string& name, int width, int height);
// The picture of the first of `paths` that is a file, named `name`, sized width x height until the
// worker has read it. The worker looks for the file, so asking costs the frame no file access; a
// picture that no path holds never shows, and an area cut from it is nothing. Pictures asked for
// so are shared until content files are written (filesChanged).
Sprite requestFirst(std::vector<std::string> paths, const std::string& name, int width, int height);
// Tells that content files were written: the pictures of requestFirst are looked for again.
void filesChanged();
// The area of width x height (at most the picture's size) from the lower-left corner of the
// picture. A picture still being decoded gives an area that fills when the picture arrives; one
// whose size is not known yet gives an area of width x height that is cut to it then. Of a picture
// the worker looks for and has not sized yet, an area covering the size it was asked at is the
// picture itself, which is then kept as that area: a larger file arrives cut.
Sprite lowerLeftArea(const Sprite& picture, int width, int height);
// Whether the picture's pixels are there.
bool ready(const Texture& picture);
// Whether pictures are being decoded for a hand-over still to come.
bool decoding();

// Hands the finished pictures to their textures; the engine calls it at the start of each frame.
void deliver();
// Tells that a picture is drawn in this frame: it is kept before pictures drawn longer ago, and
// one whose pixels were given back is decoded again.
void drawn(const Texture& picture);

// Settled hand-over (the default, used by scripted and test runs): each hand-over first waits
// until every picture asked for is decoded, so what a frame shows does not depend on timing.
// The window turns it off: a hand-over takes only what is finished.
void setSettled(bool settled);
bool settled();
// The memory cap for decoded pixels, in bytes.
void setMemoryCap(std::size_t bytes);
std::size_t memoryInUse();
// Forgets every picture (tests start from an empty cache this way).
void reset();
} // namespace PictureCache
