#pragma once
#include <QString>

// The two names of one presence mark: the one every session of the machine
// looks for and the one of this session.
struct ParNombresMutex {
  QString global;
  QString local;
};
