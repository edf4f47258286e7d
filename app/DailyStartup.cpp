// Start-up wiring of the daily features: the lucky-coin records of daily levels, the language the
// calendar names its months in, and the tablet fit of the game background.
#include "app/AppHooks.h"
#include "daily/PlayerGlobalData.h"
#include "engine/Engine.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/TranslationDefine.h"
#include "ui/panels/ThemeBgMatch.h"

namespace {

AppStartup dailyStartup(20, [](const AppOptions&) {
  PlayerGlobalData::Instance().WireLuckyRecords();
  DailyChallengeData::LanguageSource = [] { return LocalizationHelper::Language(); };
  DailyChallengeData::MonthNameSource = [](int month) {
    return month >= 1 && month <= 12 ? LocalizationHelper::GetLocalization(TranslationDefine::Months[month - 1])
                                     : std::string();
  };
});

// After the background exists.
AppStartup backgroundFit(60, [](const AppOptions&) {
  if (eng::Node* picture = eng::Engine::Get().Root().Find("ThemeBackground/Picture"))
    picture->GetOrAddComponent<ThemeBgMatch>();
});

}  // namespace
