#pragma once
#include <QtGlobal>

// How many report documents this process has handed to a printer (a print
// queue took the job), counted by the report engine. A caller compares the
// count before and after its run to tell a printed document from one only
// previewed or exported.
class ImpresionesReporte {
 public:
  static void Anotar();
  static quint64 Cuenta();
};
