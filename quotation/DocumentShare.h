#pragma once
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/pdf/PdfWriter.h"

#include <functional>
#include <memory>
#include <string>

class SceneObject;

// The document preview shown while a document is built and the closing steps every document
// shares: write the file, hand it to the share sheet at the end of a frame, close the preview.
namespace DocumentShare {
// Clones the preview template under the holder tagged "PDF", keeping the template's own local
// pose; null, with a log line, when the screen has no such holder.
SceneObject* showPreview(const Template& preview);
// Destroys every child of the holder tagged "PDF", whichever document put it there.
void closePreview();

// The share step: waits until the end of the current frame, then hands the share sheet the
// one file with the subject and the text. Nobody waits for the share sheet.
Routine shareAtEndOfFrame(std::string path, std::string subject, std::string text);

// The last steps of a document: writes it to `path` on a worker while the frames go on, and in
// the frame after the one that starts the write or, for a long write, the first that finds it
// done, calls `startShare` with the path, waits one more frame and calls `close`. When the file
// cannot be written, the failure is logged with "ERROR: ", nothing is shared and the document is
// closed all the same. The worker shares the writer, so the writer lives until the write ends.
Routine writeShareAndClose(std::shared_ptr<PdfWriter> writer, std::string path,
                           std::function<void(const std::string&)> startShare, std::function<void()> close);
} // namespace DocumentShare
