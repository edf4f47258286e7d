#pragma once
// The settings record, stored as "LocalSetting".

struct LocalSetting {
  bool Sound = false;
  bool Music = false;
  bool PlayerChangeMusic = false;  // the player chose the music setting; the remote default no longer applies
  bool Vibration = false;

  // The values written when no record exists yet.
  static LocalSetting CreateNew() {
    LocalSetting s;
    s.Sound = true;
    s.Music = false;
    s.PlayerChangeMusic = false;
    s.Vibration = true;
    return s;
  }

  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("Sound", s.Sound);
    v("Music", s.Music);
    v("PlayerChangeMusic", s.PlayerChangeMusic);
    v("Vibration", s.Vibration);
  }
};
