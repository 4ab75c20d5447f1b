/*
 * Decides when a background transmission starts and launches it as a second instance of the
 * program. The timer hook and the after-sale trigger each run their own tests and then meet in
 * EjecutarTransmisionSegundoPlano, which looks for the transmission mark, builds the arguments and
 * calls the launcher. The replaceable functions and the last address read share one mutex; the
 * call count is a separate atomic.
 */
#include "intercambio/basConexionAutomaticaVWEB.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <atomic>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "arranque/MuteX.h"
#include "b2b/basB2B.h"
#include "clsDB.h"
#include "intercambio/ReservaTransmisionVWEB.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"
#include "nucleo/Core.h"
#include "opciones/clsOpcionManager.h"
#include "opciones/enumIndiceOpcionesSistema.h"

namespace {

// The call that acts: the main window calls once when it prepares its start
// page and then every thirty seconds, so this one comes about a minute and a
// half after the window opened.
constexpr qint32 kLlamadaQueActua = 4;

// The mutex guards the other three fields; it is held only to copy or assign them, never while one
// of the functions runs.
struct Estado {
  QMutex m;
  basConexionAutomaticaVWEB::Arrancador arrancador;
  basConexionAutomaticaVWEB::LectorOpcion lectorOpcion;
  QString servidor;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Estado& estado() {
  static Estado e;
  return e;
}

std::atomic<qint32>& llamadas() {
  static std::atomic<qint32> n{0};
  return n;
}

// Zero stands both for the option being off and for a value that cannot be read (no application,
// no option manager, an exception), so a failed read starts nothing.
qint32 opcionImpresoraFiscal() {
  basConexionAutomaticaVWEB::LectorOpcion lector;
  {
    // Copied out so that the reader runs without the lock: QMutex is not recursive, and a reader
    // that called back into this class would block itself.
    QMutexLocker l(&estado().m);
    lector = estado().lectorOpcion;
  }
  if (lector) return lector();
  Aplicacion* a = AplicacionActual::get();
  if (!a || !a->clsOpcionManager()) return 0;
  try {
    return a->clsOpcionManager()->NumeroOpcion(eImpresoraFiscalHabilitada, true);
  } catch (...) {
    return 0;
  }
}

bool transmisionEnCurso() {
  return MuteX::ExisteMutexAplicacion(ReservaTransmisionVWEB::Sufijo(), true);
}

}  // namespace

void basConexionAutomaticaVWEB::EstablecerArrancador(Arrancador a) {
  QMutexLocker l(&estado().m);
  estado().arrancador = std::move(a);
}

void basConexionAutomaticaVWEB::EstablecerLectorOpcion(LectorOpcion lector) {
  QMutexLocker l(&estado().m);
  estado().lectorOpcion = std::move(lector);
}

// The settings are read before the lock is taken. The trimmed address replaces the remembered one
// even when it is empty, so Servidor() can go from an address back to empty.
QString basConexionAutomaticaVWEB::LeerServidorB2B(clsDB& db, const clsZelVuzazir* zel) {
  QString servidor;
  if (zel) {
    qint32 puerto = 0;
    basB2B::ObtenerServidorB2B(db, *zel, servidor, puerto);
  } else {
    qint32 tipo = 0;
    qint32 largo = 0;
    if (!db.Get_Variable(basB2B::VariableServidor(), tipo, servidor, largo)) servidor.clear();
  }
  servidor = servidor.trimmed();
  QMutexLocker l(&estado().m);
  estado().servidor = servidor;
  return servidor;
}

QString basConexionAutomaticaVWEB::Servidor() {
  QMutexLocker l(&estado().m);
  return estado().servidor;
}

qint32 basConexionAutomaticaVWEB::Llamadas() { return llamadas().load(); }

void basConexionAutomaticaVWEB::ReiniciarLlamadas() { llamadas() = 0; }

void basConexionAutomaticaVWEB::ComprobarTransmisionAutomatica() {
  // Counted whatever happens next: once past the fourth call the hook never
  // acts again in this process.
  if (++llamadas() != kLlamadaQueActua) return;
  if (opcionImpresoraFiscal() == 0) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  Aplicacion* a = AplicacionActual::get();
  const QString servidor = LeerServidorB2B(*db, a ? a->Zel() : nullptr);
  // The same test as the client's own: an unconfigured exchange points at
  // "localhost" in whatever case it was typed.
  if (servidor.isEmpty() || servidor.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return;
  // The empty company code makes Argumentos leave out the second argument, which stands for every
  // company.
  EjecutarTransmisionSegundoPlano(false, QStringLiteral("/reportarventas"), QString());
}

// Depends on the point's own capability flag; unlike the timer hook, it looks at neither the
// printer option nor the server address.
void basConexionAutomaticaVWEB::TransmitirDespuesDeVenta(bool huboDocumentos) {
  if (!huboDocumentos) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  clsVWEBCapacidadesCliente capacidades;
  bool encontrado = false;
  // A read that works but finds no row for the branch counts as no permission, the same as a
  // failed read.
  if (!capacidades.Refrescar(*db, d.idCompania, d.idCompaniaSede, encontrado) || !encontrado) return;
  if (!capacidades.PtoConectarDespuesDeEmitirDocumentoDeVenta()) return;
  EjecutarTransmisionSegundoPlano(false, QStringLiteral("/reportarventas"), d.idCompania);
}

// For example, true, " /reportarventas " and " DEF " give the two arguments "/reportarventas2" and
// "DEF"; a blank company gives a list of one.
QStringList basConexionAutomaticaVWEB::Argumentos(bool mostrarVentana, const QString& interruptor,
                                                  const QString& codigoCompania) {
  QStringList a{interruptor.trimmed() + (mostrarVentana ? QStringLiteral("2") : QString())};
  const QString compania = codigoCompania.trimmed();
  if (!compania.isEmpty()) a << compania;
  return a;
}

bool basConexionAutomaticaVWEB::EjecutarTransmisionSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                                                const QString& codigoCompania) {
  // A transmission running now would refuse the new instance at its start:
  // none is started at all.
  if (transmisionEnCurso()) return false;
  const QStringList argumentos = Argumentos(mostrarVentana, interruptor, codigoCompania);
  const QString programa = QCoreApplication::applicationFilePath();
  const QString carpeta = QCoreApplication::applicationDirPath();
  Arrancador arrancador;
  {
    QMutexLocker l(&estado().m);
    arrancador = estado().arrancador;
  }
  // Called outside the lock, so a launcher may itself use the setters. Its result is returned as
  // it comes.
  if (arrancador) return arrancador(programa, argumentos, carpeta);
  return QProcess::startDetached(programa, argumentos, carpeta);
}
