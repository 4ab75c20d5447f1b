#include "clsZelDBCnxManager.h"

#include "RespuestasAsistente.h"

#include "clsManejadorRespaldo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>
#include <memory>

#include "ActualizadorBaseDatos.h"
#include "ArchivoComandoRespaldo.h"
#include "CadenasDBCnxManager.h"
#include "DialogosDBCnxManager.h"
#include "MantenimientoBasesDatos.h"
#include "PublicadorActualizacion.h"
#include "EjecutorAccionesSQL.h"
#include "EstadoDBCnxManager.h"
#include "IVentanaIconoRespaldo.h"
#include "IAsistenteConexion.h"
#include "IPresentacionAcciones.h"
#include "IVentanaProgresoCreacion.h"
#include "RegistroServicios.h"
#include "RegistroDBCnxManager.h"
#include "UbicacionScripts.h"
#include "clsZelVuzazir.h"
#include "CadenaConexion.h"
#include "mensajes/ServicioMensajes.h"

namespace {
std::atomic<int> contadorConexiones{0};

bool mismaRuta(const QString& a, const QString& b) {
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The connection template's embedded database, not created yet.
bool EmbebidaPendiente(const ListaConexiones& lista, const QString& cadenaLeida) {
  const CadenaConexion c = CadenaConexion::leer(cadenaLeida);
  const QString archivo = c.valor(QStringLiteral("Data Source"));
  return c.proveedor().compare(QStringLiteral("QSQLITE"), Qt::CaseInsensitive) == 0 &&
         !lista.RutaBaseEmbebida.isEmpty() && mismaRuta(archivo, lista.RutaBaseEmbebida) &&
         !QFileInfo::exists(archivo);
}

// The file's content on the disk before it is moved into place.
bool alDisco(const QString& archivo) {
  const int fd = ::open(QFile::encodeName(archivo).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}
}  // namespace

clsZelDBCnxManager::clsZelDBCnxManager() {
  auto& estado = EstadoDBCnxManager::actual();
  estado.SintaxisScripts = esSQL_MS;
  estado.NombreDB = QStringLiteral("VelmoraSystems");
}

clsZelDBCnxManager::~clsZelDBCnxManager() = default;

bool clsZelDBCnxManager::NoDisponible(const QString& funcion, bool mostrar) const {
  const QString texto = CadenasDBCnxManager::TextoRecurso(36901) + QStringLiteral(" (") + funcion + u')';
  RegistroDBCnxManager::RegistrarError(texto, QString(), false);
  if (mostrar) ServicioMensajes::MsgBox(texto, vb::Information, EstadoDBCnxManager::actual().NombreProducto);
  return false;
}

bool clsZelDBCnxManager::FormMostrarAsistente() {
  auto& estado = EstadoDBCnxManager::actual();
  if (estado.NombreCompania.isEmpty() || estado.NombreProducto.isEmpty()) return false;
  if (!RegistroServicios::Instalado<IAsistenteConexion>()) return NoDisponible(QStringLiteral("FormMostrarAsistente"), true);
  return Servicio<IAsistenteConexion>()->Mostrar();
}

void clsZelDBCnxManager::DatosCompania(const QString& NombreCompania, const QString& NombreProducto, bool,
                                       const QString& NombreDB) {
  auto& estado = EstadoDBCnxManager::actual();
  estado.NombreCompania = NombreCompania;
  estado.NombreProducto = NombreProducto;
  if (!NombreDB.isEmpty()) estado.NombreDB = NombreDB;
  estado.Vuzazir().EstablecerDatosCompania(NombreCompania, NombreProducto);
  estado.Conexiones.CargarConexiones(estado.NombreCompania, estado.NombreProducto, estado.NombreDB);
}

bool clsZelDBCnxManager::vCargarConfiguracionConexion(bool, const QString&, const QString&) {
  auto& estado = EstadoDBCnxManager::actual();
  estado.Conexiones.CargarConexiones(estado.NombreCompania, estado.NombreProducto, estado.NombreDB);
  return false;
}

bool clsZelDBCnxManager::ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo,
                                        bool& OptimizarConexionRemota, bool IniciaComoVelmoraWeb) {
  int puntero = -1;
  return ConexionActual(Nombre, Cadena, Catalogo, OptimizarConexionRemota, IniciaComoVelmoraWeb, -1, puntero);
}

bool clsZelDBCnxManager::ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo,
                                        bool& OptimizarConexionRemota, bool IniciaComoVelmoraWeb, int ObligarPuntero,
                                        int& PunteroResultanteConexion) {
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  QString nombre, cadena, catalogo;
  bool remota = false;
  int puntero = -1;
  // Only the template's embedded database is created here; any other
  // missing file is a database that went away, and a fresh one would hide it.
  auto embebidaPendiente = [&lista](const QString& cadenaLeida) { return EmbebidaPendiente(lista, cadenaLeida); };
  for (;;) {
    if (!lista.ObtenerConexionActual(nombre, cadena, catalogo, remota, IniciaComoVelmoraWeb, ObligarPuntero, puntero))
      return false;
    // A first start: before this computer gets a database of its own (and
    // is asked for a company), the person may join the shop's server.
    if (!embebidaPendiente(cadena) || IniciaComoVelmoraWeb || !OfrecerUnirseAServidor()) break;
    // The wizard saved the connection to use; it is read again.
  }

  const QString archivo = CadenaConexion::leer(cadena).valor(QStringLiteral("Data Source"));
  if (embebidaPendiente(cadena)) {
    QString error;
    std::unique_ptr<IPresentacionAcciones> progreso;
    if (const auto ventana = RegistroServicios::instalado<IVentanaProgresoCreacion>();
        ventana && !ServicioMensajes::desatendido())
      progreso = ventana->Crear(CadenasDBCnxManager::TextoRecurso(63722));
    const bool creada = CrearBaseEmbebida(archivo, UbicacionScripts::Carpeta(), &error, progreso.get());
    progreso.reset();
    if (!creada) {
      const QString texto = CadenasDBCnxManager::TextoRecurso(36902) + QStringLiteral("\r\n") + archivo +
                            QStringLiteral("\r\n") + error;
      RegistroDBCnxManager::RegistrarError(texto, QString(), false);
      ServicioMensajes::MsgBox(texto, vb::Critical, EstadoDBCnxManager::actual().NombreProducto);
      return false;
    }
  }
  // A restore of this server database killed half-way left its working
  // databases (a full copy of the data among them) on the server: the
  // first start after it removes them and says so, once. While the server
  // does not answer it is looked at again at the next connection.
  static bool revisada = false;
  if (!revisada && CadenaConexion::leer(cadena).proveedor().trimmed().compare(QStringLiteral("QMYSQL"),
                                                                               Qt::CaseInsensitive) == 0) {
    const QString aviso = clsManejadorRespaldo::AvisoRestauracionInterrumpida(cadena, catalogo, &revisada);
    if (!aviso.isEmpty()) ServicioMensajes::MsgBox(aviso, vb::Information, EstadoDBCnxManager::actual().NombreProducto);
  }
  Nombre = nombre;
  Cadena = cadena;
  Catalogo = catalogo;
  OptimizarConexionRemota = remota;
  PunteroResultanteConexion = puntero;
  return true;
}

