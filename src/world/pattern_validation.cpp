// The invariants the generator relies on, checked before the build starts: a broken one would stop
// the build part-way and loadingComplete would never be set.

#include <string>

#include "world/building_row.h"
#include "world/item_line.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

using Problem = std::optional<PatternProblem>;

// Builds the pointer to one list entry, such as "/item_Pref/2". It is relative to the component;
// the loader puts the component's own pointer in front.
std::string at(const char* list, size_t index) {
  return std::string("/") + list + "/" + std::to_string(index);
}

std::string count(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Returns an empty result when the lengths agree, so callers can chain checks and stop at the
// first that yields a problem.
Problem sameLength(const char* name, size_t length, const char* firstName, size_t firstLength) {
  if (length == firstLength) return {};
  return PatternProblem{std::string("/") + name,
                        "has " + count(length, "slot", "slots") + " but " + firstName + " has " +
                            std::to_string(firstLength) + "; every list of the group needs the " +
                            "same number"};
}

// A pattern may be shorter than its slot list but not longer: with 8 slots, 8 entries pass and 9
// are refused.
Problem lineFits(const std::string& pointer, size_t entries, const char* slotsName, size_t slots) {
  if (entries <= slots) return {};
  return PatternProblem{pointer, "has " + count(entries, "entry", "entries") + ", more than the " +
                                     count(slots, "slot", "slots") + " of " + slotsName};
}

// A template reference must name a template whose root carries `component`.
template <class C>
Problem templateCarries(const plat::Handle<plat::Object>& ref, const std::string& pointer,
                        const char* component) {
  // The null test must come first, since the component lookup and the message both go through the
  // reference.
  if (!ref) return PatternProblem{pointer, "names no template"};
  if (!ref->getComponent<C>())
    return PatternProblem{pointer,
                          "template '" + ref->name() + "' has no " + component + " component"};
  return {};
}

}  // namespace

// Returns the first broken rule, or nothing when all hold. The order matters: the pattern lists
// are known to be filled before later messages work out size() - 1. Empty template lists pass
// here; the loader refuses them itself.
std::optional<PatternProblem> PatternSystem::validate() const {
  if (patternBuilding.empty())
    return PatternProblem{"/patternBuilding", "needs at least one building pattern"};
  if (patternItem.empty()) return PatternProblem{"/patternItem", "needs at least one item pattern"};
  // AddBuildingToFloor takes this index as the item pattern of the start tiles when
  // isRandomPattern is off. With 3 patterns, 0 to 2 are valid.
  if (defaulPattern < 0 || defaulPattern >= static_cast<int>(patternItem.size()))
    return PatternProblem{"/defaulPattern",
                          "is " + std::to_string(defaulPattern) + " but patternItem holds " +
                              count(patternItem.size(), "pattern", "patterns") + " (0 to " +
                              std::to_string(patternItem.size() - 1) + ")"};
  // Stripping a tile runs one index over the left list's length and clears both sides with it, so
  // a shorter right list would be written past its end.
  if (auto p = sameLength(kRightRow.slotsName, (this->*kRightRow.slots).size(), kLeftRow.slotsName,
                          (this->*kLeftRow.slots).size()))
    return p;
  // ClearItemSlot clears the same index on each item line, with the left line's length as the
  // limit, so the lines must be equally long.
  for (const ItemLine& line : kItemLines)
    if (auto p = sameLength(line.slotsName, (this->*line.slots).size(), kLeftLine.slotsName,
                            (this->*kLeftLine.slots).size()))
      return p;
  for (size_t b = 0; b < patternBuilding.size(); ++b)
    for (const BuildingRow& row : {kLeftRow, kRightRow})
      if (auto p = lineFits(at("patternBuilding", b) + "/" + row.patternName,
                            (patternBuilding[b].*row.pattern).size(), row.slotsName,
                            (this->*row.slots).size()))
        return p;
  for (size_t i = 0; i < patternItem.size(); ++i)
    for (const ItemLine& line : kItemLines)
      if (auto p = lineFits(at("patternItem", i) + "/" + line.patternName,
                            (patternItem[i].*line.pattern).size(), line.slotsName,
                            (this->*line.slots).size()))
        return p;
  // Without tiers the index is not checked, as there is no list for it to point into.
  if (!tiers.empty())
    for (size_t i = 0; i < patternItem.size(); ++i)
      if (patternItem[i].tier < 0 || patternItem[i].tier >= static_cast<int>(tiers.size()))
        return PatternProblem{at("patternItem", i) + "/tier",
                              "is " + std::to_string(patternItem[i].tier) + " but tiers holds " +
                                  count(tiers.size(), "tier", "tiers") + " (0 to " +
                                  std::to_string(tiers.size() - 1) + ")"};
  // DistrictAt yields numbers from 0 up, so a pattern with a negative district could not be
  // matched to a stretch of road.
  for (size_t b = 0; b < patternBuilding.size(); ++b)
    if (patternBuilding[b].district < 0)
      return PatternProblem{
          at("patternBuilding", b) + "/district",
          "is " + std::to_string(patternBuilding[b].district) + "; districts count from 0"};
  // Written as a negated comparison so that NaN, for which any ordering test is false, is refused
  // along with negative lengths.
  if (!(districtLength >= 0))
    return PatternProblem{"/districtLength", "expected a distance of 0 (one district) or more"};
  // An untilDistance of 0 or less leaves the tier open-ended and is not compared. Equal ends are
  // refused too: a tier from 500 until 500 holds no distance, because the end is exclusive.
  for (size_t t = 0; t < tiers.size(); ++t)
    if (tiers[t].untilDistance > 0 && tiers[t].untilDistance <= tiers[t].fromDistance)
      return PatternProblem{at("tiers", t) + "/untilDistance",
                            "ends the tier before it begins (fromDistance " +
                                std::to_string(tiers[t].fromDistance) + ")"};
  // CreateBuildingCopies writes to the Building component of a fresh copy straight away, so the
  // template has to carry one.
  for (size_t k = 0; k < building_Pref.size(); ++k)
    if (auto p = templateCarries<Building>(building_Pref[k], at("building_Pref", k), "Building"))
      return p;
  for (size_t k = 0; k < item_Pref.size(); ++k) {
    if (auto p = templateCarries<Item>(item_Pref[k], at("item_Pref", k), "Item")) return p;
    // The reference can be used here because templateCarries has already returned a problem for an
    // empty one.
    if (!item_Pref[k]->compareTag("Item"))
      return PatternProblem{at("item_Pref", k), "template '" + item_Pref[k]->name() +
                                                    "' is tagged '" + item_Pref[k]->tag() +
                                                    "', but the runner only meets items tagged "
                                                    "'Item'"};
  }
  if (!floor_Pref) return PatternProblem{"/floor_Pref", "names no template"};
  if (!spawnObj_Pref) return PatternProblem{"/spawnObj_Pref", "names no template"};
  // Searches with the same call and argument as CreateSpawnTrigger, so a template accepted here is
  // one in which the build finds its trigger.
  if (!spawnObj_Pref->getComponentInChildren<ColliderSpawnCheck>(true))
    return PatternProblem{"/spawnObj_Pref", "template '" + spawnObj_Pref->name() +
                                                "' has no ColliderSpawnCheck on it or below it"};
  return {};
}

}  // namespace tr
