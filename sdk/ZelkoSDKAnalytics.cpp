// The facade's analytics, user-property and virtual-currency operations.
#include "core/SafeMath.h"
#include "sdk/ZelkoLog.h"
#include "sdk/ZelkoSDK.h"
#include "sdk/ZelkoSDKState.h"

using zelko::LogError;

namespace {

// Stops inside an open angle bracket. The helpers append the operation's name and ">." to finish
// the sentence, so a change to this ending has to be made in both of them.
const char* kStartFirst = "Please call <ZelkoSDK.Start()> first, before you call <";

// "[Zelko] :: NAME ARG :: Please call <ZelkoSDK.Start()> first, before you call <NAME>."
void Refuse(const std::string& name, const std::string& arg) {
  // An empty arg also drops the space before it, which avoids a double space. Refuse("SetScreen",
  // "shop") starts with "[Zelko] :: SetScreen shop :: " and ends with "<SetScreen>.".
  zelko::LogRaw(zelko::LogLevel::Error, std::string("[Zelko] :: ") + name + (arg.empty() ? "" : " " + arg) + " :: " +
                                            kStartFirst + name + ">.");
}

// "{tag} :: NAME LEVEL :: Please call ... <NAME>." for the level operations.
void RefuseLevel(const std::string& name, int level) {
  // The tag is absent from this text because LogError supplies it, whereas Refuse uses LogRaw and
  // writes the tag itself.
  LogError(":: " + name + " " + std::to_string(level) + " :: " + kStartFirst + name + ">.");
}

// Makes sure that the runtime gets a JSON object. The default null becomes {}, and so does an
// array or a plain number, whose content is dropped without a message. An object is copied, so the
// caller's value is never changed.
nlohmann::json Obj(const nlohmann::json& j) { return j.is_object() ? j : nlohmann::json::object(); }

}  // namespace

void ZelkoSDK::LogEvent(const std::string& eventName, const Params& data) {
  // The refused event is logged and forgotten, not queued, so it will not appear once the start
  // succeeds. Returning the call is legal because both functions return void.
  if (!S().isInitialSuccess) return Refuse("LogEvent", eventName);
  Runtime().analytics.Track(eventName, Obj(data));
}

void ZelkoSDK::SetScreen(const std::string& screen, const std::string& extra) {
  if (!S().isInitialSuccess) return Refuse("SetScreen", screen);
  Runtime().analytics.SetCurrentScreen(screen, extra);
}

void ZelkoSDK::LogLevelStart(int levelId, const std::string& startType, const std::string& levelType,
                             const std::string& levelName, const std::string& itemId, bool isReplay,
                             const Params& extra) {
  if (!S().isInitialSuccess) return RefuseLevel("LogLevelStart", levelId);
  // The runtime takes levelName before levelType, the reverse of this facade, and startType moves
  // behind itemId. All of them are strings, so the compiler would not notice a wrong order.
  Runtime().analytics.LevelStart(levelId, levelName, levelType, itemId, startType, isReplay, Obj(extra));
}

void ZelkoSDK::LogLevelContinue(int levelId, const std::string& levelType, const std::string& levelName,
                                const std::string& itemId, const Params& extra) {
  // Counts as a replay, with isReplay fixed to true. A refusal is logged under the name
  // LogLevelStart, since the check is made there.
  LogLevelStart(levelId, "continue", levelType, levelName, itemId, true, extra);
}

void ZelkoSDK::LogLevelReplay(int levelId, const std::string& levelType, const std::string& levelName,
                              const std::string& itemId, const Params& extra) {
  // Differs from LogLevelContinue in the start type alone.
  LogLevelStart(levelId, "replay", levelType, levelName, itemId, true, extra);
}

