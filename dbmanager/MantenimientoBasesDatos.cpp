/*
 * Runs maintenance over the configured databases one after another, under a lock that admits a
 * single run per machine. Ejecutar takes the lock, walks the connection list and hands entries to
 * MantenerConexion, which opens a temporary connection, checks that the database lives on this
 * computer, reads its settings and runs the routines. The flag interactivo_ decides whether the
 * user is asked and shown messages or the run stays silent and uses the log. Each outcome comes
 * back as a ResultadoPosicion, from which Ejecutar derives its result and the shutdown.
 */
#include "MantenimientoBasesDatos.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

#include <memory>

#include "CadenasDBCnxManager.h"
#include "ConexionTemporal.h"
#include "CuentaDiaria.h"
#include "EjecutorAccionesSQL.h"
#include "EstadoDBCnxManager.h"
#include "IApagadoFinDeJornada.h"
#include "IVentanaOpcionesMantenimiento.h"
#include "OpcionesMantenimiento.h"
#include "RegistroDBCnxManager.h"
#include "RutinasMantenimiento.h"
#include "UbicacionScripts.h"
#include "mensajes/ServicioMensajes.h"
#include "sistema/BloqueoSistema.h"

const QString MantenimientoBasesDatos::kBloqueo = QStringLiteral("VelmoraMantenimientoDB");

namespace {
// An empty pointer means that this process holds no lock. The static is built on first use and
// keeps the lock until it is reset or the process ends.
std::unique_ptr<BloqueoSistema>& bloqueo() {
  static std::unique_ptr<BloqueoSistema> b;
  return b;
}

// The name the maintenance settings are kept under: the catalogue on a
// server, the file's name on an embedded database.
QString nombreBase(const typeConexion& c, QSqlDatabase& db) {
  // Without a catalogue, a MySQL connection is asked for its current database; otherwise, or if
  // that query fails, the name comes from databaseName(), so /datos/ventas.db gives ventas.
  if (!c.Catalogo.isEmpty()) return c.Catalogo;
  if (EjecutorAccionesSQL::SintaxisDeConexion(db) == esSQL_MySQL) {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT DATABASE()")) && q.next()) return q.value(0).toString();
  }
  return QFileInfo(db.databaseName()).completeBaseName();
}
}  // namespace

bool MantenimientoBasesDatos::IniciarMantenimientoExclusivo() {
  if (bloqueo()) return false;
  auto b = std::make_unique<BloqueoSistema>(kBloqueo);
  if (!b->tomar()) return false;
  // Stored only once taken: a failed attempt leaves the holder empty, and a later call can try
  // again.
  bloqueo() = std::move(b);
  return true;
}

void MantenimientoBasesDatos::SoltarMantenimientoExclusivo() { bloqueo().reset(); }

bool MantenimientoBasesDatos::EsServidorDeBaseDeDatos(QSqlDatabase& db, QString& servidor) {
  servidor.clear();
  if (EjecutorAccionesSQL::SintaxisDeConexion(db) != esSQL_MySQL) return true;
  QSqlQuery q(db);
  if (q.exec(QStringLiteral("SELECT @@hostname")) && q.next()) servidor = q.value(0).toString().trimmed();
  // Either proof is enough. When the host name query fails, servidor stays empty and only a local
  // connection passes.
  return CuentaDiaria::EsConexionLocal(db) ||
         (!servidor.isEmpty() && servidor.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0);
}

