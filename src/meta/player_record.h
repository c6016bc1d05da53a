#pragma once
// The player's record in the preferences store: total distance, runs, coins earned (runs,
// missions and daily streaks), the best daily score, missions done and the longest streak of
// daily runs. The best score is the one the game keeps under "Score".

namespace tr {

class PlayerRecord {
 public:
  PlayerRecord() = delete;

  static int TotalDistance();
  static int Runs();
  static int CoinsEarned();
  static int BestScore();
  static int BestDaily();
  static int MissionsDone();
  static int LongestStreak();

  // A run whose result was shown: its distance and banked coins.
  static void AddRun(float distance, int coins);
  static void AddCoinsEarned(int coins);
  static void AddMissionDone();
  static void ReportDailyScore(int score);
  static void ReportStreak(int streak);
  // Deletes the record (the reset of the player's progress).
  static void Clear();
};

}  // namespace tr
