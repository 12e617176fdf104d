#pragma once
// The job of one hash run, handed from the GUI thread to the worker.

#include <cstdint>
#include <memory>
#include <string>

#include "app/hashrun/hashalgid.h"
#include "app/hashrun/inputdecoding.h"
#include "foundation/file/text_encoding.h"
#include "foundation/util/result.h"

namespace thisapp {

struct SHashData
{
    SHashAlgId algorithm;
    int inputFormat = static_cast<int>(EInputFormat::Text); // an EInputFormat
    // UTF-8, cut at the first NUL. Shared and never changed once stored, so
    // that a copy of the job (the worker's, a slot's) does not copy a text
    // that may be 100 MB.
    std::shared_ptr<const std::string> text = std::make_shared<const std::string>();
    int textEncoding = static_cast<int>(kestrow::file::ETextEncoding::Utf8);
    float progressPercent = 0.0f;
    uint64_t bytesProcessed = 0;
    bool stopped = false;
    kestrow::Result result;
};

} // namespace thisapp