MantenimientoBasesDatos::ResultadoPosicion MantenimientoBasesDatos::MantenerConexion(const typeConexion& c) {
  ResultadoPosicion r;
  ConexionTemporal cnx(QStringLiteral("mantenimiento"));
  QString error;
  if (!cnx.Abrir(c.CadenaConexion, c.Catalogo, &error)) {
    const QString texto = CadenasDBCnxManager::TextoRecurso(63925) + u' ' + c.Nombre + QStringLiteral("\r\n\r\n") + error;
    if (interactivo_)
      ServicioMensajes::MsgBox(texto, vb::Exclamation, CadenasDBCnxManager::texto(36599));
    else
      RegistroDBCnxManager::RegistrarError(texto, QString(), false);
    // The failure has been reported already, so returning here skips the general error at the end
    // of the method.
    return r;
  }
  QString servidor;
  const QString nombre = nombreBase(c, cnx.db());
  if (!EsServidorDeBaseDeDatos(cnx.db(), servidor)) {
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::texto(63926).arg(nombre, servidor), QString(),
                                         interactivo_);
  } else {
    OpcionesMantenimiento opciones;
    RutinasMantenimiento::Parametros p;
    p.Interactivo = interactivo_;
    bool continuar = opciones.Leer(cnx.db(), nombre);
    if (!continuar) RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(63927), nombre, interactivo_);
    if (continuar && interactivo_) {
      const auto respuesta =
          RegistroServicios::obtener<IVentanaOpcionesMantenimiento>()->Mostrar(opciones, cnx.db(), p.RecuperarEspacio);
      continuar = respuesta == IVentanaOpcionesMantenimiento::Respuesta::Iniciar;
      // Leaving the window without starting is the user's choice, not a failure; this flag keeps
      // the closing error from being recorded.
      r.cerradoSinIniciar = !continuar;
    } else if (continuar) {
      int dias = opciones.Dias;
      // Unattended, the clock decides: inside the working hours SoloLog becomes true, and outside
      // them OmitirCompleto tells whether a full backup has finished since the last working day
      // ended.
      opciones.EstablecerFecha(cnx.db(), p.SoloLog, p.OmitirCompleto, dias);
      opciones.Dias = dias;
    }
    if (continuar) {
      // The setting is in days and the routines take hours: 3 days become 72.
      p.HorasLimpieza = opciones.Dias * 24;
      p.Carpetas = opciones.Carpetas;
      EjecutorAccionesSQL ejecutor(cnx.db(), UbicacionScripts::Carpeta());
      ejecutor.Desatendido = !interactivo_;
      RutinasMantenimiento rutinas(ejecutor, c.CadenaConexion, c.Catalogo, nombre);
      r.exito = rutinas.Realizar(p);
      // The end of a full backup must also be stored for the run to count as successful, because
      // later unattended runs read it to decide whether to skip theirs.
      if (r.exito && rutinas.FinRespaldoCompleto().isValid())
        r.exito = opciones.RegistrarRespaldoCompleto(cnx.db(), rutinas.FinRespaldoCompleto());
      r.apagarEquipo = !interactivo_ && r.exito && opciones.ApagarAlTerminar && !p.SoloLog;
      RegistroDBCnxManager::RegistrarInformacion(ejecutor.Log());
    }
  }
  if (!r.exito && !r.cerradoSinIniciar)
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(63928) + u' ' + c.Nombre, QString(),
                                         interactivo_);
  return r;
}

bool MantenimientoBasesDatos::Ejecutar() {
  // The lock is not released when the run ends, so a second call in the same process stops here
  // unless SoltarMantenimientoExclusivo comes first.
  if (!IniciarMantenimientoExclusivo()) {
    const QString texto = CadenasDBCnxManager::TextoRecurso(63929);
    if (interactivo_)
      ServicioMensajes::MsgBox(texto, vb::Exclamation, EstadoDBCnxManager::actual().NombreProducto);
    else
      RegistroDBCnxManager::RegistrarError(texto, QString(), false);
    return false;
  }
  bool resultado = false;
  bool apagar = false;
  for (const typeConexion& c : EstadoDBCnxManager::actual().Conexiones.Lista) {
    // Cleared for each entry so that an earlier success is not carried over: if the user declines
    // the last database, the run returns false.
    resultado = false;
    if (interactivo_ &&
        ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(63930) + u' ' +
                                     (c.Catalogo.isEmpty() ? c.Nombre : c.Catalogo),
                                 vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                                 CadenasDBCnxManager::texto(63931)) != vb::OK)
      continue;
    const ResultadoPosicion r = MantenerConexion(c);
    resultado = r.exito;
    // One database asking for the shutdown is enough. It is acted on after the loop, so the
    // remaining databases get their turn first.
    apagar = apagar || r.apagarEquipo;
  }
  if (!interactivo_ && apagar) RegistroServicios::obtener<IApagadoFinDeJornada>()->Apagar();
  if (interactivo_ && resultado)
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63932), vb::Information, QStringLiteral("Velmora Systems"));
  return resultado;
}
