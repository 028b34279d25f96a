#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
