// Headers precompiled once for every test program: the engine's set, the
// test support's Qt classes and gtest. QtTest stays out: its headers depend
// on macros (the test folder, the Qt modules a program links) that differ
// between programs, which would make the precompiled set unusable.
#pragma once

#include "motor.h"

#include <deque>
#include <filesystem>

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
