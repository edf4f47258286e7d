#pragma once
// Who this installation is: a UUID and a device id made once and kept in the preference store,
// the user id issued by authentication, the analytics-service instance id and the first-open time.
#include <string>

namespace zelko {

class IdentityStore {
 public:
  // Reads the stored ids, making the UUID and the device id on the first run of an installation.
  void Load();

  const std::string& UUID() const { return uuid_; }
  const std::string& DeviceId() const { return deviceId_; }
  const std::string& UserId() const { return userId_; }
  void SetUserId(const std::string& id);
  const std::string& InstanceId() const { return instanceId_; }
  void SetInstanceId(const std::string& id);
  const std::string& PushToken() const { return pushToken_; }
  void SetPushToken(const std::string& t) { pushToken_ = t; }
  const std::string& AuthToken() const { return authToken_; }
  void SetAuthToken(const std::string& t) { authToken_ = t; }
  long long FirstOpenTime() const { return firstOpen_; }  // Unix milliseconds
  bool IsNewUser() const { return newUser_; }
  bool UseUUID() const { return useUuid_; }
  void SetUseUUID(bool on) { useUuid_ = on; }

  static std::string MakeUuid();

 private:
  std::string uuid_, deviceId_, userId_, instanceId_, pushToken_, authToken_;
  long long firstOpen_ = 0;
  bool newUser_ = false;
  bool useUuid_ = false;
};

}  // namespace zelko
