#pragma once
// Device services: haptics, opening links and mail, sharing, the clipboard, reachability.
// Headless runs never leave the process: links and shares are only recorded.
#include <string>

namespace eng {

class Device {
 public:
  // A short vibration where the device has one (desktops: counted only).
  static void Vibrate(int milliseconds);
  static int VibrationCount();
  // Opens a web link or a mailto: link in the system's application. False when refused or headless.
  static bool OpenUrl(const std::string& url);
  static const std::string& LastOpenedUrl();
  // Shares a text: the system's share sheet on phones; the clipboard on desktops.
  static void Share(const std::string& text);
  static const std::string& LastShared();
  static void SetClipboard(const std::string& text);
  // Whether the internet can be reached (tests and the offline switch set it).
  static bool IsInternetReachable();
  static void SetInternetReachable(bool reachable);
  // The device region's two-letter code from the system locale ("US" for en_US.UTF-8); empty when unknown.
  static std::string RegionCode();
  // "Android", "iOS", "Linux", ...
  static std::string Platform();
  static void ResetForTests();
};

}  // namespace eng
