/*
 * Loads, launches and stops the visible bullet of a shot. Registration supplies a reader that
 * fills in the bullet's config and body, and Launch depends on that config being set. A launched
 * bullet is removed after its lifetime whether or not it hits something.
 */
#include "game/weapons/bullet_muzzle.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "game/data/configs/config_loader.h"

namespace game {

void BulletMuzzle::Register(engine::io::ComponentRegistry& registry) {
  // Every shot reads a bullet from its template, so each config file is read once per assets folder, and
  // found again by comparing names in place: a game has a handful.
  struct Read {
    std::string assetsDir, path;
    std::shared_ptr<const BulletMuzzleConfig> config;
  };
  struct Configs {
    std::map<std::string, std::unique_ptr<ConfigLoader>> loaders;
    std::vector<Read> read;
  };
  // Shared with the reader callback, so the cache lives as long as the registered callback does.
  auto configs = std::make_shared<Configs>();
  registry.Register<BulletMuzzle>("BulletMuzzle", [configs](BulletMuzzle& b, const engine::io::Reader& r) {
    const std::string& assetsDir = engine::Frame().assets.root().native();
    const engine::io::Reader field = r.Child("_config");
    if (!field.json().is_string()) field.Fail("expected an asset path");
    const std::string& path = field.json().get_ref<const std::string&>();
    // Both parts must match: the same path under two assets folders gives two entries.
    auto found = std::find_if(configs->read.begin(), configs->read.end(),
                              [&](const Read& e) { return e.path == path && e.assetsDir == assetsDir; });
    if (found == configs->read.end()) {
      std::unique_ptr<ConfigLoader>& loader = configs->loaders[assetsDir];
      if (!loader) loader = std::make_unique<ConfigLoader>(assetsDir);
      configs->read.push_back({assetsDir, path, loader->LoadReferenced<BulletMuzzleConfig>(field)});
      // Taken again because push_back may move the vector's storage and invalidate the old
      // iterator.
      found = configs->read.end() - 1;
    }
    b._config = found->config;
    r.Need("_rb", b._rb);
  });
}

void BulletMuzzle::Launch(glm::vec3 startPos, glm::vec3 dir) {
  transform().SetPosition(startPos);
  // The push scales with the length of dir, so a direction of length 0.5 gives half the impulse.
  if (engine::physics::RigidBody* body = _rb.Get()) body->AddImpulse(dir * _config->Speed);
  engine::Destroy(object(), kLifetime);
}

void BulletMuzzle::OnCollisionEnter(const engine::physics::Collision&) {
  // A kinematic body no longer responds to forces or impulses, so the bullet stays put until its
  // timed removal.
  if (engine::physics::RigidBody* body = _rb.Get()) body->SetKinematic(true);
}

}  // namespace game
