#pragma once

#include <cstdint>

// What an error callback receives: one of these, or a SocketError.
namespace NetMessage::ErrorCode {

inline constexpr std::int32_t ERR_Success = 0;
inline constexpr std::int32_t ERR_PacketParserError = 100000;  // for the game code's use
inline constexpr std::int32_t ERR_PeerDisconnect = 100001;     // the peer closed the connection
inline constexpr std::int32_t ERR_SocketError = 100002;        // a frame's length is out of range
inline constexpr std::int32_t ERR_Timeout = 100003;            // for the game code's use
inline constexpr std::int32_t ERR_Exception = 200000;          // higher errors do not fail a Call

constexpr bool IsRpcNeedThrowException(std::int32_t error) {
    return error != ERR_Success && error <= ERR_Exception;
}

}  // namespace NetMessage::ErrorCode

// Failures of the socket itself, in the Windows Sockets numbering on every platform.
namespace NetMessage::SocketError {

inline constexpr std::int32_t Unknown = -1;
inline constexpr std::int32_t Success = 0;
inline constexpr std::int32_t OperationAborted = 995;
inline constexpr std::int32_t AccessDenied = 10013;
inline constexpr std::int32_t InvalidArgument = 10022;
inline constexpr std::int32_t TooManyOpenSockets = 10024;
inline constexpr std::int32_t AddressFamilyNotSupported = 10047;
inline constexpr std::int32_t AddressAlreadyInUse = 10048;
inline constexpr std::int32_t AddressNotAvailable = 10049;
inline constexpr std::int32_t NetworkDown = 10050;
inline constexpr std::int32_t NetworkUnreachable = 10051;
inline constexpr std::int32_t NetworkReset = 10052;
inline constexpr std::int32_t ConnectionAborted = 10053;
inline constexpr std::int32_t ConnectionReset = 10054;
inline constexpr std::int32_t NoBufferSpaceAvailable = 10055;
inline constexpr std::int32_t NotConnected = 10057;
inline constexpr std::int32_t Shutdown = 10058;
inline constexpr std::int32_t TimedOut = 10060;
inline constexpr std::int32_t ConnectionRefused = 10061;
inline constexpr std::int32_t HostDown = 10064;
inline constexpr std::int32_t HostUnreachable = 10065;

}  // namespace NetMessage::SocketError
