#pragma once
// The Start command's checks and the job it hands the worker, without the
// window: the slot reads the widgets, calls this and shows the answer.
// Texts are translated in the window's context "CMainWindow".

#include "app/hashrun/hashdata.h"
#include "crypto/api/hash.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace thisapp {

struct SStartJob
{
    // "" when the job may run, else the text of the first check that failed.
    QString error;
    SHashData job;
    // What the remaining-time estimate counts against.
    uint64_t totalBytes = 0;
};

// Creates the hash object of a run; an empty pointer when it cannot.
using HashCreator = std::function<std::shared_ptr<kestrow::crypto::IHash>(const SHashAlgId &)>;

// In this order: the engine and the algorithm must be defined, the hash
// object must be created (createHash is called only then), and the text
// must be valid in the input format. The job shares `text`.
SStartJob prepareStartJob(const SHashAlgId &algorithm, EInputFormat inputFormat,
    std::shared_ptr<const std::string> text, const HashCreator &createHash);

} // namespace thisapp
