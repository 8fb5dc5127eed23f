#pragma once
// Every process-wide game manager dropped and every platform stand-in reset, so a test starts as
// a fresh launch would (the files in the writable folder stay).
namespace testing_support {

void dropGameSingletons();

}  // namespace testing_support
