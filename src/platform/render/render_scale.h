#pragma once
// The share of the window's resolution the 3D picture is drawn at, chosen from the times between
// drawn frames: lower when frames run long (a phone drawing in software, a hot GPU), back up when
// they keep the display's pace again. Only drawing follows it; the interface stays at the
// window's own resolution.
//
// Frames are judged in windows of kWindow. A window in which more than half the frames took over
// kLong times the frame's budget (1 / frames per second) lowers the scale a step, down to
// kLowest; a window in which at most one frame in ten did is a fast one, and `patience` fast
// windows in a row raise it a step. Windows in between hold it. A raise that is followed by a
// lowering within kProbe windows was a failed try: patience doubles (up to kMostPatience), so a
// device that only just keeps pace at a scale does not swing around it; a raise that holds sets
// patience back to kLeastPatience.

namespace plat {

class RenderScale {
 public:
  static constexpr int kSteps = 4;  // 1, 0.9, 0.8, 0.7, 0.6
  static constexpr float kStep = 0.1f;
  static constexpr float kLowest = 1 - kSteps * kStep;
  static constexpr int kWindow = 30;
  static constexpr double kLong = 1.25;
  static constexpr int kLeastPatience = 4, kMostPatience = 32, kProbe = 2;

  // Takes the time from the start of the last drawn frame to the start of this one and the time a
  // frame has (1 / frames per second), in seconds; returns the scale to draw this frame at.
  float frame(double seconds, double budget);
  float scale() const { return 1 - static_cast<float>(level_) * kStep; }
  int patience() const { return patience_; }

 private:
  void judgeWindow();

  int level_ = 0;  // steps below full resolution
  int frames_ = 0, longFrames_ = 0;
  int fastWindows_ = 0;
  int patience_ = kLeastPatience;
  int sinceRaise_ = -1;  // windows judged since the last raise; -1: none under watch
};

}  // namespace plat
