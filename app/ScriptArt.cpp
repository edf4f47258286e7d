// A testing aid for the art: shows pictures by resource path in a grid over the screen, so they can
// be looked at headless (--screenshot) at the size and through the reader the game uses.
#if VIALYN_TEST_AIDS
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/AppHooks.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/script/ScriptDriver.h"

namespace {
namespace fs = std::filesystem;

// "ui/art/*" names every picture of that folder, in name order; other paths stand for themselves.
std::vector<std::string> Expand(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  for (const auto& a : args) {
    if (a.size() < 2 || a.compare(a.size() - 2, 2, "/*") != 0) {
      out.push_back(a);
      continue;
    }
    std::string folder = a.substr(0, a.size() - 2);
    fs::path dir = fs::path(eng::Resources::Root()) / folder;
    if (folder.find("..") != std::string::npos || !fs::is_directory(dir))
      throw eng::ScriptError("no picture folder '" + folder + "'");
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) {
      auto ext = e.path().extension();
      if (ext == ".svg" || ext == ".png") names.push_back(folder + "/" + e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    out.insert(out.end(), names.begin(), names.end());
  }
  return out;
}

void ShowPictures(const std::vector<std::string>& paths) {
  // Every picture is read before anything is shown: a path that names none fails the command.
  std::vector<std::shared_ptr<eng::Texture>> textures;
  for (const auto& path : paths) {
    textures.push_back(eng::Resources::LoadTexture(path));
    if (!textures.back()) throw eng::ScriptError("no picture '" + path + "'");
  }
  if (paths.empty()) throw eng::ScriptError("the folder holds no pictures");
  eng::Node& root = eng::Engine::Get().Root();
  if (eng::Node* old = root.Find("PictureCheck")) old->Destroy();
  eng::Node* layer = root.CreateUIChild("PictureCheck");
  auto* canvas = layer->AddComponent<eng::Canvas>();
  canvas->SetSortOrder(900);
  eng::Vec2 screen = canvas->ReferenceResolution();
  eng::Node* back = layer->CreateUIChild("Backdrop");
  back->Rect()->SetStretch();
  back->AddComponent<eng::Image>()->SetGradient(eng::Color::FromRgb(0x6A7FC0), eng::Color::FromRgb(0x2A3566));
  // As many columns as keep the cells square and the grid on the screen.
  const float n = static_cast<float>(paths.size());
  int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * screen.x / screen.y))));
  int rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
  float cell = std::min(screen.x / static_cast<float>(cols), screen.y / static_cast<float>(rows));
  for (size_t i = 0; i < paths.size(); ++i) {
    float x = (static_cast<float>(i % static_cast<size_t>(cols)) + 0.5f) * cell - screen.x * 0.5f;
    float y = screen.y * 0.5f - (static_cast<float>(i / static_cast<size_t>(cols)) + 0.5f) * cell;
    eng::Node* pic = layer->CreateUIChild(paths[i]);
    pic->Rect()->SetAnchorPoint({0.5f, 0.5f});
    pic->Rect()->SetAnchoredPosition({x, y + cell * 0.06f});
    pic->Rect()->SetSize({cell * 0.8f, cell * 0.72f});
    auto* img = pic->AddComponent<eng::Image>();
    img->SetTexture(textures[i]);
    img->SetPreserveAspect(true);
    eng::Node* label = layer->CreateUIChild(paths[i] + "#name");
    label->Rect()->SetAnchorPoint({0.5f, 0.5f});
    label->Rect()->SetAnchoredPosition({x, y - cell * 0.4f});
    label->Rect()->SetSize({cell, cell * 0.14f});
    auto* t = label->AddComponent<eng::Text>(fs::path(paths[i]).filename().string(), cell * 0.1f);
    t->SetAutoShrink(true, 8.f);
  }
}

AppStartup scriptArt(10, [](const AppOptions&) {
  eng::ScriptDriver::Get().AddCommand("show-pictures", "PATHS...", [](const std::vector<std::string>& args) {
    if (args.empty()) throw eng::ScriptError("show-pictures needs resource paths (a folder/* names all of it)");
    ShowPictures(Expand(args));
  });
});
}  // namespace
#endif
