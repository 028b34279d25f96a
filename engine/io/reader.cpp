/*
 * Turns parsed JSON into typed values, and bad input into LoadErrors that name the file and the
 * field. A Reader points at one JSON value, and the readers made from it share its origin and
 * context; the path is worked out only when asked for. Find marks each key it finds, so
 * FailOnUnreadKeys has to run after the fields are read. Readers hold pointers into the JSON
 * document, which must outlive them and stay unmodified.
 */
#include "engine/io/reader.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine::io {

void LoadContext::ResolveAll() {
  // A resolver may not add more, but iterate by index to be safe.
  for (size_t i = 0; i < pending_.size(); ++i) pending_[i](*this);
  pending_.clear();
}

Reader::Reader(const nlohmann::json& value, std::string file, std::string pointer, LoadContext* context)
    : value_(&value),
      origin_(std::make_shared<const Origin>(Origin{std::move(file), std::move(pointer), &value})),
      context_(context) {}

Reader::Reader(const nlohmann::json& value, const Reader& parent)
    : value_(&value), origin_(parent.origin_), context_(parent.context_) {}

// Compares addresses rather than text, which works because Find passes the key stored in the
// object itself, so the same key has the same address. The first kInline keys go in the fixed
// array and the rest in `more`.
void Reader::Marks::Add(const std::string* key) {
  for (size_t i = 0; i < std::min(count, kInline); ++i)
    if (first[i] == key) return;
  if (std::find(more.begin(), more.end(), key) != more.end()) return;
  if (count < kInline)
    first[count] = key;
  else
    more.push_back(key);
  // Counts distinct keys only, which lets FailOnUnreadKeys compare it with the object's size.
  ++count;
}

bool Reader::Marks::Contains(const std::string& key) const {
  for (size_t i = 0; i < std::min(count, kInline); ++i)
    if (*first[i] == key) return true;
  return std::any_of(more.begin(), more.end(), [&](const std::string* k) { return *k == key; });
}

namespace {

// JSON pointer escaping of one key (RFC 6901).
std::string EscapeKey(std::string_view key) {
  // The key "a/b~c" becomes "a~1b~0c", so a slash inside a key is not taken for a path separator.
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Appends the pointer from `node` down to `target` to `out`; false when `target` is not inside `node`.
bool PathTo(const nlohmann::json& node, const nlohmann::json* target, std::string& out) {
  // Compares addresses, so two equal values in different places are told apart.
  if (&node == target) return true;
  // The length to cut back to after a branch that does not hold the target, so only the segments
  // of the real path remain.
  const size_t mark = out.size();
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      out += '/';
      out += EscapeKey(it.key());
      if (PathTo(it.value(), target, out)) return true;
      out.resize(mark);
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) {
      out += '/';
      out += std::to_string(i);
      if (PathTo(node[i], target, out)) return true;
      out.resize(mark);
    }
  }
  return false;
}

}  // namespace

// Searches the document from the root on every call, which saves each reader from carrying its
// path but makes this too slow for ordinary reading. With an empty root pointer, the third entry
// of "objects" gives "/objects/2".
std::string Reader::pointer() const {
  std::string out = origin_->rootPointer;
  PathTo(*origin_->root, value_, out);
  return out;
}

std::string Reader::Where() const {
  const std::string p = pointer();
  return origin_->file + ": " + (p.empty() ? "/" : p);
}

void Reader::Fail(std::string_view what) const { throw LoadError(Where() + ": " + std::string(what)); }

const nlohmann::json* Reader::Find(std::string_view key) const {
  if (!value_->is_object()) Fail("expected an object");
  // Asking for the same key again, as with Has followed by Child, skips the lookup; the key was
  // marked the first time.
  if (lastKey_ && *lastKey_ == key) return lastValue_;
  auto it = value_->find(key);
  if (it == value_->end()) return nullptr;
  // Keeps the address of the object's own key, since the text behind `key` may not live as long as
  // this reader.
  read_.Add(&it.key());
  lastKey_ = &it.key();
  lastValue_ = &it.value();
  return lastValue_;
}

bool Reader::Has(std::string_view key) const { return Find(key) != nullptr; }

Reader Reader::Child(std::string_view key) const {
  const nlohmann::json* child = Find(key);
  // Only an absent key fails here; a field holding null still gets a reader.
  if (!child) Fail("missing field '" + std::string(key) + "'");
  return Reader(*child, *this);
}

Reader Reader::At(size_t index) const {
  if (!value_->is_array()) Fail("expected an array");
  if (index >= value_->size()) Fail("index " + std::to_string(index) + " out of range");
  return Reader((*value_)[index], *this);
}

