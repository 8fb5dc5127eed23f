#pragma once
// The launch fixture lives with the shared test support now.
#include "tests/support/AppFixture.h"
