#pragma once
#include <QString>

#include <functional>

class clsDB;
class clsZelVuzazir;

// Where the web and cloud exchange server is: database variables
// "B2BSERVER" (text) and "B2BPUERTO" (number), shared by every station.
// Installations older than those variables kept the server under registry
// section "ReportarB2B"; it is taken from there once and moved to the
// database.
class basB2B {
 public:
  static constexpr qint32 kPuertoPredeterminado = 8080;

  // False when a variable was missing and could not be written (the values
  // given are still the ones found).
  static bool ObtenerServidorB2B(clsDB& db, const clsZelVuzazir& zel, QString& servidor, qint32& puerto);
  // The address without leading and trailing blanks.
  static bool EstablecerServidorB2B(clsDB& db, const QString& direccion);
  static bool EstablecerPuertoB2B(clsDB& db, qint32 puerto);

  // What runs one transmission without any window (the exchange client,
  // registered by the program): dump flag, action type, company code (empty
  // for every company); its success.
  using EjecutorTransmision = std::function<bool(bool DumpearXML, qint32 TipoAccion, const QString& compania)>;
  static void EstablecerEjecutorTransmision(EjecutorTransmision ejecutor);

  // What runs one transmission in the progress window, shown modally until
  // it closes (the exchange client's windows, registered by the program);
  // the same arguments and result. Core shows no window of its own.
  using EjecutorVentana = std::function<bool(bool DumpearXML, qint32 TipoAccion, const QString& compania)>;
  static void EstablecerEjecutorVentana(EjecutorVentana ejecutor);

  // Runs one transmission for a command-line mode. Without a window it runs
  // headless (no window, no tray); with one, in the progress window. Either
  // runner missing: the mode is not available and says so. False, with the reason in `mensaje`, when it
  // did not run or failed.
  static bool EjecutarTransmision(bool MostrarVentana, bool DumpearXML, qint32 TipoAccion,
                                  const QString& compania = QString(), QString* mensaje = nullptr);

  static QString VariableServidor() { return QStringLiteral("B2BSERVER"); }
  static QString VariablePuerto() { return QStringLiteral("B2BPUERTO"); }
};
