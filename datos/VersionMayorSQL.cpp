/*
 * Holds one process-wide number in an atomic; relaxed access orders no other data.
 */
#include "VersionMayorSQL.h"

#include <atomic>

namespace {
std::atomic<int> versionMayor{0};
}

int VersionMayorSQL() { return versionMayor.load(std::memory_order_relaxed); }

void EstablecerVersionMayorSQL(int version) { versionMayor.store(version, std::memory_order_relaxed); }
