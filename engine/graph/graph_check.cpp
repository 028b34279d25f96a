/*
 * Finds the .json files under a folder, sorts their paths and builds each into a graph that is
 * dropped at once, so only the failure messages are kept. Parsing goes through the frame's
 * GraphFiles and tasks come from its TaskRegistry, as when an owner loads a graph.
 */
#include "engine/graph/graph_check.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/frame_context.h"
#include "engine/graph/graph_files.h"
#include "engine/graph/graph_loader.h"
#include "engine/graph/task_registry.h"
#include "engine/io/load_error.h"

namespace engine::graph {

std::vector<std::string> CheckGraphFiles(std::string_view folder, std::shared_ptr<Variables> global) {
  namespace fs = std::filesystem;
  FrameContext& f = Frame();
  std::vector<std::string> files;
  std::error_code ec;
  // The error_code overloads report a listing failure in ec instead of throwing; the files found
  // before it are still checked.
  for (fs::recursive_directory_iterator it(f.assets.Resolve(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (it->path().extension() == ".json" && it->is_regular_file(typeError))
      files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());

  std::vector<std::string> problems;
  if (ec) problems.push_back(f.assets.Resolve(folder) + ": cannot list the graphs: " + ec.message());
  for (const std::string& file : files) {
    // Caught per file, so one broken graph does not hide the problems of those after it.
    try {
      BuildGraph(f.Service<GraphFiles>().Get(file), file, f.Service<TaskRegistry>(), global);
    } catch (const io::LoadError& e) {
      problems.push_back(e.what());
    }
  }
  return problems;
}

}  // namespace engine::graph
