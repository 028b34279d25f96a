/*
 * Looks for the font in the assets folder first and at the installed path second, and throws when
 * neither is a regular file.
 */
#include "engine/render/ui_font.h"

#include <stdexcept>
#include <system_error>

namespace engine::render {

std::string FindUiFont(const std::filesystem::path& assetsRoot, const std::filesystem::path& installed) {
  // With an error_code a failed lookup counts as not found instead of throwing, so the search goes
  // on.
  std::error_code ec;
  if (!assetsRoot.empty()) {
    const std::filesystem::path bundled = assetsRoot / "fonts" / "DejaVuSans.ttf";
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled.string();
  }
  if (std::filesystem::is_regular_file(installed, ec)) return installed.string();
  std::string where = assetsRoot.empty() ? "" : (assetsRoot / "fonts" / "DejaVuSans.ttf").string() + " nor ";
  throw std::runtime_error("no UI font: neither " + where + installed.string() +
                           " exists; install the fonts-dejavu-core package");
}

}  // namespace engine::render
