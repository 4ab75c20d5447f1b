/*
 * Decides which database tools the session user may use and runs the one that was clicked. The
 * constructor fills elementos_ with the button records and settles their enabled state once, from
 * the user's rights and from whether the database is a cloud one. pulsar() checks that state,
 * hands over to the tool's method and reduces the outcome to a bool. Maintenance and the simple
 * backup first need servidor() to confirm that this computer serves the database. The backup then
 * either opens the manager's window or, when the manager needs a restart, leaves a
 * SolicitudRespaldo in the option store.
 */
#include "ui/backstage/PaginaBaseDeDatos.h"

#include "cambios/UsuarioActual.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "estacion/InstanciaDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "opciones/clsOpcionManager.h"
#include "sistema/EjecucionArchivos.h"
#include "ui/backstage/SolicitudRespaldo.h"
#include "IManejadorRespaldo.h"
#include "ServicioVecino.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosImpExp.h"
#include "ServiciosSeguridad.h"
#include "ServiciosSincronizacion.h"
#include "FabricaManejadorRespaldo.h"
#include "CadenasDBCnxManager.h"
#include "archivos/FileTool.h"
#include "clsZelDBCnxManager.h"

const QString PaginaBaseDeDatos::kArgumentoMantenimiento = QStringLiteral("/mantenimientodb");

namespace {
// Two columns and four rows with an even gap of 165 twips: the left column ends at 240 + 5055 =
// 5295 and the right one starts at 5460; a row starting at 780 ends at 780 + 1215 = 1995 and the
// next starts at 2160. A change to kAncho or kAlto has to be carried into these positions too.
constexpr int kIzquierda = 240;
constexpr int kDerecha = 5460;
constexpr int kFilas[] = {780, 2160, 3540, 4920};
constexpr int kAncho = 5055;
constexpr int kAlto = 1215;

// fila is an index into kFilas, not a coordinate, so it must be 0 to 3; fila 1 puts the button at
// 2160. The record starts out enabled, and the constructor turns it off afterwards where a rule
// says so.
ElementoPaginaBackstage boton(const char* nombre, const char* titulo, const char* descripcion, const char* icono,
                              int izquierda, int fila) {
  ElementoPaginaBackstage e;
  e.nombre = QString::fromUtf8(nombre);
  e.titulo = QString::fromUtf8(titulo);
  e.descripcion = QString::fromUtf8(descripcion);
  e.icono = QString::fromUtf8(icono);
  e.izquierda = izquierda;
  e.arriba = kFilas[fila];
  e.ancho = kAncho;
  e.alto = kAlto;
  return e;
}

// Every right here belongs to the main module, which carries no tag.
bool permitido(qint32 permiso) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(), false, false);
}
}  // namespace

PaginaBaseDeDatos::PaginaBaseDeDatos(ContextoBackstage contexto) : ctx_(std::move(contexto)) {
  // The entries must stay in the order of Boton, because elemento() uses the enum value as the
  // index: bRespaldo is 5 and so has to be the sixth entry. A button added in one place only would
  // shift the rules below onto the wrong records.
  elementos_ = {
      boton("bCompanias", "Configurar Compañía(s)",
            "Permite configurar los datos de una o varias compañías que tengan acceso al inventario de esta base de "
            "datos Velmora.",
            "go-home", kIzquierda, 0),
      boton("bImpExp", "Importar / Exportar Datos",
            "Acceder a la utilidad de importación/exportación de datos desde o hacia diversos orígenes implementados.",
            "document-send", kDerecha, 0),
      boton("bBaseDeDatosExternas", "Bases de Datos Externas",
            "Configurar acceso a bases de datos de otras instalaciones de Velmora para realizar transferencias de "
            "artículos de manera electrónica.",
            "network-server", kIzquierda, 1),
      boton("bsMantenimiento", "Programar respaldo de Base de Datos",
            "Utilice este comando para programar una rutina de mantenimiento y respaldo periódico de la base de datos.",
            "appointment-new", kDerecha, 1),
      boton("bLimpiarBaseDeDatos", "Limpiar Base de Datos",
            "Oculta o elimina elementos antiguos registrados en la base de datos tales como Items con existencia cero, "
            "vendedores, etc.",
            "edit-clear", kIzquierda, 2),
      boton("bRespaldo", "Respaldo simple de Datos",
            "Realiza una operación de respaldo o restauración completa de datos. Use esta opción si planea migrar de "
            "servidor.",
            "document-save", kDerecha, 2),
      boton("bConexion", "Conexión a Base de Datos",
            "Define la Base de Datos con la que trabaja este equipo: la incorporada, este equipo como servidor o un "
            "servidor de la red. La nueva conexión se usa al iniciar de nuevo.",
            "network-wired", kIzquierda, 3),
  };
  // Without a database the cloud question is not asked and nube_ stays false, so the cloud rule
  // turns nothing off.
  nube_ = ctx_.db && Servicio<ServiciosSincronizacion>()->EsSQLAzure(*ctx_.db);
  // Asked once, in this order; both backup rights are always asked.
  elementos_[bLimpiarBaseDeDatos].habilitado = permitido(kPermisoLimpiar);
  elementos_[bCompanias].habilitado = permitido(kPermisoCompanias);
  // Both answers go into variables before they are combined; calling permitido() inside the ||
  // would skip the second question whenever the first says yes.
  const bool restaurar = permitido(kPermisoRestaurar);
  const bool respaldar = permitido(kPermisoRespaldar);
  // One of the two rights is enough: a user who may only restore still gets the button, and
  // RespaldoSimple() works out later which of the two he has. On a cloud database it is off
  // whatever the rights.
  elementos_[bRespaldo].habilitado = (restaurar || respaldar) && !nube_;
  elementos_[bBaseDeDatosExternas].habilitado = permitido(kPermisoBasesExternas);
  elementos_[bImpExp].habilitado = permitido(kPermisoImpExp) && !nube_;
  // No right is asked for this button; Mantenimiento() makes its own user check when it is
  // clicked.
  elementos_[bsMantenimiento].habilitado = !nube_;
  // Whoever may set up the companies of this database may point this
  // computer at another one.
  elementos_[bConexion].habilitado = elementos_[bCompanias].habilitado;
}

