#pragma once
#include <QtGlobal>

// The number of the log-in this process is in: each change of the session
// user starts a new one, so what is asked once a session (the DEF user's
// warning) is asked again after the next log-in, not at every window.
class SesionActual {
 public:
  static quint64 numero();
  static void nueva();
};
