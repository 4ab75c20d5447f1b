#include "ProgramaActualizador.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QElapsedTimer>
#include <QVariant>

#include <exception>

#include "AyudanteInstalacion.h"
#include "CodigosSalidaActualizador.h"
#include "ExtraerVersion.h"
#include "actualizacion/ChequearActualizacionSQLPendiente.h"
#include "actualizacion/LecturaVersionPublicada.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/VerificadorFirma.h"
#include "arranque/MuteX.h"
#include "clsZelVuzazir.h"
#include "entorno/EntornoVelmora.h"
#include "log/clsFileLog.h"

namespace cs = CodigosSalidaActualizador;

namespace {
const QString kProgramasEnEjecucion =
    QStringLiteral("Se detectó que alguno de los programas está ejecutandose. Se abortará la operación.");

QString textoVersion(const VersionPrograma& v) {
  return QString::number(v.Major) + QLatin1Char('.') + QString::number(v.Minor) + QLatin1Char('.') +
         QString::number(v.Revision);
}

// The package and its signature go once the helper has read its own copy;
// nothing verified is left behind in the data folder.
void borrarPaquete(const QString& paquete) {
  QFile::remove(paquete);
  QFile::remove(UpdateEngine::RutaFirma(paquete));
}
}  // namespace

const QString ProgramaActualizador::kArchivoLog = QStringLiteral("Velmora_UpdaterLog.txt");
const QString ProgramaActualizador::kSufijoMarca = QStringLiteral("Updater");

ProgramaActualizador::ProgramaActualizador(Entorno entorno)
    : entorno_(std::move(entorno)), log_(std::make_unique<clsFileLog>()) {
  if (!entorno_.leerVersion) entorno_.leerVersion = [] { return ExtraerVersion::VersionProgramaPrincipal(); };
}

ProgramaActualizador::~ProgramaActualizador() = default;

QString ProgramaActualizador::RutaLog() {
  clsFileLog l;
  l.EstablecerNombreArchivoDestinoEnMisDocumentos(kArchivoLog);
  return l.ArchivoDestino();
}

void ProgramaActualizador::AgregarLog(const QString& texto) {
  log_->AgregarLog(texto, true);
  // Each line reaches the file as it happens: a run that is killed, or
  // that the installation ends, still leaves its trace.
  log_->Escribir();
}

bool ProgramaActualizador::hayProgramas() const { return MuteX::ExisteMutexAplicacion(QString(), true); }

bool ProgramaActualizador::esperarProgramas() {
  QElapsedTimer t;
  t.start();
  while (hayProgramas()) {
    if (t.elapsed() >= entorno_.esperaProgramasMs) return false;
    QThread::msleep(static_cast<unsigned long>(qMax(1, entorno_.intervaloMs)));
  }
  return true;
}

int ProgramaActualizador::Ejecutar(const QStringList& argumentos) {
  log_->EstablecerNombreArchivoDestinoEnMisDocumentos(kArchivoLog);
  EntornoVelmora::asegurarCarpeta(QFileInfo(log_->ArchivoDestino()).absolutePath());
  AgregarLog(QStringLiteral("Iniciando VelmoraUpdater"));
  AgregarLog(QStringLiteral("Log Preparado"));

  // Any other argument is ignored, as it always was; a handed-over package
  // must come with its signature file.
  const qsizetype i = argumentos.indexOf(QStringLiteral("--instalar"));
  if (i >= 0) {
    if (argumentos.size() < i + 4 || argumentos.at(i + 2) != QStringLiteral("--firma") ||
        argumentos.at(i + 1).isEmpty() || argumentos.at(i + 3).isEmpty()) {
      AgregarLog(QStringLiteral("Argumentos no válidos: se espera --instalar <paquete> --firma <archivo>"));
      return cs::kArgumentosInvalidos;
    }
    if (!MuteX::CrearMutexAplicacion(kSufijoMarca, true, true)) return cs::kOtroActualizador;
    AgregarLog(QStringLiteral("Mutex Creado"));
    // The program that handed the package over is ending now.
    if (!esperarProgramas()) {
      AgregarLog(kProgramasEnEjecucion);
      return cs::kProgramaEnEjecucion;
    }
    return instalar(argumentos.at(i + 1), argumentos.at(i + 3));
  }
  return distribucion();
}

int ProgramaActualizador::distribucion() {
  if (hayProgramas()) {
    AgregarLog(kProgramasEnEjecucion);
    return cs::kProgramaEnEjecucion;
  }
  if (!MuteX::CrearMutexAplicacion(kSufijoMarca, true, true)) return cs::kOtroActualizador;
  AgregarLog(QStringLiteral("Mutex Creado"));
  QString paquete;
  int codigo = cs::kErrorInesperado;
  try {
    codigo = objetosYVersion(paquete);
  } catch (...) {
    // The objects were let go on the way out of objetosYVersion.
    AgregarLog(QStringLiteral("Error en el procedimiento inicial del sistema. Cerrar Objetos"));
    return cs::kErrorInesperado;
  }
  if (paquete.isEmpty()) return codigo;
  return instalar(paquete, UpdateEngine::RutaFirma(paquete));
}

