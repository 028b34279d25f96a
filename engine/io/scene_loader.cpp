/*
 * Turns parsed JSON into objects, for whole scene files through Fill and for single templates
 * through Place. Both put lifecycle calls on hold, then recurse through Build and ApplyEntry,
 * which create objects and run component factories while references by path queue up in a
 * LoadContext. Once the tree stands, ResolveAll settles those references, the inject list is read,
 * and the objects wake if the caller wants that. A template placed inside a file goes through
 * BuildTemplate with a LoadContext of its own, so its paths resolve within it. One BuildState
 * travels down the recursion with the depth counts, the created objects and the inject list.
 */
#include "engine/io/scene_loader.h"

#include <cstdint>

#include "engine/core/frame_context.h"
#include "engine/core/scene.h"
#include "engine/io/json_file.h"

namespace engine::io {
namespace {

// Paths inside a template start with its root's name.
Object* FindInTemplate(Object* root, std::string_view path) {
  // The root stays null until Build has returned, so a lookup made during the build finds nothing.
  if (!root) return nullptr;
  size_t slash = path.find('/');
  // For "Window/Panel/Title" the first part must equal the root's name "Window", and "Panel/Title"
  // is then looked up below it. Without a slash the whole path is compared.
  if (path.substr(0, slash) != root->name()) return nullptr;
  if (slash == std::string_view::npos) return root;
  Transform* t = root->transform().Find(path.substr(slash + 1));
  return t ? &t->object() : nullptr;
}

// Owns the document between Read and Populate, because readers only point into it.
struct JsonSceneFile final : SceneSource::File {
  explicit JsonSceneFile(nlohmann::json d) : doc(std::move(d)) {}
  nlohmann::json doc;
};

}  // namespace

SceneLoader::SceneLoader() { Frame().scenes.SetSource(this); }

std::vector<std::string> SceneLoader::ReadBuildList(const std::string& path) {
  const nlohmann::json doc = ReadJsonFile(path);
  Reader r(doc, path);
  std::vector<std::string> names;
  io::Read(r, names);
  if (names.empty()) r.Fail("the build list is empty");
  return names;
}

std::unique_ptr<SceneSource::File> SceneLoader::Read(const std::string& path) {
  return std::make_unique<JsonSceneFile>(ReadJsonFile(path));
}

// The cast is unchecked: `file` must be an object that this class's Read returned.
void SceneLoader::Populate(Scene& scene, const File& file, const std::string& path) {
  Populate(scene, static_cast<const JsonSceneFile&>(file).doc, path);
}

std::string SceneLoader::ResolvePath(const std::string& path) const { return Frame().assets.Resolve(path); }

std::shared_ptr<const nlohmann::json> SceneLoader::Template(const std::string& fullPath) {
  // This inserts an empty entry when the path is new, so a failed read has to erase it again. The
  // next call then reads the file afresh, and no null document stays in the cache.
  auto& cached = templates_[fullPath];
  if (!cached) {
    try {
      cached = std::make_shared<const nlohmann::json>(ReadJsonFile(fullPath));
    } catch (...) {
      templates_.erase(fullPath);
      throw;
    }
  }
  return cached;
}

Object& SceneLoader::Build(BuildState& st, Transform* parent, const Reader& r) {
  if (!r.IsObject()) r.Fail("expected an object");
  // A template entry needs no "name" of its own, so this test comes before the required read
  // below.
  if (r.Has("template")) return BuildTemplate(st, parent, r);
  std::string name;
  r.Need("name", name);
  Object& obj = st.scene.CreateObject(name, parent);
  // Recorded before the entry is applied, so that Place can find and destroy the root even if a
  // component or child throws further down.
  st.created.push_back(&obj);
  ApplyEntry(st, obj, r);
  return obj;
}

// Flags, pose, components and children of one object entry (a plain one, or the overrides of a template).
void SceneLoader::ApplyEntry(BuildState& st, Object& obj, const Reader& r) {
  bool active = obj.activeSelf();
  r.Get("active", active);
  if (!active) obj.SetActive(false);
  if (r.Has("layer")) {
    Reader layer = r.Child("layer");
    std::string layerName = layer.As<std::string>();
    int index = Frame().layers.NameToLayer(layerName);
    if (index < 0) layer.Fail("unknown layer '" + layerName + "'");
    obj.SetLayer(index);
  }
  Transform& t = obj.transform();
  // Starting from the current pose makes each key optional. A placed template at position [1, 0,
  // 0] whose entry gives only "scale" keeps [1, 0, 0].
  glm::vec3 position = t.localPosition(), scale = t.localScale();
  glm::quat rotation = t.localRotation();
  r.Get("position", position);
  r.Get("rotation", rotation);
  r.Get("scale", scale);
  t.SetLocalPositionAndRotation(position, rotation);
  t.SetLocalScale(scale);
  if (r.Has("components")) {
    Reader list = r.Child("components");
    if (!list.IsArray()) list.Fail("expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      Reader c = list.At(i);
      if (!c.IsObject()) c.Fail("expected an object");
      std::string type;
      c.Need("type", type);
      const ComponentRegistry::Factory* factory = registry_.Find(type);
      if (!factory) c.Child("type").Fail("unknown component type '" + type + "'");
      try {
        (*factory)(obj, c);
        // "type" was marked by Need above and the factory reads from the same reader, so what is
        // left over is a key the component doesn't know, such as a misspelt field.
        c.FailOnUnreadKeys();
      } catch (const LoadError& e) {
        // The pointer says where; the object's name says what, for a reader of the log.
        throw LoadError(std::string(e.what()) + " (object '" + obj.name() + "', " + type + ")");
      }
    }
  }
  if (r.Has("children")) {
    Reader list = r.Child("children");
    if (!list.IsArray()) list.Fail("expected an array");
    // Top-level entries build at depth 0, and an object at depth 64 may carry an empty list but no
    // children. Placed templates share the count, so splitting a tree over several files doesn't
    // get round the limit.
    if (list.size() > 0 && st.objectDepth >= kMaxObjectDepth)
      list.Fail("objects nest more than " + std::to_string(kMaxObjectDepth) + " deep");
    ++st.objectDepth;
    for (size_t i = 0; i < list.size(); ++i) Build(st, &t, list.At(i));
    // Skipped when a child throws, which does no harm: the exception leaves through Fill or Place,
    // and the BuildState ends there.
    --st.objectDepth;
  }
  // Has to come after every read of the entry. Build and BuildTemplate mark "name", "template" and
  // "fields" on this same reader before calling here; on a copy those marks would be lost and the
  // keys rejected.
  r.FailOnUnreadKeys();
}

Object& SceneLoader::BuildTemplate(BuildState& st, Transform* parent, const Reader& r) {
  constexpr int kMaxTemplateDepth = 16;  // a template that places itself must not recurse forever
  Reader pathField = r.Child("template");
  // The count goes up only while a template's object is being built, so 16 nested placements pass
  // and the 17th fails.
  if (st.templateDepth >= kMaxTemplateDepth) pathField.Fail("templates nest more than 16 deep");
  const std::string path = ResolvePath(pathField.As<std::string>());
  std::shared_ptr<const nlohmann::json> doc;
  try {
    doc = Template(path);
  } catch (const LoadError& e) {
    // Reports a template that can't be loaded at the entry that places it, with the original
    // message as the text.
    pathField.Fail(e.what());
  }
  Object* root = nullptr;
  // References read from the template's document land in this context, not in the placing file's.
  // Its lookup captures `root` by reference, so it starts to work once Build has assigned it.
  LoadContext ctx;
  ctx.registry = &registry_;
  ctx.findObject = [&root](std::string_view p) { return FindInTemplate(root, p); };
  Reader file(*doc, path, "", &ctx);
  if (!file.IsObject()) file.Fail("expected an object");
  ++st.templateDepth;
  root = &Build(st, parent, file.Child("object"));
  --st.templateDepth;
  ctx.ResolveAll();
  // References and inject paths must be settled before the rename below. If a template's root
  // "Window" is placed as "Settings", its own path "Window/Title" matches only while the root is
  // still called "Window".
  ReadInjectList(file, ctx, *st.inject);
  file.FailOnUnreadKeys();
  if (r.Has("name")) root->SetName(r.Child("name").As<std::string>());
  if (r.Has("fields")) SetFields(*root, r.Child("fields"));
  ApplyEntry(st, *root, r);
  return *root;
}

// Read after the template's own references resolved, so the entry's references (from the placing file's
// top level) are the last word on what they set.
void SceneLoader::SetFields(Object& root, const Reader& fields) {
  if (!fields.IsObject()) fields.Fail("expected an object of component types");
  for (const auto& [type, value] : fields.json().items()) {
    Reader c = fields.Child(type);
    if (!c.IsObject()) c.Fail("expected an object of fields");
    const ComponentRegistry::FieldReader* readFields = registry_.FindFieldReader(type);
    if (!readFields) c.Fail("unknown component type '" + type + "'");
    try {
      // A false result means the root has no component of this type; fields can only be set on a
      // component that the template already built.
      if (!(*readFields)(root, c)) c.Fail("the template's root has no " + type);
      c.FailOnUnreadKeys();
    } catch (const LoadError& e) {
      throw LoadError(std::string(e.what()) + " (object '" + root.name() + "', " + type + ")");
    }
  }
}

// Looks paths up at once instead of deferring them, so the objects must already exist. It appends
// to `out`: lists of placed templates come before the file's own, and a path listed twice is added
// twice.
void SceneLoader::ReadInjectList(const Reader& doc, LoadContext& ctx, std::vector<Ref<Object>>& out) {
  if (!doc.Has("inject")) return;
  Reader list = doc.Child("inject");
  if (!list.IsArray()) list.Fail("expected an array of object paths");
  for (size_t i = 0; i < list.size(); ++i) {
    Reader item = list.At(i);
    std::string path = item.As<std::string>();
    Object* obj = ctx.findObject(path);
    if (!obj) item.Fail("no object at path '" + path + "'");
    out.emplace_back(obj);
  }
}

void SceneLoader::Populate(Scene& scene, const nlohmann::json& doc, const std::string& file) {
  Fill(scene, doc, file, true);
}

void SceneLoader::PopulateAsleep(Scene& scene, const nlohmann::json& doc, const std::string& file) {
  Fill(scene, doc, file, false);
}

void SceneLoader::Fill(Scene& scene, const nlohmann::json& doc, const std::string& file, bool wake) {
  scene.BeginDeferredLifecycle();
  LoadContext ctx;
  ctx.registry = &registry_;
  // References resolve once every object exists: the top level is indexed by name then, once, so a
  // reference costs the same in a file of any size (made again if objects came since).
  std::unordered_map<std::string_view, Object*> top;
  // No real object count equals this, so the first lookup builds the index.
  size_t indexedCount = SIZE_MAX;
  ctx.findObject = [&](std::string_view path) -> Object* {
    if (indexedCount != scene.objectCount()) {
      top.clear();
      // The keys are views of the objects' own names, so names must hold still while the index is
      // in use. Renames of placed templates happen during Build, ahead of ResolveAll.
      for (Object* o : scene.rootObjects()) top.emplace(o->name(), o);  // the first of a name wins
      indexedCount = scene.objectCount();
    }
    const size_t slash = path.find('/');
    auto it = top.find(path.substr(0, slash));
    if (it == top.end()) return nullptr;
    if (slash == std::string_view::npos) return it->second;
    if (Transform* t = it->second->transform().Find(path.substr(slash + 1))) return &t->object();
    return scene.Find(path);  // another top-level object of that name may hold the rest
  };
  BuildState st{scene, {}, &scene.injectList()};
  try {
    Reader root(doc, file, "", &ctx);
    if (!root.IsObject()) root.Fail("expected an object");
    Reader objects = root.Child("objects");
    if (!objects.IsArray()) objects.Fail("expected an array");
    for (size_t i = 0; i < objects.size(); ++i) Build(st, nullptr, objects.At(i));
    ctx.ResolveAll();
    ReadInjectList(root, ctx, scene.injectList());
    root.FailOnUnreadKeys();
  } catch (...) {
    // Clearing comes before ActivateDeferred so that no object of the failed file wakes. The scene
    // is cleared as a whole, not just what this call created.
    scene.Clear();
    scene.ActivateDeferred();
    throw;
  }
  // For PopulateAsleep the hold begun above is left in place, which is what keeps the objects
  // asleep.
  if (wake) scene.ActivateDeferred();
}

SceneLoader::Instance SceneLoader::Instantiate(const std::string& templatePath, Scene& scene,
                                               Transform* parent) {
  const std::string path = ResolvePath(templatePath);
  std::shared_ptr<const nlohmann::json> doc = Template(path);  // held while we read it
  return Place(*doc, path, scene, parent, true);
}

SceneLoader::Instance SceneLoader::InstantiateAsleep(const nlohmann::json& doc, const std::string& file,
                                                     Scene& scene) {
  return Place(doc, file, scene, nullptr, false);
}

SceneLoader::Instance SceneLoader::Place(const nlohmann::json& doc, const std::string& file, Scene& scene,
                                         Transform* parent, bool wake) {
  Instance out;
  scene.BeginDeferredLifecycle();
  LoadContext ctx;
  ctx.registry = &registry_;
  ctx.findObject = [&out](std::string_view p) { return FindInTemplate(out.root, p); };
  BuildState st{scene, {}, &out.inject};
  try {
    Reader root(doc, file, "", &ctx);
    if (!root.IsObject()) root.Fail("expected an object");
    out.root = &Build(st, parent, root.Child("object"));
    ctx.ResolveAll();
    ReadInjectList(root, ctx, out.inject);
    root.FailOnUnreadKeys();
  } catch (...) {
    // The first object created is the root and the others were built beneath it, so destroying it
    // takes down the tree. `out.root` can't serve here, since it is still null when Build itself
    // throws.
    if (!st.created.empty()) DestroyImmediate(*st.created.front());
    if (wake) scene.ActivateDeferred();  // asleep, whatever else waits in the scene stays asleep
    throw;
  }
  if (wake) scene.ActivateDeferred();
  return out;
}

}  // namespace engine::io