bool PaginaBaseDeDatos::pulsar(Boton b) {
  // The enabled state is checked here and not in the tools' own methods, so a click has to come
  // through pulsar() for the cloud rule to hold.
  if (!habilitado(b)) return false;
  switch (b) {
    case bCompanias:
      return Companias();
    case bImpExp:
      return ImportarExportar();
    case bBaseDeDatosExternas:
      return BasesDeDatosExternas();
    case bsMantenimiento:
      return Mantenimiento();
    case bLimpiarBaseDeDatos:
      // The page window supplies abrirLimpieza; until it has, the user gets a notice and that
      // call's result is returned.
      if (!abrirLimpieza) return ServicioVecino::avisarNoDisponible(QStringLiteral("La limpieza de la base de datos"));
      abrirLimpieza();
      return true;
    case bRespaldo: {
      const Respaldo r = RespaldoSimple();
      // Only a recorded request or a shown window counts as something done; the other outcomes,
      // SinConexion among them, give false.
      return r == Respaldo::Programado || r == Respaldo::Ventana;
    }
    case bConexion:
      return AsistenteConexion();
  }
  return false;
}

bool PaginaBaseDeDatos::abrirFicha(qint32 numero) {
  PeticionFicha p;
  p.numero = numero;
  p.padre = propietario;
  return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

bool PaginaBaseDeDatos::Companias() {
  // When the card could not be opened, the session's company is left as it is.
  if (!abrirFicha(kFichaCompanias)) return false;
  // The card may have changed the session's company or branch, or removed
  // it: the choice runs again whatever was done there.
  Servicio<ServiciosCompania>()->SeleccionarCompaniaSesion(false);
  return true;
}

bool PaginaBaseDeDatos::ImportarExportar() {
  // The button stays enabled until the next login; a right withdrawn since
  // then counts now.
  if (!permitido(kPermisoImpExp)) return false;
  return Servicio<ServiciosImpExp>()->VentanaImpExp(QString(), ventanaPropietaria);
}

bool PaginaBaseDeDatos::BasesDeDatosExternas() { return abrirFicha(kFichaBasesExternas); }

// Takes the first source available: the callback, then the workstation object, then a direct
// question about the database. The true passed along asks for the warning. With none of the three
// the answer is false and no warning is given from here.
bool PaginaBaseDeDatos::servidor() {
  if (esServidorBaseDatos) return esServidorBaseDatos(true);
  if (ctx_.estacion) return ctx_.estacion->EsServidorSQLLocal(true);
  return ctx_.db && InstanciaDB::EsServidorBaseDatos(*ctx_.db, true);
}

bool PaginaBaseDeDatos::Mantenimiento() {
  // The server check comes first, so on a computer that does not serve the database the DEF check
  // is never reached.
  if (!servidor()) return false;
  if (!Core::EsUsuarioDEF(true, ctx_.producto())) return false;
  // Another run of this program schedules the task with the connection
  // manager; it needs the administrator and reports its own outcome.
  const QString programa = ctx_.programa();
  // Both branches start the same program with the same arguments; the second serves a session
  // without the common-functions object.
  if (ctx_.zel) return ctx_.zel->EjecutarArchivo(programa, kArgumentoMantenimiento, 0, false, true);
  return EjecucionArchivos(ctx_.producto()).EjecutarArchivo(programa, kArgumentoMantenimiento, 0, false, true);
}

// Looks up the user's descriptive name for the stored request. The result is empty without a
// database, when the query fails or when no row matches; RespaldoSimple() then records the request
// with an empty name instead of stopping.
QString PaginaBaseDeDatos::descripcionUsuario(const QString& usuario) const {
  if (!ctx_.db) return {};
  QString nombre;
  clsRecordset rs;
  if (ctx_.db->AbrirRs(rs,
                       QStringLiteral("SELECT Descripcion FROM Usuarios WHERE idUsuario = ") +
                           ctx_.db->Sintaxis().Strg(usuario),
                       {.soloAvance = true, .avisarError = false})) {
    if (!rs.Eof()) nombre = rs.Texto(QStringLiteral("Descripcion"));
    rs.Close();
  }
  return nombre;
}

PaginaBaseDeDatos::Respaldo PaginaBaseDeDatos::RespaldoSimple() {
  if (!servidor()) return Respaldo::NoEsServidor;
  // The rights are asked again because the button's state merges them into one flag, while the
  // request and the manager's window each need them separately.
  const bool respaldar = permitido(kPermisoRespaldar);
  const bool restaurar = permitido(kPermisoRestaurar);
  if (!respaldar && !restaurar) {
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kCadenaSinDerechosRespaldo, ctx_.producto()), vb::Exclamation,
                             ctx_.producto());
    return Respaldo::SinDerechos;
  }
  if (!ctx_.opciones) return Respaldo::SinConexion;
  const QString cadena = ctx_.opciones->CadenaConexionDatabase();
  const QString fuente = ctx_.opciones->DatabaseDataSource();
  // Without a connection string the manager would have nothing to work on, so the method ends
  // before one is created.
  if (cadena.isEmpty()) return Respaldo::SinConexion;

  // The unique_ptr frees the manager on every return below, including the one that only records a
  // request.
  std::unique_ptr<IManejadorRespaldo> manejador = Servicio<FabricaManejadorRespaldo>()->Crear();
  manejador->DatosCompania(ctx_.compania(), ctx_.producto());
  manejador->SetCadenaConexion(cadena, fuente);
  // Asked only after the company names and the connection have been handed over.
  if (!manejador->Implementado()) return Respaldo::NoDisponible;

  // In this branch no window opens now. The request carries both rights as they stand today,
  // together with the date, so that the next start can tell what was granted.
  if (manejador->RequiereReiniciarParaBackup()) {
    SolicitudRespaldo s;
    s.respaldo = respaldar;
    s.restauracion = restaurar;
    s.fecha = ctx_.hoy();
    // Who asked is kept by his user id and name only: no password of his
    // ever goes into this computer's settings.
    const QString usuario = UsuarioActual::nombre();
    // Guardar() takes a partly written request back by itself, so a failure needs only the message
    // here.
    if (!s.Guardar(*ctx_.opciones, usuario, descripcionUsuario(usuario))) {
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo registrar la solicitud de respaldo en la configuración de "
                                              "este equipo. Inténtelo de nuevo."),
                               vb::Exclamation, QStringLiteral("Respaldo de Datos"));
      return Respaldo::NoProgramado;
    }
    ServicioMensajes::MsgBox(QStringLiteral("Cuando reinicie Velmora aparecerá la ventana que permite realizar "
                                            "respaldos"),
                             vb::Information, QStringLiteral("Respaldo de Datos"));
    return Respaldo::Programado;
  }
  // The rights have to be set before the window is shown, since the window call itself does not
  // carry them.
  manejador->SetPermisos(respaldar, restaurar);
  manejador->VentanaRespaldoDB(QString(), false);
  return Respaldo::Ventana;
}

// Works with a connection manager of its own and the default company and product names, not with
// those of ctx_. The session's open database is not touched, and the closing message appears only
// when the wizard returned true.
bool PaginaBaseDeDatos::AsistenteConexion() {
  clsZelDBCnxManager manejador;
  manejador.DatosCompania(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado);
  if (!manejador.FormMostrarAsistente()) return false;
  ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(63715), vb::Information,
                           FileTool::kProductoPredeterminado);
  return true;
}
