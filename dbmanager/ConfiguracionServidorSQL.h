#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include "DatosServidorSQL.h"
#include "ValidacionConexion.h"

class IPresentacionAcciones;

// The wizard's step that turns the server answers into the connection a
// workstation keeps. There are two roads and only one of them touches
// logins:
//  - an additional workstation uses the daily login it is given, and only
//    checks it (no login is ever created or changed from a workstation);
//  - this computer as the server (run as the system account, on the
//    administrator's local connection) prepares the database, asking first,
//    and makes the daily login with data rights only, and beside it the
//    backup login that backs up and restores from the server computer
//    (CuentaDiaria).
// Either way the connection string kept holds the daily login, never an
// administrator's, and no administrator password is stored anywhere.
class ZEL_DBCNXMANAGER_EXPORT ConfiguracionServidorSQL {
 public:
  struct Resultado {
    bool exito = false;
    // The daily connection string (only on success).
    QString cadena;
    ValidacionConexion::Resultado validacion;
    bool creada = false;
    // Why it failed; empty when the person declined a question.
    QString error;
  };

  static Resultado ConfigurarEstacion(const DatosServidorSQL& diaria, const QString& carpetaScripts = {});

  // diaria names the server as the workstations will reach it and the
  // database; hostPermitido is where the daily login may connect from.
  static Resultado ConfigurarServidorLocal(QSqlDatabase admin, const DatosServidorSQL& diaria,
                                           const QString& hostPermitido, const QString& carpetaScripts = {},
                                           IPresentacionAcciones* presentacion = nullptr);
};
