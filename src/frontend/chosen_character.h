#pragma once
// The chosen character ("SelectPlayer") as the front screens read and write it. A stored index
// that names none of the characters (a hand-edited or foreign preferences file) reads as the free
// character 0, which is also what the run director spawns then.

namespace tr {

// The stored choice when it indexes one of `characterCount` characters, else 0 (with a warning).
int LoadChosenCharacter(int characterCount);
void SaveChosenCharacter(int index);

}  // namespace tr
