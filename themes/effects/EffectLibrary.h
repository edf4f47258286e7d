#pragma once
// The effects and object templates the art assets list by name ("config/EffectData",
// "config/TemplateData"), registered as code-built templates: the level-won burst, five
// tube-complete effects, the calendar aperture, the guide hand and the flying coin.
class EffectLibrary {
 public:
  // Registers every template (once; later calls do nothing).
  static void RegisterAll();
};
