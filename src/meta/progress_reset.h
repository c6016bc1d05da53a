#pragma once
// The settings' "reset progress" (after the player has confirmed it): coins, best score,
// characters and the chosen one, missions, the daily streak, the record and the first-run lessons
// learnt are deleted; the settings, a choice to skip the hints and the acceptance of the privacy
// notice stay. The active missions start again from the first of the table.

namespace tr {

void ResetProgress();

}  // namespace tr
