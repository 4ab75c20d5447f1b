#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// What the version tests look at: the version the system reports to the
// program and, for the edition and server tests, its extended details.
//
// The programs run on Linux, and answer as a current Windows workstation
// would (NT family, 10.0, workstation, no server roles, no edition metrics):
// callers use the tests to switch on what current systems offer (balloon
// tips, translucent windows, the newer looks), which this platform offers
// too, and never to look for a particular old release or a server.
struct ZEL_VUZAZIR_EXPORT RegistroVersionWindows {
  static constexpr int kPlataforma95 = 1;
  static constexpr int kPlataformaNT = 2;

  bool basico = false;     // the basic record could be had
  bool extendido = false;  // the extended record could be had too
  int plataforma = 0;
  int mayor = 0;
  int menor = 0;
  int compilacion = 0;
  QString servicePack;
  int suite = 0;
  int tipoProducto = 0;  // 1 workstation, 2 domain controller, 3 server
  int metricaTablet = 0;
  int metricaMediaCenter = 0;
  int metricaStarter = 0;
  int metricaServidorR2 = 0;

  // The record this system reports.
  static RegistroVersionWindows delSistema();
  // A basic and extended record of an NT-family version (tests and callers
  // that reason about other systems).
  static RegistroVersionWindows nt(int mayor, int menor, int compilacion, int tipoProducto = 1, int suite = 0,
                                   const QString& servicePack = QString());
};
