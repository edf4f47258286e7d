#pragma once
// The localization keys the game asks for, by role. Five-digit keys and the named keys are the keys
// of the shipped tables (data/localization/<tag>.json); templates name them in a text's "key" field.
#include <array>
#include <string_view>

struct TranslationDefine {
  // Named keys.
  static constexpr const char* AdsNotReady = "AdsNotReady";    // toast: no rewarded video to show
  static constexpr const char* LuckySpin = "LuckySpin";        // fortune wheel title
  static constexpr const char* FreeSpin = "FreeSpin";          // wheel button, free turn
  static constexpr const char* Spin = "Spin";                  // wheel button, turn for a video
  static constexpr const char* YourReward = "YourReward";      // wheel reward label
  static constexpr const char* FreeTimer = "FreeTimer";        // before the countdown to the next free turn
  static constexpr const char* AttemptsOver = "AttemptsOver";  // no turns left today ...
  static constexpr const char* TryTommorrow = "TryTommorrow";  // ... followed by this (the key's spelling is fixed)
  static constexpr const char* TrySpin = "TrySpin";            // a free turn is waiting
  static constexpr const char* WheelSpinning = "WheelSpinning";  // the wheel is turning
  static constexpr const char* WheelWon = "WheelWon";            // the wheel has stopped on a reward
  static constexpr const char* MoreUndo = "MoreUndo";          // booster pop-up titles
  static constexpr const char* MoreAddTube = "MoreAddTube";
  static constexpr const char* DeadEndTitle = "DeadEndTitle";  // notice: the board can no longer be won
  static constexpr const char* DeadEndHint = "DeadEndHint";    // ... and the helps that get out of it

  // Template labels of the screens.
  static constexpr const char* Settings = "Settings";
  static constexpr const char* Sound = "Sound";
  static constexpr const char* Music = "Music";
  static constexpr const char* Vibration = "Vibration";
  static constexpr const char* ContactUs = "ContactUs";
  static constexpr const char* Share = "Share";
  static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
  static constexpr const char* TermsOfUse = "TermsOfUse";
  static constexpr const char* Play = "Play";
  static constexpr const char* Themes = "Themes";
  static constexpr const char* DailyChallenge = "DailyChallenge";
  static constexpr const char* QuitLevelTitle = "QuitLevelTitle";
  static constexpr const char* QuitLevelMessage = "QuitLevelMessage";
  static constexpr const char* Leave = "Leave";
  static constexpr const char* KeepPlaying = "KeepPlaying";
  static constexpr const char* SpecialLevelTitle = "SpecialLevelTitle";
  static constexpr const char* SpecialLevelMessage = "SpecialLevelMessage";
  static constexpr const char* NoThanks = "NoThanks";
  static constexpr const char* Skip = "Skip";
  static constexpr const char* Loading = "Loading";
  static constexpr const char* Free = "Free";
  static constexpr const char* InUse = "InUse";
  static constexpr const char* NewTheme = "NewTheme";
  static constexpr const char* Unlock = "Unlock";
  static constexpr const char* Next = "Next";                // the success panel's way on
  static constexpr const char* ShareCopied = "ShareCopied";  // toast: the share text is on the clipboard