// Sends the level-end event first, then updates the model if automatic recording is on. Suppose
// b_level is 7 and b_play is 20: a "success" on "main" level 9 writes 9 and 21 to the holders and
// then sends the success event. A "fail" on the same level leaves both numbers alone, but they are
// still passed to SetBLevel and SetBPlay.
void ZelkoSDK::LogLevelEnd(int levelId, const std::string& result, const std::string& levelType,
                           const std::string& levelName, const std::string& itemId, int duration,
                           std::optional<int> step, std::optional<int> score, const Params& extra) {
  auto& s = S();
  if (!s.isInitialSuccess) return RefuseLevel("LogLevelEnd", levelId);
  auto& rt = Runtime();
  rt.analytics.LevelEnd(levelId, result, levelName, levelType, itemId, duration, step, score, Obj(extra));
  // With automatic recording off, the host owns the progress numbers and reports them through
  // SetUserBLevel, SetUserBPlay and LogLevelEndSuccess.
  if (!s.config.AutoRecordFinishedLevels) return;
  auto& model = Model();
  if (result == "success") {
    // The level number only goes up. Winning level 5 again with b_level at 7 changes nothing here,
    // and levels of a type other than "main" never count towards it.
    if (levelType == "main" && model.b_level < levelId) model.SuccessLevelId.Value(levelId);
    // Every success counts as a play, whatever the level type and even on a repeat. A plain + on
    // an int at its maximum would be undefined behaviour in C++, hence SatAdd.
    model.TotalPlayedCount.Value(SatAdd(model.b_play, 1));
    // Reads b_play after the holder was written, so this line has to stay below the increment. The
    // caller's extra parameters went with the level-end event and are not repeated here.
    rt.analytics.LevelEndSuccess(model.b_play, nlohmann::json::object());
  }
  // Stands outside the success branch, so the runtime is given the current numbers after each
  // recorded level end, whatever the result.
  rt.analytics.SetBLevel(model.b_level);
  rt.analytics.SetBPlay(model.b_play);
}

void ZelkoSDK::LogLevelFail(int levelId, const std::string& levelType, const std::string& levelName,
                            const std::string& itemId, int duration, std::optional<int> step,
                            std::optional<int> score, const Params& extra) {
  // The result is not "success", so this path never changes the progress numbers. The same holds
  // for "exit" and "timeout" below.
  LogLevelEnd(levelId, "fail", levelType, levelName, itemId, duration, step, score, extra);
}

void ZelkoSDK::LogLevelFailExit(int levelId, const std::string& levelType, const std::string& levelName,
                                const std::string& itemId, int duration, std::optional<int> step,
                                std::optional<int> score, const Params& extra) {
  LogLevelEnd(levelId, "exit", levelType, levelName, itemId, duration, step, score, extra);
}

void ZelkoSDK::LogLevelFailTimeout(int levelId, const std::string& levelType, const std::string& levelName,
                                   const std::string& itemId, int duration, std::optional<int> step,
                                   std::optional<int> score, const Params& extra) {
  LogLevelEnd(levelId, "timeout", levelType, levelName, itemId, duration, step, score, extra);
}

void ZelkoSDK::LogLevelFirstEnd(const std::string& levelType, const std::string& levelName, int level,
                                const std::string& result, int duration, const Params& extra) {
  // Does not look at the start flag or at AutoRecordFinishedLevels, and leaves the model
  // untouched.
  Runtime().analytics.LevelFirstEnd(levelType, levelName, level, result, duration, Obj(extra));
}

void ZelkoSDK::LogLevelEndSuccess(int bPlay, const Params& extra) {
  // With automatic recording on, LogLevelEnd has already sent this event for each success. Without
  // this return, a host that calls both would report a win twice.
  if (S().config.AutoRecordFinishedLevels) return;
  Runtime().analytics.LevelEndSuccess(bPlay, Obj(extra));
}

void ZelkoSDK::LogLevelUp(int playerLevel, const std::string& characterName, const Params& extra) {
  if (!S().isInitialSuccess) return RefuseLevel("LogLevelUp", playerLevel);
  Runtime().analytics.LevelUp(playerLevel, characterName, Obj(extra));
}

