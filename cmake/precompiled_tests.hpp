// The test programs' shared headers, compiled once per build flavour.
#pragma once
#include "precompiled.hpp"

#include <gtest/gtest.h>
