/*
 * Builds mail links and passes them to the device. The contact and feedback methods supply subject
 * and body, SendMailByMailApp takes both, and MailtoUrl filters the addresses and escapes the
 * texts.
 */
#include "ui/rating/MailMgr.h"

#include "engine/Device.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "ui/localization/LocalizationHelper.h"

namespace {
// Addresses come from the remote configuration: one carrying "?", "&" or a line break could add
// headers or a body of its own to the link, so only plain ones are used.
bool IsPlainAddress(const std::string& a) {
  // An address needs an "@" and then passes character by character; one bad character, such as a
  // space or comma, drops the whole address.
  if (a.empty() || a.find('@') == std::string::npos) return false;
  for (unsigned char c : a) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@' ||
                    c == '.' || c == '_' || c == '+' || c == '-';
    if (!ok) return false;
  }
  return true;
}
}  // namespace

std::string MailMgr::EscapeURL(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Works on bytes, so a UTF-8 letter becomes several escapes: "é" gives %C3%A9 and a line feed
  // %0A. The unsigned type keeps c >> 4 within 0..15; a negative char would index outside the
  // table.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string MailMgr::MailtoUrl(const std::vector<std::string>& toEmails, const std::string& subject,
                               const std::string& body) {
  std::string to;
  for (const auto& address : toEmails) {
    if (!IsPlainAddress(address)) continue;
    // The comma depends on what was kept, not on the position in the list, so a dropped first
    // address leaves no leading comma.
    if (!to.empty()) to += ",";
    to += address;
  }
  return "mailto:" + to + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

bool MailMgr::SendMailByMailApp(const std::vector<std::string>& toEmails, const std::string& subject,
                                const std::string& body) {
  const std::string url = MailtoUrl(toEmails, subject, body);
  // Searching backwards from position 0 can match only at the start, making this a prefix test. It
  // holds just when no address was kept, since a kept one cannot begin with "?".
  if (url.rfind("mailto:?", 0) == 0) return false;  // no usable address
  return eng::Device::OpenUrl(url);
}

std::string MailMgr::DeviceInfoBody() {
  // The lines stay unescaped here because MailtoUrl escapes the body; doing it twice would turn
  // each "%" into "%25".
  std::string body = "--------------------\n";
  body += "USER_ID:" + ZelkoSDK::UID() + "\n";
  body += "VERSION:" + ZelkoSDK::AppVersion() + "\n";
  body += "DEVICEID:" + ZelkoSDK::DeviceId() + "\n";
  body += "COUNTRY:" + eng::Device::RegionCode() + "\n";
  body += "LANGUAGE:" + LocalizationHelper::Language() + "\n";
  body += "Platform:" + eng::Device::Platform() + "\n";
  return body;
}

bool MailMgr::SendContactMail() {
  return SendMailByMailApp(ConfigMgr::EmailAddress(), ConfigMgr::EmailTitle() + " ContactUs", DeviceInfoBody());
}

bool MailMgr::SendFeedbackMail(int stars, const std::string& text) {
  const std::string subject = ConfigMgr::EmailTitle() + " RateStar:" + std::to_string(stars);
  return SendMailByMailApp(ConfigMgr::EmailAddress(), subject, text + "\n" + DeviceInfoBody());
}
