#pragma once
#include <QtGlobal>

// The predefined roots of the registry, with the numbers callers pass around
// as 32-bit root keys (HKEY_LOCAL_MACHINE is -2147483646).
enum ERegistryClassConstants : qint32 {
  HKEY_CLASSES_ROOT = -2147483647 - 1,
  HKEY_CURRENT_USER = -2147483647,
  HKEY_LOCAL_MACHINE = -2147483646,
  HKEY_USERS = -2147483645,
};