void ZelkoSDK::LogAchievement(const std::string& achievementId, const Params& extra) {
  if (!S().isInitialSuccess) return Refuse("LogAchievement", achievementId);
  Runtime().analytics.UnlockAchievement(achievementId, Obj(extra));
}

// ---------------------------------------------------------------- user properties

void ZelkoSDK::SetUserProperty(const std::string& key, const std::string& value) {
  // Builds its own message because it shows key and value joined by a colon, which Refuse has no
  // place for. A refused key is not added to userPropsSet, so UpdateAllUserProperties can still
  // supply its default later.
  if (!S().isInitialSuccess) {
    zelko::LogRaw(zelko::LogLevel::Error, "[Zelko] :: SetUserProperty " + key + ":" + value +
                                              " ::Please call <ZelkoSDK.Start()> first, before you call "
                                              "<SetUserProperty>.");
    return;
  }
  // Records the key alone, not its value. The set keeps one entry however often a property is
  // sent, and UpdateAllUserProperties reads it to decide which defaults to skip.
  S().userPropsSet.insert(key);
  Runtime().analytics.SetUserProperty(key, value);
}

const std::set<std::string>& ZelkoSDK::UserPropertiesSet() { return S().userPropsSet; }

void ZelkoSDK::InitUserProperties() {
  // Checked here as well as in SetUserProperty. Otherwise an early call would log two refusals
  // and, with automatic recording off, would still write and save the model through the two
  // setters.
  if (!S().isInitialSuccess) {
    zelko::LogRaw(zelko::LogLevel::Error,
                  "[Zelko] :: InitUserProperties :: Please call <ZelkoSDK.Start()> first, before you call "
                  "<InitUserProperties>.");
    return;
  }
  SetUserBLevel(SuccessLevelCount());
  SetUserBPlay(TotalPlayedCount());
}

