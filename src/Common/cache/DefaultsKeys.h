#pragma once

/// The user-defaults entries of the core services. They are stored data: never rename one.
namespace DefaultsKey {

inline constexpr auto InstallationId = "zv_uuid";
inline constexpr auto Mac = "zv_mac";
inline constexpr auto DeviceToken = "zv_device_token";
inline constexpr auto PushAlias = "zv_alisa";
inline constexpr auto UserName = "zv_user_name";
inline constexpr auto LastLoginUserName = "zv_lastloginSuccessUser_name";
inline constexpr auto LastAccessPoint = "last_ap";
inline constexpr auto UnsentQaReplies = "kQaReplyContent";
inline constexpr auto LastLocation = "cureentLocation";
inline constexpr auto LastCity = "lastLocationCity";

// The session's other entries are private to ZVUser_Info; its token is in the secret store.
inline constexpr auto IsLogin = "isLogin";
inline constexpr auto UserId = "User_id";
inline constexpr auto CellNumber = "cellnumber";

} // namespace DefaultsKey