// Steps 5 to 11: the shared objects, the pending database update, the
// installed and the published versions, the package. The objects are let
// go before anything is installed.
int ProgramaActualizador::objetosYVersion(QString& paquete) {
  paquete.clear();
  AgregarLog(QStringLiteral("Instanciando Vuzazir"));
  clsZelVuzazir zel;
  zel.EstablecerDatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"));
  AgregarLog(QStringLiteral("Instanciando DB"));
  AgregarLog(QStringLiteral("Instanciando SQL"));
  clsDB* db = nullptr;
  try {
    db = entorno_.abrirBaseDatos ? entorno_.abrirBaseDatos(zel) : nullptr;
  } catch (...) {
    AgregarLog(QStringLiteral("Error generando objetos"));
    return cs::kSinBaseDeDatos;
  }
  if (!db) return cs::kSinBaseDeDatos;
  struct Cierre {
    std::function<void()> f;
    ~Cierre() {
      if (f) f();
    }
  } cierre{entorno_.cerrarBaseDatos};

  AgregarLog(QStringLiteral("Objetos Listos"));
  QVariant pendiente;
  if (zel.Registro_GetValor(QString(), ChequearActualizacionSQLPendiente::kValorRegistro, pendiente, eCadena,
                            QString()) &&
      !pendiente.toString().trimmed().isEmpty()) {
    AgregarLog(QStringLiteral("Se detecto una actualizacion de base de datos pendiente, cerrar programa"));
    return cs::kActualizacionSQLPendiente;
  }
  // No administrator account is kept anywhere: nothing to read or log.
  AgregarLog(QStringLiteral("Objetos Abiertos"));

  const std::optional<VersionPrograma> instalada = entorno_.leerVersion();
  if (!instalada) return cs::kSinVersionInstalada;
  AgregarLog(QStringLiteral("Version Velmora Actual: ") + textoVersion(*instalada));

  UpdateEngine motor(zel, *db, *instalada);
  const LecturaVersionPublicada l = motor.LeerVersionPublicada(db, true, *instalada);
  if (!l.leida) {
    AgregarLog(QStringLiteral("No se pudo leer la versión publicada"));
    return cs::kSinVersionPublicada;
  }
  if (l.sinRegistro || l.alDia) {
    motor.BorrarActualizacionPendiente();
    AgregarLog(QStringLiteral("ActualizarVersionDistribucion: Verdadero"));
    return cs::kAlDia;
  }
  if (l.programaMasReciente) return cs::kProgramaMasReciente;

  QString ruta;
  const ResultadoInstalacion r = motor.InstalarActualizacion(true, &ruta);
  AgregarLog(QStringLiteral("Cerrar Objetos"));
  if (r != ResultadoInstalacion::EntregadaAlLlamador || ruta.isEmpty())
    return r == ResultadoInstalacion::Rechazada ? cs::kPaqueteRechazado : cs::kSinPaquete;
  paquete = ruta;
  return cs::kAlDia;
}

int ProgramaActualizador::instalar(const QString& paquete, const QString& archivoFirma) {
  const AyudanteInstalacion ayudante(entorno_.pkexec, entorno_.ayudante);
  AgregarLog(QStringLiteral("Ejecutar Archivo: ") + paquete + QStringLiteral(", ") + ayudante.RutaAyudante() +
             QStringLiteral(", ") + QFileInfo(paquete).absolutePath());
  if (!ayudante.Disponible()) {
    AgregarLog(QStringLiteral("No se encontró el programa de instalación ") + ayudante.RutaAyudante());
    return cs::kAyudanteNoDisponible;
  }
  const QByteArray firma = VerificadorFirma::LeerArchivoFirma(archivoFirma);
  if (firma.isEmpty() || !QFileInfo(paquete).isFile()) {
    AgregarLog(QStringLiteral("No se puede leer el paquete o su firma"));
    borrarPaquete(paquete);
    return cs::kPaqueteRechazado;
  }
  const AyudanteInstalacion::Resultado r = ayudante.Ejecutar(paquete, firma);
  if (!r.iniciado) {
    AgregarLog(QStringLiteral("No se pudo iniciar ") + ayudante.RutaPkexec());
    return cs::kAyudanteNoDisponible;
  }
  if (r.normal && (r.codigo == cs::kPkexecCancelado || r.codigo == cs::kPkexecNoAutorizado)) {
    AgregarLog(QStringLiteral("Instalación no autorizada (pkexec ") + QString::number(r.codigo) +
               QStringLiteral(")"));
    return cs::kAutorizacionDenegada;
  }
  // The helper has had its own copy; this one is of no more use.
  borrarPaquete(paquete);
  AgregarLog(QStringLiteral("Instalación terminada con código ") + (r.normal ? QString::number(r.codigo)
                                                                             : QStringLiteral("anormal")));
  if (!r.normal) return cs::kInstalacionFallida;
  if (r.codigo == cs::kAyudanteInstalado) return cs::kInstalado;
  if (r.codigo > cs::kAyudanteInstalado && r.codigo < cs::kAyudanteFallo) return cs::kInstalacionRechazada;
  return cs::kInstalacionFallida;
}