// Builds a default for each of eleven properties and sends those not yet set in this run. A second
// call after a successful one sends nothing, because SetUserProperty has recorded each key. Before
// the start has succeeded, each missing key is refused with its own error line.
void ZelkoSDK::UpdateAllUserProperties() {
  auto& s = S();
  auto& rt = Runtime();
  const std::string firstOpen = std::to_string(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  // Looks at the model pointer directly and uses 0 when there is no model yet.
  const std::string bLevel = std::to_string(s.model ? s.model->b_level : 0);
  const std::string bPlay = std::to_string(s.model ? s.model->b_play : 0);
  const std::pair<const char*, std::string> defaults[] = {
      {"first_open_time", firstOpen}, {"b_level", bLevel}, {"b_play", bPlay},   {"user_id", rt.identity.UserId()},
      {"device_id", rt.identity.DeviceId()}, {"noniap_coin", "0"}, {"coin", "0"}, {"grade", "0"},
      {"exp", "0"}, {"hp", "0"}, {"noti_perm", "not_determined"},
  };
  // Goes straight to SetUserProperty and not to SetUserBLevel or SetUserBPlay, so sending defaults
  // never writes the model. The loop walks the local array, so keys added to the set meanwhile do
  // not disturb it.
  for (auto& [key, value] : defaults)
    if (!s.userPropsSet.count(key)) SetUserProperty(key, value);
}

void ZelkoSDK::SetUserBLevel(int n) {
  // With automatic recording on, LogLevelEnd maintains the model, so this setter sends the
  // property alone. With it off, n replaces the stored number even when it is lower. This branch
  // runs before the start check inside SetUserProperty, so an early call still stores the number
  // although the property is refused.
  if (!S().config.AutoRecordFinishedLevels) {
    auto& m = Model();
    m.b_level = n;  // straight into the field: the holder's callback would call back here
    m.Save(false);
    Runtime().analytics.SetBLevel(n);
  }
  SetUserProperty("b_level", std::to_string(n));
}

void ZelkoSDK::SetUserBPlay(int n) {
  if (!S().config.AutoRecordFinishedLevels) {
    auto& m = Model();
    // Bypasses the TotalPlayedCount holder for the same reason as b_level above.
    m.b_play = n;
    m.Save(false);
    Runtime().analytics.SetBPlay(n);
  }
  SetUserProperty("b_play", std::to_string(n));
}

// The game keeps its own coin count: nothing is stored in the model, and the number goes out as
// decimal text. The four setters below work the same way.
void ZelkoSDK::SetUserCoin(int n) { SetUserProperty("coin", std::to_string(n)); }
void ZelkoSDK::SetUserNonIapCoin(int n) { SetUserProperty("noniap_coin", std::to_string(n)); }
void ZelkoSDK::SetUserExp(int n) { SetUserProperty("exp", std::to_string(n)); }
void ZelkoSDK::SetUserHp(int n) { SetUserProperty("hp", std::to_string(n)); }
void ZelkoSDK::SetUserGrade(int n) { SetUserProperty("grade", std::to_string(n)); }
// Also marks "user_id" as set, so UpdateAllUserProperties will not replace it with the runtime's
// own user id.
void ZelkoSDK::SetUID(const std::string& uid) { SetUserProperty("user_id", uid); }
void ZelkoSDK::SetFirstOpenTime(const std::string& timestamp) { SetUserProperty("first_open_time", timestamp); }
// Until this is called, UpdateAllUserProperties sends "not_determined" for the property.
void ZelkoSDK::SetNotiPerm(const std::string& status) { SetUserProperty("noti_perm", status); }
// This property has no default in UpdateAllUserProperties, so it is absent unless the host sets
// it.
void ZelkoSDK::SetATTStatus(const std::string& status) { SetUserProperty("att_status", status); }

// ---------------------------------------------------------------- virtual currency

void ZelkoSDK::LogEarnVirtualCurrency(const std::string& currencyName, int value, int balance,
                                      const std::string& category, const std::string& itemName,
                                      const std::string& levelName, const std::string& scene, const Params& extra) {
  // Value and balance are passed on unchanged, with no check on sign or range. The earn helpers
  // below all end here.
  Runtime().analytics.EarnVirtualCurrency(currencyName, value, balance, category, itemName, levelName, scene,
                                          Obj(extra));
}

void ZelkoSDK::LogEarnVirtualCurrencyAndProps(const std::string& currencyName, int value, int balance,
                                              const std::string& category, const std::string& itemName,
                                              const std::string& levelName, const std::string& scene,
                                              const Props* props, const Params& extra) {
  // A value of 0 or less suppresses the currency event but not the props. With value 50, balance
  // 150 and props "hammer" and "bomb", three events go out: the currency with 50 and 150, then
  // each prop with 1 and 0. A name listed twice is sent twice, and each event carries the same
  // extra parameters.
  if (value > 0) LogEarnVirtualCurrency(currencyName, value, balance, category, itemName, levelName, scene, extra);
  if (props)
    for (auto& p : *props) LogEarnVirtualCurrency(p, 1, 0, category, itemName, levelName, scene, extra);
}

void ZelkoSDK::LogEarnVirtualCurrencyByLevelComplete(const std::string& currencyName, int value, int balance,
                                                     const std::string& levelName, const std::string& scene,
                                                     const Props* props, const Params& extra) {
  // The helpers from here to LogEarnVirtualCurrencyByLottery differ only in the category and item
  // name they fix.
  LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "reward", "level", levelName, scene, props, extra);
}

void ZelkoSDK::LogEarnVirtualCurrencyByAds(const std::string& currencyName, int value, int balance,
                                           const std::string& levelName, const std::string& scene,
                                           const Props* props, const Params& extra) {
  LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "reward", "ads", levelName, scene, props, extra);
}

void ZelkoSDK::LogEarnVirtualCurrencyByPaidAds(const std::string& currencyName, int value, int balance,
                                               const std::string& levelName, const std::string& scene,
                                               const Props* props, const Params& extra) {
  // Shares the item name "ads" with LogEarnVirtualCurrencyByAds, so the category, "bonus" against
  // "reward", is what tells the two apart.
  LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "bonus", "ads", levelName, scene, props, extra);
}

