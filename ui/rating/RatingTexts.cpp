/*
 * Each method tests its hook before the call, because calling an empty std::function throws; the
 * language falls back to "en".
 */
#include "ui/rating/RatingTexts.h"

#include "core/Debuger.h"

std::string RatingTexts::Get(const std::string& key) { return Localize ? Localize(key) : key; }
std::string RatingTexts::Language() { return CurrentLanguage ? CurrentLanguage() : "en"; }
void RatingTexts::Toast(const std::string& text) {
  if (ShowToast) ShowToast(text);
  else Debuger::Log("toast: " + text);
}
