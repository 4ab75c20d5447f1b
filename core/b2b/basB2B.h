#pragma once
#include <QString>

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

  static QString VariableServidor() { return QStringLiteral("B2BSERVER"); }
  static QString VariablePuerto() { return QStringLiteral("B2BPUERTO"); }
};
