// A run's record handed from the child process that played it to the parent that gathers a
// balance lab: plain text lines, every number written so that it reads back as the same value,
// so that the lab's figures are exactly those of the single-seed reports.
#pragma once

#include <string>

#include "tools/autoplay/run_record.h"

namespace autoplay {

// The fields the lab and its chart use: seed, status and reason, the end, the totals, the
// level-ups, the completion and the samples.
std::string encodeRecord(const RunRecord& record);
// False when `text` is not what encodeRecord writes.
bool decodeRecord(const std::string& text, RunRecord& record);

}  // namespace autoplay
