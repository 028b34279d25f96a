#include "engine/graph/global_blackboards.h"

#include <algorithm>

#include "engine/graph/blackboard.h"

namespace engine::graph {

Blackboard* GlobalBlackboards::Find(std::string_view name) const {
  for (auto it = boards_.rbegin(); it != boards_.rend(); ++it)
    if ((*it)->name() == name) return *it;
  return nullptr;
}

void GlobalBlackboards::Add(Blackboard& board) {
  Remove(board);
  boards_.push_back(&board);
}

void GlobalBlackboards::Remove(Blackboard& board) { std::erase(boards_, &board); }

}  // namespace engine::graph
