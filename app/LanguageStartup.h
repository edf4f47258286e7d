#pragma once
// The language of every text: --lang, or else the system locale. The start-up calls it before any
// screen shows a text.
struct AppOptions;

void ChooseLanguage(const AppOptions& o);
