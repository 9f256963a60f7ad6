// The one place that tells the user why something failed: a line on standard error, after
// the outcome line on standard output, so that scripts reading the outcome are not disturbed.
#pragma once

#include <optional>

#include "cli/run.h"

namespace qarix {

// "cannot <operation> <object>: <reason>" for a recorded failure, else `fallback`.
Text DescribeFailure(const std::optional<platform::Failure>& failure, TextView fallback);
// The same for the platform's last failure.
Text FailureReason(TextView fallback);

// A line on standard error, starting "qarixcfg: ".
void PrintError(TextView text);

// PrintError of DescribeFailure; nothing under -silent.
void ReportFailure(const Run& run, const std::optional<platform::Failure>& failure,
                   TextView fallback);

}  // namespace qarix