bool clsZelDBCnxManager::OfrecerUnirseAServidor() {
  // Only a person in front of the program, with the wizard at hand.
  if (ServicioMensajes::desatendido() || !RegistroServicios::Instalado<IAsistenteConexion>()) return false;
  const QString texto = CadenasDBCnxManager::TextoRecurso(63720) + QStringLiteral("\r\n\r\n") +
                        CadenasDBCnxManager::TextoRecurso(63721);
  while (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2,
                                  EstadoDBCnxManager::actual().NombreProducto) == vb::Yes) {
    // The wizard opens on the answer just given: this computer joins a
    // server. A wizard closed without a connection asks again: the person
    // may still choose this computer's own database.
    auto& respuestas = RespuestasAsistente::actual();
    respuestas.EntornoPropuesto = RespuestasAsistente::kEstacion;
    const bool unido = FormMostrarAsistente();
    respuestas.EntornoPropuesto = RespuestasAsistente::kEmbebida;
    if (unido) return true;
  }
  return false;
}

bool clsZelDBCnxManager::CrearBaseEmbebida(const QString& archivo, const QString& carpetaScripts, QString* error,
                                           IPresentacionAcciones* presentacion) {
  auto fallar = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  if (carpetaScripts.isEmpty() || !QFileInfo(QDir(carpetaScripts).filePath(QStringLiteral("schema.cm"))).isFile())
    return fallar(QStringLiteral("No se encuentran los archivos de la base de datos (schema.cm)"));
  if (QFileInfo::exists(archivo)) return fallar(QStringLiteral("El archivo ya existe"));
  QDir().mkpath(QFileInfo(archivo).absolutePath());
  const QString temporal = archivo + QStringLiteral(".nuevo");
  QFile::remove(temporal);
  QFile::remove(temporal + QStringLiteral("-journal"));

  const QString nombreConexion = QStringLiteral("zel_dbcnx_crear_%1").arg(++contadorConexiones);
  bool ok = false;
  QString motivo;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombreConexion);
    db.setDatabaseName(temporal);
    if (!db.open()) {
      motivo = db.lastError().text();
    } else {
      QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
      // The file is a scratch copy until it is moved into place, and a
      // creation that fails is thrown away: each of the scripts' statements
      // need not reach the disk on its own (more than a thousand waits on a
      // spinning disk). The whole file is flushed once before the move.
      QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
      QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
      EjecutorAccionesSQL ejecutor(db, carpetaScripts);
      ejecutor.DatabaseEstaCreadaYEnBlanco = true;
      ejecutor.Desatendido = true;
      ejecutor.EstablecerPresentacion(presentacion);
      QString descripcion;
      ok = ejecutor.CrearBaseDeDatos(descripcion);
      if (!ok)
        motivo = ejecutor.UltimoError().isEmpty() ? ejecutor.Log() : ejecutor.UltimoError();
      else
        RegistroDBCnxManager::RegistrarInformacion(QStringLiteral("Base de datos creada: ") + archivo);
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombreConexion);
  if (ok && !alDisco(temporal)) {
    ok = false;
    motivo = QStringLiteral("No se pudo escribir la base de datos nueva en el disco");
  }
  if (ok && !QFile::rename(temporal, archivo)) {
    ok = false;
    motivo = QStringLiteral("No se pudo mover la base de datos nueva a su lugar");
  }
  if (!ok) {
    QFile::remove(temporal);
    QFile::remove(temporal + QStringLiteral("-journal"));
    // The message that follows always says why.
    return fallar(motivo.trimmed().isEmpty() ? CadenasDBCnxManager::TextoRecurso(63723) : motivo);
  }
  return true;
}

