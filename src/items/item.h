#pragma once
// Every coin, obstacle and power-up copy carries an Item: what it does when the runner meets it,
// and the two movements it can make on its own (a moving obstacle running at the runner, a coin
// pulled in by the magnet).

#include <string>

#include "items/item_rotate.h"
#include "items/type_item.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace tr {

class Item : public plat::Component {
 public:
  // Configured values and the state the world generator and the game keep, in declaration order.
  float scoreAdd = 0;
  int decreaseLife = 0;
  int itemID = 0;
  float speedMove = 0;
  float duration = 0;
  float itemEffectValue = 0;
  plat::Handle<ItemRotate> itemRotate;
  plat::Handle<plat::Object> effectHit;
  bool itemActive = false;
  TypeItem typeItem = TypeItem::Null;
  bool useAbsorb = false;

  // Authoring aids: stored with the data, never read by the running game.
  bool isEditing = false;
  plat::Handle<plat::Object> targetPref;
  std::string scenePath;
  plat::Color colorPattern{1, 1, 1, 0.5f};
  plat::Handle<plat::Object> point1, point2, point3, textZ, textY;
  plat::Vec3 position1{0}, position2{0}, position3{0};
  float distanceZ = 1;
  float distanceY = 1;

  // The copy that started last.
  static inline plat::Handle<Item> instance;

  // Where collected items and idle pool copies are put.
  static constexpr plat::Vec3 kParkingPlace{-100, -100, -100};

  void start() override;

  void ItemGet();
  void HitCoin();
  void HitObstacle();
  void HideObj();
  // Shows a copy of the effect template on the runner; without a template it does nothing.
  void initEffect(const plat::Handle<plat::Object>& effectTemplate);
  // Sets a moving obstacle running toward the runner (once; a running one goes on as it is).
  void UseMovingItem();
  plat::Routine UseAbsorb(plat::Handle<plat::Object> targetObj);
  plat::Routine MovingItem();
  void Reset();

  template <class V>
  void fields(V& v) {
    v("scoreAdd", scoreAdd);
    v("decreaseLife", decreaseLife);
    v("itemID", itemID);
    v("speedMove", speedMove);
    v("duration", duration);
    v("itemEffectValue", itemEffectValue);
    v("itemRotate", itemRotate);
    v("effectHit", effectHit);
    v("itemActive", itemActive);
    v("typeItem", typeItem);
    v("useAbsorb", useAbsorb);
    v("isEditing", isEditing);
    v("targetPref", targetPref);
    v("scenePath", scenePath);
    v("colorPattern", colorPattern);
    v("point1", point1);
    v("point2", point2);
    v("point3", point3);
    v("textZ", textZ);
    v("textY", textY);
    v("position1", position1);
    v("position2", position2);
    v("position3", position3);
    v("distanceZ", distanceZ);
    v("distanceY", distanceY);
  }

 private:
  // Obstacle, moving obstacle, roll obstacle not passed under: a hit and "HitOBJ".
  void MeetObstacle();
  // A power-up after its runner operation: "GetItem", out of sight, the collection effect.
  void PowerUpEnding();
  // Reports the collection or hit to the frame's events.
  void ReportContact() const;

  bool isSelect = false;  // authoring aid
  // The magnet's pull has credited this coin and its Reset is due; a touch of the runner in
  // between finishes the pull instead of crediting the coin twice.
  bool absorbCredited = false;
};

}  // namespace tr
