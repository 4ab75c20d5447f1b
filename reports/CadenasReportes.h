#pragma once
#include <QString>

class TablaCadenas;

// The report library's numbered texts.
class CadenasReportes {
 public:
  static QString texto(int id);
  // The whole table, for the windows' texts by their tags.
  static const TablaCadenas& tabla();
};
