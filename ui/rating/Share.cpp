/*
 * Joins the localized phrase and the configured link, hands them to the device and reports the
 * outcome by toast, log and analytics.
 */
#include "ui/rating/Share.h"

#include <exception>

#include "analytics/BallAnalytics.h"
#include "core/Debuger.h"
#include "engine/Device.h"
#include "state/ConfigMgr.h"
#include "ui/localization/TranslationDefine.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"

std::string Share::ShareText() {
  const std::string text = LocalizedText::Lookup("70023");
  const std::string link = ConfigMgr::ShareUrl();
  // The space goes in only between two non-empty parts; if both are empty, so is the result.
  if (text.empty()) return link;
  return link.empty() ? text : text + " " + link;
}

void Share::MoreShare() {
  BallAnalytics::OnShareBtnClick();
  // An exception in any step before the success event skips that event and ends in the failure
  // report.
  try {
    // The desktop's share service is the clipboard, which always takes the text.
    eng::Device::Share(ShareText());
    UIMgr::Get().ShowToast(LocalizedText::Lookup(TranslationDefine::ShareCopied));
    BallAnalytics::OnShareSuccessed();
  } catch (const std::exception& e) {
    Debuger::LogError(std::string("share failed: ") + e.what());
    BallAnalytics::OnShareFailed(e.what());
  }
}

void Share::OnDynamicLink(const std::string& link) { Debuger::Log("Receive DynamicLink Message: " + link); }
