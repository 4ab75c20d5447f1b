#pragma once

// Kind of an event-log message, as the programs pass it.
enum enmLogType : int { LogError = 1, LogWarning = 2, LogInfo = 4 };

// Event identifiers of the generic messages.
enum eEventosGenericosID : int {
  eegiInformacionGeneral = 1000,
  eegiAdvertenciaGeneral = 2000,
  eegiErrorGeneral = 3000,
};
