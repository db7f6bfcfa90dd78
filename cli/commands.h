#pragma once

#include <string>

#include "cli/options.h"
#include "cli/output.h"

// What quenlix-calc does for each kind of command line, and the exit status it ends
// with (the man page states them).
inline constexpr int kDone = 0;
inline constexpr int kBadRows = 1;        // some rows of the table, the others written
inline constexpr int kBadInput = 2;       // nothing written
inline constexpr int kOutputFailed = 3;   // the output could not be written
inline constexpr int kInputBrokeOff = 4;  // the table could not be read to its end
inline constexpr int kBeyondRange = 5;    // a response value too large for a double

// One line on standard error, whole (every value in it quoted and escaped).
void Complain(const std::string& what);
// The exit status once the output is flushed: kOutputFailed where it cannot be.
int Finish(OutputSink& sink, int code);

int OneBar(const Options& options, OutputSink& sink);
int Response(const Options& options, OutputSink& sink);
// A beam, a shaft or a plate.
int Wave(const Options& options, OutputSink& sink);
int Table(const Options& options, OutputSink& sink);
int ListMaterials(Format format, OutputSink& sink);
