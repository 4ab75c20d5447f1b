#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

class clsDB;
class clsSQLSyntaxEngine;

// What the bank accounts card stores of one account of the company.
struct DatosCuentaBanco {
  QString Codigo;
  QString idBanco;
  bool Activo = true;
  bool RecibeDesdeCaja = true;
  bool DVO = true;
  bool DPV = true;
  bool DCC = true;
  bool DCP = true;
};

// The company's bank accounts. Every write carries the company's
// condition: an account of another company is never changed or removed
// from here.
class ReglasCuentasBancos {
 public:
  static constexpr qint32 kFicha = 60;
  static constexpr qint32 kFichaBancos = 20;
  static constexpr const char* kBancoPredeterminado = "DEF";
  static constexpr const char* kSinCompania = "No se ha seleccionado la compañía de trabajo";
  static constexpr const char* kSinFecha = "No se pudo leer la fecha del servidor de la base de datos";

  // The codes of the company's accounts.
  static QString ConsultaCodigos(const clsSQLSyntaxEngine& s, const QString& compania);
  // Every bank, or empty when the banks' table is not there.
  static QString ConsultaBancos(clsDB& db);

  // The INSERT of a new account (for the company, created on the day), or
  // the UPDATE of one of the company's accounts. Empty without a company.
  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosCuentaBanco& d, bool nuevo,
                              const QString& compania, const QDate& creacion);
  // Removes one of the company's accounts; eliminado tells whether a row
  // went. The database object's error goes to error.
  static bool Eliminar(clsDB& db, const QString& codigo, const QString& compania, bool& eliminado, QString& error);

  // The database server's date: the security clock when installed, else
  // the server's own.
  static QDate FechaServidor(clsDB& db);
};
