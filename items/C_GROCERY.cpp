/*
 * Makes material batches on the heap, giving null when allocation fails.
 */
#include "items/C_GROCERY.h"

#include <new>

C_GROCERY* C_GROCERY::create() { return new (std::nothrow) C_GROCERY(); }
