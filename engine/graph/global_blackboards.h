#pragma once
#include <string_view>
#include <vector>

namespace engine::graph {

class Blackboard;

// The enabled named blackboards of a frame context: Frame().Service<GlobalBlackboards>().Find("Game").
class GlobalBlackboards {
 public:
  // With two of one name, the one enabled last; null when none.
  Blackboard* Find(std::string_view name) const;
  void Add(Blackboard& board);
  void Remove(Blackboard& board);

 private:
  std::vector<Blackboard*> boards_;  // removed in the board's OnDisable, before it can be destroyed
};

}  // namespace engine::graph
