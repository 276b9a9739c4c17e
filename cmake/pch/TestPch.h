// The test programs' heavy headers, compiled once per test program.
#pragma once
#include "CommonPch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
