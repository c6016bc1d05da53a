#pragma once
// The character shop: a row of display models browsed one at a time by swiping or with two arrow
// buttons, gliding so that the displayed character stands at the shop's focus point. A locked
// character shows its price and Buy (dimmed and out of reach while the coins are short); an
// unlocked one shows Select, or a marker when it is the chosen one. Buying costs saved coins, both
// unlocks and chooses the character, and is marked by a sound and a burst of coins; Back stores
// the choice and returns to the title screen. Character 0 is always unlocked.
//
// The buttons are immediate-mode buttons whose ids are their field names ("btnBuy", ...); the two
// numbers are screen-space text elements placed on every drawing pass.

#include <string>
#include <vector>

#include "frontend/button.h"
#include "frontend/character_data.h"
#include "frontend/label.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/ui/gui_style.h"

namespace tr {

class ShopCharacter : public plat::Component {
 public:
  std::vector<CharacterData> players;  // in display order; index 0 is the free character
  float factorSpace = 0;               // spacing of the models along x, in world units
  int coin = 0;                        // the coins as shown: read on enabling, lowered by purchases
  Button btnBuy;
  Button btnSelect;
  Button btnOnSelect;
  Button btnBack;
  Button btnArrowLeft;   // goes to the next character
  Button btnArrowRight;  // goes to the previous character
  Button iconCoinBuy;
  Button iconCoinCurrent;
  Label guiLabelPrice;
  Label guiLabelCoinCurrent;
  Label guiLabelName;  // the displayed character's name, marked when it is locked
  const plat::AudioClip* sfxButton = nullptr;    // the click of every button; may be empty
  const plat::AudioClip* sfxPurchase = nullptr;  // a purchase's chime; may be empty
  plat::GuiStyle guiStyleBtnBuy;
  plat::GuiStyle guiStyleBtnSelect;
  plat::GuiStyle guiStyleBtnOnSelect;
  plat::GuiStyle guiStyleBtnBack;
  plat::GuiStyle guiStyleBtnArrowLeft;
  plat::GuiStyle guiStyleBtnArrowRight;

  // A drag wider than this many pixels moves the carousel by one character.
  static constexpr float kSwipePixels = 40;
  // The glide covers this share of the remaining way per second (times the frame time).
  static constexpr float kGlideRate = 10;
  static constexpr float kArrivedDistance = 0.01f;
  // The purchase's burst: coins flying out from the bought character.
  static constexpr float kBurstSeconds = 0.7f;
  static constexpr int kBurstCoins = 12;

  void onEnable() override;
  void onGui() override;

  // Copies the buttons' textures into their styles' normal and pressed backgrounds.
  void SetStyle();
  // Stores "False" under the unlock key of every character, 0 included.
  void ResetData();
  // Unlocks character `idx` and chooses the displayed character.
  void UnlockPlayer(int idx);

  // The carousel: waiting for a press, tracking the drag, gliding; each starts the next.
  plat::Routine WaitInput();
  plat::Routine SelectDirection();
  plat::Routine MoveToPoint();

  int IndexSelect() const { return indexSelect; }
  int SelecCorrect() const { return selecCorrect; }
  const std::vector<plat::Vec3>& Points() const { return point; }

  static void methods(plat::MethodTable<ShopCharacter>& m) {
    m.add("SetStyle", &ShopCharacter::SetStyle);
    m.add("ResetData", &ShopCharacter::ResetData);
    m.add("UnlockPlayer", &ShopCharacter::UnlockPlayer);
  }

  template <class V>
  void fields(V& v) {
    v("players", players);
    v("factorSpace", factorSpace);
    v("coin", coin);
    v("btnBuy", btnBuy);
    v("btnSelect", btnSelect);
    v("btnOnSelect", btnOnSelect);
    v("btnBack", btnBack);
    v("btnArrowLeft", btnArrowLeft);
    v("btnArrowRight", btnArrowRight);
    v("iconCoinBuy", iconCoinBuy);
    v("iconCoinCurrent", iconCoinCurrent);
    v("guiLabelPrice", guiLabelPrice);
    v("guiLabelCoinCurrent", guiLabelCoinCurrent);
    v("guiLabelName", guiLabelName);
    v("sfxButton", sfxButton);
    v("sfxPurchase", sfxPurchase);
    v("guiStyleBtnBuy", guiStyleBtnBuy);
    v("guiStyleBtnSelect", guiStyleBtnSelect);
    v("guiStyleBtnOnSelect", guiStyleBtnOnSelect);
    v("guiStyleBtnBack", guiStyleBtnBack);
    v("guiStyleBtnArrowLeft", guiStyleBtnArrowLeft);
    v("guiStyleBtnArrowRight", guiStyleBtnArrowRight);
  }

 private:
  int LastIndex() const { return static_cast<int>(players.size()) - 1; }
  CharacterData& Displayed() { return players[indexSelect]; }
  // Places the models under the shop's node, computes the stopping points on the first enabling
  // and reads the unlock keys.
  void LayOutCharacters();
  static bool ReadUnlockKey(int index);

  // The drawing pass, in its order.
  void DrawLocked();
  void DrawUnlocked();
  void DrawArrowsAndBack();
  void Buy();
  // The burst of the last purchase while it lasts.
  void DrawPurchaseBurst() const;
  // Brings the row to the displayed character after an arrow changed it.
  void GlideToDisplayed();
  void Back();
  // An immediate-mode button with an empty caption, in the element's rectangle.
  bool DrawButton(const Button& button, const plat::GuiStyle& style, const char* id,
                  bool enabled = true) const;
  void DrawIcon(const Button& icon) const;
  // Sets the label's text and places it: pixel offset and font size for the current screen.
  static void ShowLabel(Label& label, const std::string& text);
  void ClickSound() const;

  int indexSelect = 0;            // the displayed character
  int selecCorrect = 0;           // the chosen character
  std::vector<plat::Vec3> point;  // the stopping points, one per character
  plat::Vec3 getMousePos{0};      // the pointer at the last press (only x is used)
  double purchasedAt = -1;        // the game time of the last purchase; -1: none yet
};

}  // namespace tr
