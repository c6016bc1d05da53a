// The four characters are told apart by their outline, not only by their colours: each one,
// alone in front of a camera, covers a silhouette of its own. The mask is drawn from what the
// renderer is given (every placed mesh instance, joints in their rest pose), filled on the CPU so
// that the check needs no display. The shop and the title show the same four characters as the
// run: each of their models has the outline of its own runner, closer to it than to any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game_components.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/render/camera.h"
#include "platform/render/render_queue.h"
#include "shipped_game.h"

namespace {

constexpr int kSide = 160;  // pixels of the square picture
constexpr int kCharacters = 4;

using Mask = std::vector<bool>;

// Fills the triangle (pixel coordinates) into the mask, whichever way it winds.
void fill(Mask& mask, const std::array<glm::vec2, 3>& t) {
  const auto edge = [](glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  const float area = edge(t[0], t[1], t[2]);
  if (area == 0) return;
  const int x0 = std::max(0, static_cast<int>(std::min({t[0].x, t[1].x, t[2].x})));
  const int x1 = std::min(kSide - 1, static_cast<int>(std::max({t[0].x, t[1].x, t[2].x})));
  const int y0 = std::max(0, static_cast<int>(std::min({t[0].y, t[1].y, t[2].y})));
  const int y1 = std::min(kSide - 1, static_cast<int>(std::max({t[0].y, t[1].y, t[2].y})));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      const float a = edge(t[1], t[2], p) / area, b = edge(t[2], t[0], p) / area,
                  c = edge(t[0], t[1], p) / area;
      if (a >= 0 && b >= 0 && c >= 0) mask[static_cast<size_t>(y) * kSide + x] = true;
    }
}

class CharacterSilhouettes : public testing::Test {
 protected:
  CharacterSilhouettes() {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    plat::loadGameData(engine_, registry, front_test::kShippedData);
    // A narrow view from in front, framing a standing figure of about two units.
    plat::Object& camera = engine_.scene().createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.setPosition({0, 1.05f, 12});
    camera.setEulerAngles({0, 180, 0});
    camera.addComponent<plat::Camera>()->fieldOfView = 11;
  }

  // The mask of the template or front-screen object `name`, alone and facing the camera.
  Mask silhouette(const std::string& name) {
    const plat::Object* original = engine_.templates().findByName(name);
    EXPECT_NE(original, nullptr) << name;
    if (!original) return Mask(kSide * kSide, false);
    plat::Object& figure = engine_.scene().instantiate(*original, plat::Vec3(0));
    figure.setActive(true);  // the title's models wait inactive for their turn
    figure.setEulerAngles({0, 0, 0});
    queue_.gather(engine_.scene(), false, kSide, kSide);
    figure.setActive(false);
    return draw();
  }

 private:
  Mask draw() {
    Mask mask(kSide * kSide, false);
    const glm::mat4& viewProjection = queue_.view().viewProjection;
    for (const plat::MeshBatch& batch : queue_.batches())
      for (const plat::MeshInstance& instance : batch.instances) {
        const plat::MeshGeometry& geometry = library_.geometry(*batch.mesh);
        for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
          std::array<glm::vec2, 3> corners;
          for (int k = 0; k < 3; ++k)
            corners[k] = toPixel(viewProjection, instance,
                                 geometry.vertices[geometry.indices[i + k]].position);
          fill(mask, corners);
        }
      }
    return mask;
  }
  static glm::vec2 toPixel(const glm::mat4& viewProjection, const plat::MeshInstance& m,
                           plat::Vec3 p) {
    const plat::Vec4 local(p, 1);
    const plat::Vec4 world(glm::dot(m.rows[0], local), glm::dot(m.rows[1], local),
                           glm::dot(m.rows[2], local), 1);
    const plat::Vec4 clip = viewProjection * world;
    return {(clip.x / clip.w * 0.5f + 0.5f) * kSide, (0.5f - clip.y / clip.w * 0.5f) * kSide};
  }

  plat::Engine engine_;
  plat::MeshLibrary library_;
  plat::RenderQueue queue_{library_};
};

// Share of the pixels covered by either mask that only one of them covers.
double difference(const Mask& a, const Mask& b) {
  int either = 0, one = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i] ? 1 : 0;
    one += a[i] != b[i] ? 1 : 0;
  }
  return either ? static_cast<double>(one) / either : 0;
}

TEST_F(CharacterSilhouettes, EveryRunnerHasAnOutlineOfItsOwn) {
  std::vector<Mask> runners;
  for (int i = 0; i < kCharacters; ++i)
    runners.push_back(silhouette("Runner" + std::to_string(i)));
  for (int i = 0; i < kCharacters; ++i) {
    // A figure in the middle of the picture, not an empty or a filled one.
    const auto covered = std::count(runners[i].begin(), runners[i].end(), true);
    EXPECT_GT(covered, kSide * kSide / 20) << "Runner" << i;
    EXPECT_LT(covered, kSide * kSide / 2) << "Runner" << i;
    for (int j = i + 1; j < kCharacters; ++j)
      EXPECT_GT(difference(runners[i], runners[j]), 0.15) << "Runner" << i << " and Runner" << j;
  }
}

TEST_F(CharacterSilhouettes, TheShopAndTheTitleShowTheRunnersOutlines) {
  std::vector<Mask> runners;
  for (int i = 0; i < kCharacters; ++i)
    runners.push_back(silhouette("Runner" + std::to_string(i)));
  for (const std::string screen : {"ShopModel", "TitleModel"})
    for (int i = 0; i < kCharacters; ++i) {
      const Mask model = silhouette(screen + std::to_string(i));
      for (int j = 0; j < kCharacters; ++j) {
        if (j == i) continue;
        EXPECT_LT(difference(model, runners[i]), difference(model, runners[j]))
            << screen << i << " looks more like Runner" << j << " than like Runner" << i;
      }
    }
}

}  // namespace
