#pragma once

// The permission-activation mode of the session. Only the security page
// turns it on; while it is on, a refused permission check offers to grant
// the permission with the password of user DEF, and the main window ends
// the mode (and the session) after the next ribbon command. Off at start.
class ModoActivacionPermisos {
 public:
  static bool activo();
  static void establecer(bool activo);
};
