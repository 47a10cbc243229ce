/*
 * Defines the counters shared by CountingRow objects, both starting at zero.
 */
#include "KitTestSupport.hpp"

namespace kittest {

int CountingRow::made = 0;
int CountingRow::alive = 0;

} // namespace kittest