  // Five-digit keys.
  static constexpr const char* Level = "70001";               // "{0} {1}" with the level number
  static constexpr const char* GuideTapTube = "70006";        // level 1, first tap
  static constexpr const char* GuidePourHere = "70073";       // level 1, second tap
  static constexpr const char* GuideSameColour = "70007";     // level 2
  static constexpr const char* Version = "70008";             // before the version numbers
  static constexpr const char* RateTitle = "70009";
  static constexpr const char* RateSadTitle = "70010";
  static constexpr const char* RateSadDetail = "70011";
  static constexpr const char* RateAskIdeas = "70012";        // second line of both feedback details
  static constexpr const char* RateFeedbackHint = "70013";    // placeholder of the feedback field
  static constexpr const char* RateThanks = "70014";
  static constexpr const char* RateHappyDetail = "70015";
  static constexpr const char* RateSubmit = "70020";
  static constexpr const char* RateOk = "70021";
  static constexpr const char* RateThanksDetail = "70071";
  static constexpr const char* ShareText = "70023";
  static constexpr const char* SpecialModeCaption = "70050";
  static constexpr const char* DailyModeCaption = "70058";    // "{0}": day of the month
  static constexpr const char* ThemeTitleTubes = "70053";
  static constexpr const char* ThemeTitleBackgrounds = "70054";
  static constexpr const char* ThemeTitleBalls = "70055";
  static constexpr const char* Claim = "70056";               // claim / watch buttons; "70056 x{0}" on the coins bar
  static constexpr const char* ThemeUnlockAtLevel = "70064";  // "{0}": the unlock level
  static constexpr const char* CoinsShortAdCooldown = "70068";
  static constexpr const char* NothingToUndo = "70070";
  static constexpr const char* LevelCoinsContinue = "70072";
  static constexpr const char* FailedContinue = "70098";
  static constexpr const char* ThemeHintLater = "70107";
  static constexpr const char* ThemeHintAccept = "70108";
  static constexpr const char* ThemeHintMessage = "70109";
  static constexpr const char* FailedReplay = "70118";
  static constexpr const char* FailedTitle = "70119";
  static constexpr const char* AdCoinsTitle = "70120";
  static constexpr const char* AdCoinsText = "70121";

  // Win titles, one picked at random: levels with at most 9 tubes, and with more.
  static constexpr std::array<const char*, 5> SuccessTitlesFewTubes = {"70005", "70034", "70035", "70036", "70037"};
  static constexpr std::array<const char*, 9> SuccessTitlesManyTubes = {"70005", "70038", "70039", "70040", "70041",
                                                                        "70042", "70043", "70044", "70045"};

  // The calendar's weekday header, Monday first, and the month names of its title, January first.
  static constexpr std::array<const char*, 7> Weekdays = {"WeekMo", "WeekTu", "WeekWe", "WeekTh",
                                                          "WeekFr", "WeekSa", "WeekSu"};
  static constexpr std::array<const char*, 12> Months = {"Month1", "Month2", "Month3", "Month4",  "Month5",  "Month6",
                                                         "Month7", "Month8", "Month9", "Month10", "Month11", "Month12"};

  // Every key above: each shipped language has a text for all of them.
  static constexpr std::array<std::string_view, 107> All = {
      "AdsNotReady", "LuckySpin", "FreeSpin", "Spin", "YourReward", "FreeTimer", "AttemptsOver", "TryTommorrow",
      "TrySpin", "WheelSpinning", "WheelWon", "MoreUndo", "MoreAddTube", "DeadEndTitle", "DeadEndHint",
      "Settings", "Sound", "Music", "Vibration", "ContactUs", "Share", "PrivacyPolicy", "TermsOfUse", "Play",
      "Themes", "DailyChallenge", "QuitLevelTitle", "QuitLevelMessage", "Leave", "KeepPlaying",
      "SpecialLevelTitle", "SpecialLevelMessage", "NoThanks", "Skip", "Loading", "Free", "InUse", "NewTheme",
      "Unlock", "Next", "ShareCopied",
      "70001", "70005", "70006", "70007", "70008", "70009", "70010", "70011", "70012", "70013", "70014", "70015",
      "70020", "70021", "70023", "70034", "70035", "70036", "70037", "70038", "70039", "70040", "70041", "70042",
      "70043", "70044", "70045", "70050", "70053", "70054", "70055", "70056", "70058", "70064", "70068", "70070",
      "70071", "70072", "70073", "70098", "70107", "70108", "70109", "70118", "70119", "70120", "70121",
      "WeekMo", "WeekTu", "WeekWe", "WeekTh", "WeekFr", "WeekSa", "WeekSu",
      "Month1", "Month2", "Month3", "Month4", "Month5", "Month6", "Month7", "Month8", "Month9", "Month10", "Month11",
      "Month12"};
};
