#include "ActualizadorBaseDatos.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "CadenasDBCnxManager.h"
#include "ConexionTemporal.h"
#include "DivisorScript.h"
#include "EjecutorAccionesSQL.h"
#include "EstadoDBCnxManager.h"
#include "IRespaldoBaseDatos.h"
#include "RegistroDBCnxManager.h"

namespace {
// True when updates.cm has statements past the database's version.
bool hayPendientes(const QString& carpeta, enumSintaxisSQL sintaxis, int version) {
  QFile f(carpeta + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const DivisorScript::Resultado r = DivisorScript::DividirScript(
      QString::fromUtf8(f.readAll()), sintaxis, version, EstadoDBCnxManager::actual().SintaxisScripts);
  // A script that cannot be cut is run, so that its fault is reported.
  if (!r.exito) return true;
  for (const QString& s : r.sentencias)
    if (!DivisorScript::EsMarcador(s)) return true;
  return false;
}
}  // namespace

ActualizadorBaseDatos::ActualizadorBaseDatos(QString cadena, QString catalogo, QString carpetaScripts)
    : cadena_(std::move(cadena)), catalogo_(std::move(catalogo)), carpeta_(std::move(carpetaScripts)) {
  if (!carpeta_.isEmpty() && !carpeta_.endsWith(u'/')) carpeta_ += u'/';
}

QString ActualizadorBaseDatos::NombreBloqueo(const QString& baseDeDatos) {
  // The server takes names of up to 64 characters.
  return (QStringLiteral("velmora_actualizacion_") + baseDeDatos).left(64);
}

ActualizadorBaseDatos::Resultado ActualizadorBaseDatos::Actualizar() {
  error_.clear();
  log_.clear();
  ConexionTemporal cnx(QStringLiteral("actualizar"));
  if (!cnx.Abrir(cadena_, catalogo_, &error_)) return Resultado::SinConexion;
  const bool servidor = cnx.EsServidor();
  // Held on a session of its own, so that it outlasts the upgrade's
  // session, which goes before a restore.
  ConexionTemporal bloqueo(QStringLiteral("actualizar_bloqueo"));
  if (servidor) {
    QSqlQuery base(cnx.db());
    const QString nombre = base.exec(QStringLiteral("SELECT DATABASE()")) && base.next() ? base.value(0).toString()
                                                                                         : catalogo_;
    QSqlQuery q;
    bool tomado = bloqueo.Abrir(cadena_, catalogo_, &error_);
    if (tomado) {
      q = QSqlQuery(bloqueo.db());
      q.prepare(QStringLiteral("SELECT GET_LOCK(?, ?)"));
      q.addBindValue(NombreBloqueo(nombre));
      q.addBindValue(EsperaBloqueoSegundos);
      tomado = q.exec() && q.next() && q.value(0).toInt() == 1;
    }
    if (!tomado) {
      error_ = CadenasDBCnxManager::TextoRecurso(63938);
      RegistroDBCnxManager::RegistrarError(error_, QString(), false);
      return Resultado::Ocupada;
    }
  }
  {
    EjecutorAccionesSQL lector(cnx.db(), carpeta_);
    if (!hayPendientes(carpeta_, lector.SintaxisSQL(), lector.LeerVersionDB())) return Resultado::AlDia;
  }

  std::shared_ptr<IRespaldoBaseDatos> respaldo;
  if (servidor) {
    respaldo = RegistroServicios::obtener<IRespaldoBaseDatos>();
    respaldo_.clear();
    QString motivo;
    if (!respaldo->Respaldar(cadena_, catalogo_, QString(), respaldo_, motivo)) {
      error_ = CadenasDBCnxManager::TextoRecurso(63902) + QStringLiteral("\r\n") + motivo;
      RegistroDBCnxManager::RegistrarError(error_, QString(), false);
      return Resultado::SinRespaldo;
    }
    RegistroDBCnxManager::RegistrarInformacion(CadenasDBCnxManager::TextoRecurso(63903) + u' ' + respaldo_);
  }

  bool ok = false;
  {
    EjecutorAccionesSQL ejecutor(cnx.db(), carpeta_);
    ejecutor.Desatendido = true;
    ejecutor.ModoPuntosDeControl = servidor ? EjecutorAccionesSQL::PuntosDeControl::CadaVersion
                                            : EjecutorAccionesSQL::PuntosDeControl::Ninguno;
    ok = ejecutor.ActualizarBaseDeDatos();
    log_ = ejecutor.Log();
    if (!ok) error_ = ejecutor.UltimoError().isEmpty() ? ejecutor.Log() : ejecutor.UltimoError();
  }
  if (ok) return Resultado::Actualizada;
  if (!servidor) return Resultado::Fallida;

  // Our own session goes first, so the restore finds nothing of ours open.
  cnx.Cerrar();
  QString motivo;
  if (respaldo->Restaurar(cadena_, catalogo_, respaldo_, motivo)) {
    RegistroDBCnxManager::RegistrarInformacion(CadenasDBCnxManager::TextoRecurso(63904) + u' ' + respaldo_);
    return Resultado::Fallida;
  }
  error_ += QStringLiteral("\r\n\r\n") + CadenasDBCnxManager::TextoRecurso(63905) + u' ' + respaldo_ +
            QStringLiteral("\r\n") + motivo;
  RegistroDBCnxManager::RegistrarError(error_, QString(), false);
  return Resultado::Danada;
}
