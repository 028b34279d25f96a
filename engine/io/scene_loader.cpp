#include "engine/io/scene_loader.h"

#include <fstream>
#include <sstream>

#include "engine/core/frame_context.h"
#include "engine/core/scene.h"

namespace engine::io {

nlohmann::json SceneLoader::ParseFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(path + ": cannot open the file");
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) throw LoadError(path + ": cannot read the file");
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw LoadError(path + ": not valid JSON: " + e.what());
  }
}

Object& SceneLoader::Build(Scene& scene, Transform* parent, const Reader& r, std::vector<Object*>& created) {
  if (!r.IsObject()) r.Fail("expected an object");
  std::string name;
  r.Need("name", name);
  Object& obj = scene.CreateObject(name, parent);
  created.push_back(&obj);
  bool active = true;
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
  r.Get("position", t.localPosition);
  r.Get("rotation", t.localRotation);
  r.Get("scale", t.localScale);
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
      (*factory)(obj, c);
      c.FailOnUnreadKeys();
    }
  }
  if (r.Has("children")) {
    Reader list = r.Child("children");
    if (!list.IsArray()) list.Fail("expected an array");
    for (size_t i = 0; i < list.size(); ++i) Build(scene, &t, list.At(i), created);
  }
  r.FailOnUnreadKeys();
  return obj;
}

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
  scene.BeginDeferredLifecycle();
  LoadContext ctx;
  ctx.findObject = [&scene](std::string_view path) { return scene.Find(path); };
  std::vector<Object*> created;
  try {
    Reader root(doc, file, "", &ctx);
    if (!root.IsObject()) root.Fail("expected an object");
    Reader objects = root.Child("objects");
    if (!objects.IsArray()) objects.Fail("expected an array");
    for (size_t i = 0; i < objects.size(); ++i) Build(scene, nullptr, objects.At(i), created);
    ctx.ResolveAll();
    ReadInjectList(root, ctx, scene.injectList());
    root.FailOnUnreadKeys();
  } catch (...) {
    scene.Clear();
    scene.ActivateDeferred();
    throw;
  }
  scene.ActivateDeferred();
}

SceneLoader::Instance SceneLoader::Instantiate(const std::string& templatePath, Scene& scene,
                                               Transform* parent) {
  auto& cached = templates_[templatePath];
  if (!cached) {
    try {
      cached = std::make_shared<const nlohmann::json>(ParseFile(templatePath));
    } catch (...) {
      templates_.erase(templatePath);
      throw;
    }
  }
  std::shared_ptr<const nlohmann::json> doc = cached;  // keeps the document alive while we read it
  Instance out;
  scene.BeginDeferredLifecycle();
  LoadContext ctx;
  ctx.findObject = [&out](std::string_view path) -> Object* {
    if (!out.root) return nullptr;
    size_t slash = path.find('/');
    if (path.substr(0, slash) != out.root->name()) return nullptr;
    if (slash == std::string_view::npos) return out.root;
    Transform* t = out.root->transform().Find(path.substr(slash + 1));
    return t ? &t->object() : nullptr;
  };
  std::vector<Object*> created;
  try {
    Reader root(*doc, templatePath, "", &ctx);
    if (!root.IsObject()) root.Fail("expected an object");
    out.root = &Build(scene, parent, root.Child("object"), created);
    ctx.ResolveAll();
    ReadInjectList(root, ctx, out.inject);
    root.FailOnUnreadKeys();
  } catch (...) {
    if (!created.empty()) DestroyImmediate(*created.front());
    scene.ActivateDeferred();
    throw;
  }
  scene.ActivateDeferred();
  return out;
}

}  // namespace engine::io
