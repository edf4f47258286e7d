#pragma once
// Contact and feedback e-mails: composed as a mailto: link and handed to the system's link opener,
// which starts the mail application (a headless run only records the link).
#include <string>
#include <vector>

class MailMgr {
 public:
  // Opens "mailto:" + the addresses joined by "," + "?subject=" + subject + "&body=" + body, both
  // escaped; addresses with anything but letters, digits and "@._+-" are left out. False when no
  // address is left or the link was not opened.
  static bool SendMailByMailApp(const std::vector<std::string>& toEmails, const std::string& subject,
                                const std::string& body);
  static std::string MailtoUrl(const std::vector<std::string>& toEmails, const std::string& subject,
                               const std::string& body);
  // Percent-escapes everything but the unreserved characters of a URL (so "&", "?", "=" and line
  // breaks in a subject or body cannot cut the link short).
  static std::string EscapeURL(const std::string& text);

  // The lines that tell support who is writing, each ended by a line feed, starting with the separator.
  static std::string DeviceInfoBody();
  // The settings screen's contact mail.
  static bool SendContactMail();
  // A rating's feedback mail: the player's text, then the device lines.
  static bool SendFeedbackMail(int stars, const std::string& text);
};
