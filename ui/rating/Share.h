#pragma once
// Sharing the game: the share text and link go to the system's share service; on a desktop that is
// the clipboard, and a toast tells the player so. Also the handler of links from the deep-link service.
#include <string>

class Share {
 public:
  static void MoreShare();
  // The text handed to the share service: the localized share text and the share link.
  static std::string ShareText();
  static void OnDynamicLink(const std::string& link);
};
