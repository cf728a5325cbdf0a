#pragma once

namespace game::updatevrx {

// The native functions the update bridge adds to the common ones.
inline constexpr const char* VRX_GETDEVICEID = "vrx_getDeviceId";
inline constexpr const char* VRX_PUSHMSG = "vrx_pushLocal";
inline constexpr const char* VRX_PUSHSERVICE = "vrx_pushService";
inline constexpr const char* VRX_PUSHSTOPSERVICE = "vrx_pushStopService";
inline constexpr const char* VRX_DEAL = "vrx_deal";
inline constexpr const char* VRX_TRACE = "vrx_trace";

}  // namespace game::updatevrx
