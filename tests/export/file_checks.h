#pragma once
// What the export tests ask of a file or folder: that it be aged, and that it
// be the user's alone.

#ifdef _WIN32
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#include <sys/time.h>
#endif

#include <gtest/gtest.h>

#include <string>

#include "tests/export/temp_folder.h"

namespace kelvaro::testing {

// Sets the time an entry last changed `seconds` back; a link's own time,
// not its target's.
inline void age(const std::string& path, int seconds) {
#ifdef _WIN32
  const std::wstring name = utf8Path(path).wstring();
  HANDLE h = CreateFileW(name.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
  t.QuadPart -= static_cast<ULONGLONG>(seconds) * 10000000ULL;
  const FILETIME then{t.LowPart, t.HighPart};
  SetFileTime(h, nullptr, &then, &then);
  CloseHandle(h);
#else
  struct timeval now {};
  ::gettimeofday(&now, nullptr);
  const struct timeval then[2] = {{now.tv_sec - seconds, 0}, {now.tv_sec - seconds, 0}};
  ::lutimes(path.c_str(), then);
#endif
}

// Whether anyone but the user (and, on Windows, the system) may enter
// `folder`; on Windows a file's access list is asked alike.
inline bool onlyTheUserEnters(const std::string& folder) {
#ifdef _WIN32
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const std::wstring name = utf8Path(folder).wstring();
  if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                            &descriptor) != ERROR_SUCCESS)
    return false;
  HANDLE token = nullptr;
  OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::string user(size, '\0');
  GetTokenInformation(token, TokenUser, user.data(), size, &size);
  CloseHandle(token);
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID system = nullptr;
  AllocateAndInitializeSid(&nt, 1, SECURITY_LOCAL_SYSTEM_RID, 0, 0, 0, 0, 0, 0, 0, &system);
  // Entries that grant the user and the system, and nobody else.
  bool ours = dacl != nullptr && dacl->AceCount > 0;
  for (DWORD i = 0; ours && i < dacl->AceCount; ++i) {
    void* ace = nullptr;
    ours = GetAce(dacl, i, &ace) && static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE;
    if (!ours) break;
    PSID sid = &static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart;
    ours = EqualSid(sid, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) || EqualSid(sid, system);
    if (!ours) {
      LPWSTR text = nullptr;
      ConvertSidToStringSidW(sid, &text);
      const std::wstring wide = text ? text : L"";
      ADD_FAILURE() << "entry " << i << " grants " << std::string(wide.begin(), wide.end());
      LocalFree(text);
    }
  }
  FreeSid(system);
  LocalFree(descriptor);
  return ours;
#else
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 07777) == 0700u;
#endif
}

}  // namespace kelvaro::testing
