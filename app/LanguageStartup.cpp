/*
 * Passes the localization helper the parsed language code, or the environment's when none was
 * given.
 */
#include "app/LanguageStartup.h"

#include "app/AppOptions.h"
#include "ui/localization/LanguageCatalog.h"
#include "ui/localization/LocalizationHelper.h"

void ChooseLanguage(const AppOptions& o) {
  LocalizationHelper::SetLanguage(o.lang.empty() ? LanguageCatalog::FromEnvironment().code : o.lang);
}