std::vector<std::string> Reader::UnreadKeys(std::initializer_list<std::string_view> ignored) const {
  std::vector<std::string> out;
  if (!value_->is_object()) return out;
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    const std::string& k = it.key();
    bool known = read_.Contains(k) || std::find(ignored.begin(), ignored.end(), k) != ignored.end();
    if (!known) out.push_back(k);
  }
  return out;
}

void Reader::FailOnUnreadKeys(std::initializer_list<std::string_view> ignored) const {
  if (!value_->is_object()) return;
  // The common case, everything read, without building the list.
  if (read_.count == value_->size() && ignored.size() == 0) return;
  std::vector<std::string> unread = UnreadKeys(ignored);
  // Fails through a reader on the unread value itself, so the path in the message ends with the
  // unknown key. Only the first such key is reported.
  if (!unread.empty()) Reader(value_->find(unread.front()).value(), *this).Fail("unknown field");
}

void Read(const Reader& r, bool& out) {
  if (!r.json().is_boolean()) r.Fail("expected true or false");
  out = r.json().get<bool>();
}

namespace {
// Signed and unsigned JSON numbers are checked separately, so that neither is converted before its
// range is known. For int, 3000000000 fails against the maximum of 2147483647; for unsigned, -1
// fails against the minimum of 0.
template <class I>
void ReadInteger(const Reader& r, I& out) {
  const auto& j = r.json();
  // A number written as 3.0 is held as floating point, so it is refused even though its value is
  // whole.
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) r.Fail("number out of range");
      out = static_cast<I>(v);
      return;
    }
    auto v = j.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
        (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())))
      r.Fail("number out of range");
    out = static_cast<I>(v);
    return;
  }
  r.Fail("expected a whole number");
}
}  // namespace

void Read(const Reader& r, int& out) { ReadInteger(r, out); }
void Read(const Reader& r, unsigned& out) { ReadInteger(r, out); }
void Read(const Reader& r, int64_t& out) { ReadInteger(r, out); }

void Read(const Reader& r, double& out) {
  if (!r.json().is_number()) r.Fail("expected a number");
  out = r.json().get<double>();
}

void Read(const Reader& r, float& out) {
  double d = 0;
  Read(r, d);
  out = static_cast<float>(d);
}

void Read(const Reader& r, std::string& out) {
  if (!r.json().is_string()) r.Fail("expected a string");
  out = r.json().get<std::string>();
}

namespace {
template <int N>
void ReadFloats(const Reader& r, float* out) {
  // A wrong length fails before anything is written, but a bad element further on leaves the
  // earlier ones already stored in `out`.
  if (!r.IsArray() || r.size() != N) r.Fail("expected an array of " + std::to_string(N) + " numbers");
  // Straight from the array: poses and colours are most of what a template reads.
  const nlohmann::json& list = r.json();
  for (int i = 0; i < N; ++i) {
    const nlohmann::json& v = list[static_cast<size_t>(i)];
    // Goes through At so that the error names the element, not the whole array.
    if (!v.is_number()) r.At(static_cast<size_t>(i)).Fail("expected a number");
    out[i] = static_cast<float>(v.get<double>());
  }
}
}  // namespace

// The glm overloads pass the address of x and rely on the components lying next to each other in
// memory.
void Read(const Reader& r, glm::vec2& out) { ReadFloats<2>(r, &out.x); }
void Read(const Reader& r, glm::vec3& out) { ReadFloats<3>(r, &out.x); }
void Read(const Reader& r, glm::vec4& out) { ReadFloats<4>(r, &out.x); }

// Accepts either {"euler": [x, y, z]} in degrees or an array of four numbers in the order x, y, z,
// w.
void Read(const Reader& r, glm::quat& out) {
  if (r.IsObject()) {
    glm::vec3 euler{0.0f};
    r.Need("euler", euler);
    r.FailOnUnreadKeys();
    out = glm::quat(glm::radians(euler));
    return;
  }
  float q[4];
  ReadFloats<4>(r, q);
  // This constructor takes w first, while the file has it last: [0, 0, 0, 1] is the identity
  // rotation.
  out = glm::quat(q[3], q[0], q[1], q[2]);
}

namespace detail {

// The reader must have a context. A context without a findObject callback is reported like a path
// that matches nothing.
Object* FindReferenced(const Reader& r, std::string_view path) {
  Object* obj = r.context()->findObject ? r.context()->findObject(path) : nullptr;
  if (!obj) r.Fail("no object at path '" + std::string(path) + "'");
  return obj;
}

void MissingComponent(const Reader& r, const Object& object, const std::type_info& type) {
  r.Fail("object '" + object.name() + "' has no " + TypeName(type));
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // Falls back to the raw type name when demangling fails.
  std::string out = status == 0 && name ? name : type.name();
  // __cxa_demangle allocates its result with malloc, so it is released with free, which also
  // accepts null.
  std::free(name);
  return out;
}

}  // namespace detail
}  // namespace engine::io
