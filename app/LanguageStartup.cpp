// First start-up step: the language of every text, from --lang or else the system locale, so the
// screens later steps show already speak it.
#include "app/AppHooks.h"
#include "engine/Log.h"
#include "ui/localization/LanguageCatalog.h"
#include "ui/localization/LocalizationHelper.h"

namespace {
AppStartup language(-100, [](const AppOptions& o) {
  LocalizationHelper::SetLanguage(o.lang.empty() ? LanguageCatalog::FromEnvironment().code : o.lang);
  eng::Log::Info("start-up: texts in " + LocalizationHelper::Language());
});
}  // namespace
