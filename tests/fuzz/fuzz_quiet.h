#pragma once
// Included by one file of a fuzz target: the readers log every input they refuse, which is
// millions of lines in a run; the fuzzer's own report is what counts.
#include "platform/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Velmora::Log::SetEcho(false);
    return 0;
}