void clsZelDBCnxManager::VentanaDiagnosticoConexion(QString& vCadenaConexion) {
  DialogosDBCnxManager::VentanaDiagnosticoConexion(vCadenaConexion);
}

void clsZelDBCnxManager::ProgramarIconoConexion() {
  if (const auto ventana = RegistroServicios::instalado<IVentanaIconoRespaldo>(); ventana && !ServicioMensajes::desatendido())
    ventana->Mostrar();
  else
    NoDisponible(QStringLiteral("ProgramarIconoConexion"), true);
}

bool clsZelDBCnxManager::RespaldoAutomatico(QString Archivo) {
  // What a command file may do by itself is a backup: restoring needs the
  // right a user holds, which an opened file does not carry.
  return ArchivoComandoRespaldo::Ejecutar(Archivo, true, false);
}

bool clsZelDBCnxManager::ActualizarDB(const QString& NombreExe, int Major, int Minor, int Revision,
                                      bool ForzarPublicacion) {
  auto& estado = EstadoDBCnxManager::actual();
  const QString titulo = CadenasDBCnxManager::texto(36599);
  bool todas = true;
  bool resultado = false;
  bool alguna = false;
  bool porCrear = false;
  // At an interactive start each update shows its progress, and the
  // person is told at the end what was done.
  std::shared_ptr<IVentanaProgresoCreacion> ventana;
  if (!ServicioMensajes::desatendido()) ventana = RegistroServicios::instalado<IVentanaProgresoCreacion>();
  QStringList hechas;
  informe_.clear();
  for (const typeConexion& c : estado.Conexiones.Lista) {
    // The template's embedded database not created yet (a first start) has
    // nothing to bring up to date: it is made at the program's version when
    // first opened. Any other missing file is a database that went away.
    if (EmbebidaPendiente(estado.Conexiones, c.CadenaConexion)) {
      porCrear = true;
      continue;
    }
    alguna = true;
    ActualizadorBaseDatos actualizador(c.CadenaConexion, c.Catalogo, UbicacionScripts::Carpeta());
    ActualizadorBaseDatos::Resultado r;
    {
      // The window appears with the run's first step: a database already
      // current shows none.
      std::unique_ptr<IPresentacionAcciones> progreso;
      if (ventana)
        progreso = ventana->Crear(QStringLiteral("Actualizando la base de datos %1 a la versión de este programa. "
                                                 "Espere, por favor: no apague el equipo.")
                                      .arg(c.Nombre));
      actualizador.EstablecerPresentacion(progreso.get());
      r = actualizador.Actualizar();
      actualizador.EstablecerPresentacion(nullptr);
    }
    if (r == ActualizadorBaseDatos::Resultado::Actualizada) {
      const QString hecho = actualizador.Resumen(c.Nombre);
      RegistroDBCnxManager::RegistrarInformacion(QStringLiteral("Base de datos actualizada ") + hecho);
      hechas << hecho;
      informe_ << hecho;
    } else if (r == ActualizadorBaseDatos::Resultado::AlDia) {
      // What was checked is said even when there was nothing to do.
      informe_ << QStringLiteral("«%1»: ya está en la versión %2 de estos scripts; no había nada que actualizar.")
                      .arg(c.Nombre)
                      .arg(actualizador.VersionNueva());
    } else {
      informe_ << QStringLiteral("«%1»: no se actualizó. %2").arg(c.Nombre, actualizador.Error()).trimmed();
    }
    if (r == ActualizadorBaseDatos::Resultado::SinConexion) {
      todas = false;
      const QString texto = CadenasDBCnxManager::texto(36598) + c.Nombre + QStringLiteral("\r\n\r\n") +
                            actualizador.Error();
      RegistroDBCnxManager::RegistrarError(texto, QString(), false);
      ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
      continue;
    }
    if (r == ActualizadorBaseDatos::Resultado::SinPermiso) {
      // Nothing was changed: the update waits for the server computer.
      todas = false;
      resultado = false;
      ServicioMensajes::MsgBox(actualizador.Error(), vb::Exclamation, CadenasDBCnxManager::TextoRecurso(63917));
      continue;
    }
    const bool ok = ActualizadorBaseDatos::Exito(r);
    resultado = ok;
    if (!ok) {
      todas = false;
      // 63912: what became of the database; 63913: where to read more.
      const int estadoBase = r == ActualizadorBaseDatos::Resultado::Danada        ? 63914
                             : r == ActualizadorBaseDatos::Resultado::SinRespaldo ? 63915
                             : r == ActualizadorBaseDatos::Resultado::Ocupada     ? 63938
                                                                                  : 63916;
      const QString texto = CadenasDBCnxManager::TextoRecurso(63912) + u' ' + c.Nombre + QStringLiteral(" .\r\n\r\n") +
                            CadenasDBCnxManager::TextoRecurso(estadoBase) + QStringLiteral("\r\n\r\n") +
                            CadenasDBCnxManager::TextoRecurso(63913);
      RegistroDBCnxManager::RegistrarError(texto, actualizador.Error(), false);
      if (!actualizador.Log().isEmpty()) RegistroDBCnxManager::RegistrarInformacion(actualizador.Log());
      ServicioMensajes::MsgBox(texto, vb::Exclamation, CadenasDBCnxManager::TextoRecurso(63917));
    }
    if (NombreExe.isEmpty() || !(ok || ForzarPublicacion)) continue;
    if (c.OptimizarConexionRemota &&
        ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(63918), vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                 CadenasDBCnxManager::TextoRecurso(63919)) != vb::Yes)
      continue;
    QString error;
    const PublicadorActualizacion::Resultado p = PublicadorActualizacion::Publicar(
        c.CadenaConexion, c.Catalogo, estado.NombreProducto, NombreExe, Major, Minor, Revision, &error);
    using P = PublicadorActualizacion::Resultado;
    // A version already published and a file that is no installer are
    // quietly left alone; everything else that kept the installer out is told.
    if (p != P::Publicado && p != P::NoEsNueva && p != P::ArchivoInvalido)
      ServicioMensajes::MsgBox(error, vb::Exclamation, CadenasDBCnxManager::TextoRecurso(63919));
  }
  if (ventana && !hechas.isEmpty())
    ServicioMensajes::MsgBox(QStringLiteral("Se actualizaron las bases de datos de %1:\r\n\r\n").arg(estado.NombreProducto) +
                                 hechas.join(QStringLiteral("\r\n\r\n")),
                             vb::Information, titulo);
  if (todas)
    estado.Vuzazir().Registro_SetValor(QString(), QStringLiteral("ActualizadorSQLPendiente"), QString(), eCadena);
  // Only a database still to be created: nothing needed bringing up to date.
  return alguna ? resultado : porCrear;
}

bool clsZelDBCnxManager::HayBaseDeDatos() {
  const auto& lista = EstadoDBCnxManager::actual().Conexiones;
  for (const typeConexion& c : lista.Lista)
    if (!c.CadenaConexion.trimmed().isEmpty() && !EmbebidaPendiente(lista, c.CadenaConexion)) return true;
  return false;
}

bool clsZelDBCnxManager::MantenimientoDB(bool& Interactivo, QString&) {
  return MantenimientoBasesDatos(Interactivo).Ejecutar();
}
