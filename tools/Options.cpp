/*
 * Splits a command line into named options and positional words, then hands values out as text or
 * range-checked numbers. Parse stops at its first bad option, while Int and Real note a bad value
 * in the same error field and return the fallback, so a caller can read every option and then test
 * error once.
 */
#include <algorithm>
#include <cstdlib>

#include "tools/Commands.h"

namespace levels {

Options Options::Parse(const Args& args, const std::vector<std::string>& valued, const std::vector<std::string>& flags) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() > 2 && a.rfind("--", 0) == 0) {
      const std::string name = a.substr(2);
      if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
        o.named.emplace_back(name, "1");
      } else if (std::find(valued.begin(), valued.end(), name) != valued.end()) {
        if (i + 1 >= args.size()) {
          o.error = "option " + a + " needs a value";
          return o;
        }
        // The next argument is taken whatever it looks like: "--bind --port" stores "--port" as
        // the value of bind.
        o.named.emplace_back(name, args[++i]);
      } else {
        o.error = "unknown option " + a;
        return o;
      }
    } else {
      o.positional.push_back(a);
    }
  }
  return o;
}

bool Options::Has(const std::string& name) const {
  return std::any_of(named.begin(), named.end(), [&](const auto& p) { return p.first == name; });
}

std::string Options::Get(const std::string& name, const std::string& fallback) const {
  // Searching from the back lets the last repeat win, so "--port 1 --port 2" gives "2".
  for (auto it = named.rbegin(); it != named.rend(); ++it)
    if (it->first == name) return it->second;
  return fallback;
}

long long Options::Int(const std::string& name, long long fallback, long long lo, long long hi) {
  if (!Has(name)) return fallback;
  const std::string v = Get(name);
  char* end = nullptr;
  // strtoll reports overflow through errno and leaves it alone on success, so a stale value must
  // be cleared first.
  errno = 0;
  const long long x = std::strtoll(v.c_str(), &end, 10);
  if (v.empty() || *end != '\0' || errno != 0 || x < lo || x > hi) {
    if (error.empty())
      error = "--" + name + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
              ", got \"" + v + "\"";
    return fallback;
  }
  return x;
}

double Options::Real(const std::string& name, double fallback, double lo, double hi) {
  if (!Has(name)) return fallback;
  const std::string v = Get(name);
  char* end = nullptr;
  const double x = std::strtod(v.c_str(), &end);
  // Negating the range test also rejects NaN, which strtod accepts and which fails both
  // comparisons.
  if (v.empty() || *end != '\0' || !(x >= lo && x <= hi)) {
    if (error.empty())
      error = "--" + name + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got \"" +
              v + "\"";
    return fallback;
  }
  return x;
}

}  // namespace levels
