#pragma once
// The effects and object templates the art assets list by name ("config/EffectData",
// "config/TemplateData"), registered as code-built templates: the level-won burst, five
// tube-complete effects, the calendar aperture, the guide hand and the flying coin.
class EffectLibrary {
 public:
  // How far from its centre the level-won burst reaches, in world units (100 canvas units each);
  // whoever places it keeps that much room to the screen's edges.
  static constexpr float WinBurstReach = 4.4f;
  // Registers every template (once; later calls do nothing).
  static void RegisterAll();
};
