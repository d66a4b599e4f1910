/*
 * Stands in for a real PDF writer by noting each drawing call, with its arguments and page, in a
 * shared PdfRecording instead of producing a file. While an Installed object lives, the PdfWriter
 * factory makes recorders that all append to that object's recording. The recording can then be
 * searched by kind of call or by exact text.
 */
#include "platform/pdf/PdfRecorder.h"

#include "platform/core/Log.h"
#include "platform/pictures/ImageDecoder.h"

std::vector<PdfCall> PdfRecording::of(PdfCall::Kind kind) const {
    std::vector<PdfCall> found;
    for (const auto& call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

std::vector<PdfCall> PdfRecording::texts(std::string_view text) const {
    std::vector<PdfCall> found;
    for (const auto& call : calls)
        if (call.kind == PdfCall::Kind::Text && call.text == text) found.push_back(call);
    return found;
}

PdfRecorder::PdfRecorder(std::string title, std::string author, std::shared_ptr<PdfRecording> recording)
    : PdfWriter(std::move(title), std::move(author)), recording_(std::move(recording)) {
    recording_->title = this->title();
    recording_->author = this->author();
}

PdfRecorder::Installed::Installed() {
    // The factory captures its own shared pointer, not the Installed object, so the recorders it
    // makes keep the recording alive on their own.
    auto shared = recording;
    PdfWriter::setFactory([shared](std::string title, std::string author) {
        return std::make_unique<PdfRecorder>(std::move(title), std::move(author), shared);
    });
}

PdfRecorder::Installed::~Installed() {
    // Leaves an empty factory, not whichever one was set before.
    PdfWriter::setFactory({});
}

// Fill in the returned entry before recording another call, since adding to the list may move it.
PdfCall& PdfRecorder::record(PdfCall::Kind kind) {
    PdfCall& call = recording_->calls.emplace_back();
    call.kind = kind;
    // A page call is recorded before the page is counted: the first has count 0 and gets number 1,
    // and text drawn on it then sees count 1 and gets 1 as well.
    call.page = pageCount() + (kind == PdfCall::Kind::Page ? 1 : 0);
    return call;
}

bool PdfRecorder::write(const std::string& path) {
    // Recorded before failWrites is looked at, so a failed attempt shows up too.
    record(PdfCall::Kind::Write).text = path;
    if (recording_->failWrites) {
        Log::error("could not write " + path);
        return false;
    }
    return true;
}

void PdfRecorder::beginPage() {
    PdfCall& call = record(PdfCall::Kind::Page);
    call.width = kPageWidth;
    call.height = kPageHeight;
}

void PdfRecorder::drawText(std::string_view text, float x, float y, PdfFont font, float size,
                           PdfColor color) {
    PdfCall& call = record(PdfCall::Kind::Text);
    call.text = std::string(text);
    call.x = x;
    call.y = y;
    call.font = font;
    call.size = size;
    call.color = color;
    // Stores the measured width, which the caller does not pass in.
    call.width = textWidth(text, font, size);
}

void PdfRecorder::fillRect(float x, float y, float width, float height, PdfColor color) {
    PdfCall& call = record(PdfCall::Kind::Fill);
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    call.color = color;
}

void PdfRecorder::strokeRect(float x, float y, float width, float height, float lineWidth, PdfColor color) {
    PdfCall& call = record(PdfCall::Kind::Stroke);
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    // For a stroke, size holds the line width; for text it is the font size.
    call.size = lineWidth;
    call.color = color;
}

bool PdfRecorder::drawJpeg(const std::string& address, std::span<const std::uint8_t> bytes, float x,
                           float y) {
    // Both checks come before record(), so a rejected picture leaves no entry.
    if (ImageDecoder::detect(bytes) != ImageDecoder::Format::jpeg) return false;
    const auto picture = ImageDecoder::decode(bytes);
    if (!picture) return false;
    PdfCall& call = record(PdfCall::Kind::Picture);
    call.text = address;
    call.x = x;
    call.y = y;
    // The picture's size in pixels, matching the one unit per pixel at which PdfHaruWriter draws.
    call.width = static_cast<float>(picture->width);
    call.height = static_cast<float>(picture->height);
    return true;
}
