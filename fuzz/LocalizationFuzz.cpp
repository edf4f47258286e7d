// Localization tables: any JSON text as a language's table, each text handed out for display in
// both directions, and any text as a language tag or locale.
#include "FuzzTarget.h"
#include "engine/JsonSafe.h"
#include "ui/localization/LanguageCatalog.h"
#include "ui/localization/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  (void)LanguageCatalog::Find(text);
  (void)LanguageCatalog::FromLocale(text);
  (void)LocalizationTable::ForDisplay(text, true);
  nlohmann::json j;
  std::string error;
  if (!eng::ParseJsonBounded(text, j, error)) return 0;
  LocalizationTable table;
  const bool loaded = table.Load(j, error);
  FUZZ_CHECK(loaded || table.All().empty());
  for (const auto& [key, value] : table.All()) {
    FUZZ_CHECK(table.Has(key) && table.Raw(key) == value);
    const std::string rtl = LocalizationTable::ForDisplay(value, true);
    const std::string ltr = LocalizationTable::ForDisplay(value, false);
    FUZZ_CHECK(ltr.size() <= value.size());
    FUZZ_CHECK(rtl.size() <= value.size() + 3);
  }
  return 0;
}
