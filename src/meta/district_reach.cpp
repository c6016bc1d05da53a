/*
 * Turns a distance into a district number: 599 gives 1, 600 gives 2.
 */
#include "meta/district_reach.h"

#include <cmath>

#include "run/whole_count.h"

namespace tr {

int DistrictAt(float distance) {
  // Written as a negation so that NaN also gives 1.
  if (!(distance > 0)) return 1;
  return WholeCount(std::floor(distance / kDistrictLength)) + 1;
}

}  // namespace tr