void ZelkoSDK::LogEarnVirtualCurrencyBySign(const std::string& currencyName, int value, int balance,
                                            const std::string& levelName, const std::string& scene,
                                            const Props* props, const Params& extra) {
  LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "reward", "sign", levelName, scene, props, extra);
}

void ZelkoSDK::LogEarnVirtualCurrencyByLottery(const std::string& currencyName, int value, int balance,
                                               const std::string& levelName, const std::string& scene,
                                               const Props* props, const Params& extra) {
  LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "igb", "lottery", levelName, scene, props, extra);
}

void ZelkoSDK::LogEarnPropsByVirtualCurrency(const std::string& currencyName, const Props* props,
                                             const std::string& scene, int value, int balance,
                                             const std::string& levelName, const Params& extra) {
  // The currency's name doubles as the item name, so each prop event shows what it was obtained
  // with. Passing 0 as value sends the prop events alone.
  LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "igc", currencyName, levelName, scene, props, extra);
}

void ZelkoSDK::LogEarnPropByProp(const std::string& propName, const std::string& otherName, const std::string& scene,
                                 int value, int balance, const std::string& levelName, const Params& extra) {
  // The prop takes the place of the currency, and otherName becomes the item name. This skips the
  // value > 0 test, so a value of 0 is still sent.
  LogEarnVirtualCurrency(propName, value, balance, "igb", otherName, levelName, scene, extra);
}

void ZelkoSDK::LogSpendVirtualCurrency(const std::string& currencyName, int value, int balance,
                                       const std::string& category, const std::string& itemName,
                                       const std::string& levelName, const std::string& scene, const Params& extra) {
  Runtime().analytics.SpendVirtualCurrency(currencyName, value, balance, category, itemName, levelName, scene,
                                           Obj(extra));
}

void ZelkoSDK::LogSpendVirtualCurrencyWithProp(const std::string& currencyName, const std::string& prop, int value,
                                               int balance, const std::string& levelName, const std::string& scene,
                                               const Params& extra) {
  LogSpendVirtualCurrency(currencyName, value, balance, "props", prop, levelName, scene, extra);
}

void ZelkoSDK::LogSpendVirtualCurrencyWithProps(const std::string& currencyName, const Props* props, int value,
                                                int balance, const std::string& levelName, const std::string& scene,
                                                const Params& extra) {
  if (!props) return;
  // Each event carries the full value and the same balance; nothing is divided among the items. A
  // value of 100 with two props gives two events of 100.
  for (auto& p : *props) LogSpendVirtualCurrency(currencyName, value, balance, "props", p, levelName, scene, extra);
}

void ZelkoSDK::LogSpendVirtualCurrencyWithBundle(const std::string& currencyName, const std::string& bundle,
                                                 int value, int balance, const std::string& levelName,
                                                 const std::string& scene, const Params& extra) {
  LogSpendVirtualCurrency(currencyName, value, balance, "bundle", bundle, levelName, scene, extra);
}

void ZelkoSDK::LogSpendVirtualCurrencyWithBundles(const std::string& currencyName, const Props* bundles, int value,
                                                  int balance, const std::string& levelName,
                                                  const std::string& scene, const Params& extra) {
  if (!bundles) return;
  // Treats value and balance as the props version does, under the category "bundle".
  for (auto& b : *bundles) LogSpendVirtualCurrency(currencyName, value, balance, "bundle", b, levelName, scene, extra);
}

void ZelkoSDK::LogSpendPropWithProp(const std::string& propName, const std::string& otherName, int value,
                                    int balance, const std::string& levelName, const std::string& scene,
                                    const std::string& extraCategory, const Params& extra) {
  // The prop being spent fills the currency slot and the one it is spent on becomes the item name.
  // An extraCategory that is not empty replaces "prop" entirely and is not added to it.
  LogSpendVirtualCurrency(propName, value, balance, extraCategory.empty() ? "prop" : extraCategory, otherName,
                          levelName, scene, extra);
}
