#include "sincronizacion/RefrescoSaldosActores.h"

#include <QDateTime>
#include <QMutex>


#include "TrabajoConexionPropia.h"
#include "clsDB.h"
#include "cuentas/IAvanceSaldos.h"
#include "cuentas/RefrescoSaldosCuentas.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/ProgresoEntreHilos.h"

namespace {

QMutex g_mutex;
std::function<SesionCaja()> g_fuente;

SesionCaja sesionActual() {
  QMutexLocker l(&g_mutex);
  return g_fuente ? g_fuente() : SesionCaja::DeLaAplicacion();
}

// The refresh's reports turned into the frame's log lines and bar.
class AvanceEnLog : public IAvanceSaldos {
 public:
  explicit AvanceEnLog(IProgresoProceso& p) : p_(p) {}
  void Titulo(const QString& texto) override { p_.TituloProceso(texto); }
  void Paso(const QString& texto) override {
    p_.AgregarLog(texto);
    total_ = -1;
  }
  void Progreso(int hechos, int total) override {
    if (total != total_) {
      total_ = total;
      p_.IniciarProgreso(total);
    }
    p_.AvanzarProgreso(hechos, false);
  }
  void Registro(const QString& texto) override {
    p_.IniciarProgreso(100, true);
    const bool ok = texto == u"OK";
    p_.LogOK(ok);
    if (!ok) {
      QString motivo = texto;
      if (motivo.startsWith(QStringLiteral("ERROR: "))) motivo.remove(0, 7);
      p_.AgregarLog(motivo);
    }
    ok_ = ok_ && ok;
  }
  bool TodoOK() const { return ok_; }

 private:
  IProgresoProceso& p_;
  int total_ = -1;
  bool ok_ = true;
};

}  // namespace

void RefrescoSaldosActores::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::RefrescarSaldosCuentas, &RefrescoSaldosActores::RefrescarSaldosActores);
}

void RefrescoSaldosActores::FuenteSesion(std::function<SesionCaja()> fuente) {
  QMutexLocker l(&g_mutex);
  g_fuente = std::move(fuente);
}

bool RefrescoSaldosActores::RefrescarSaldosActores(ContextoProceso& contexto, const ArgumentosProceso&) {
  SesionCaja sesion = sesionActual();
  // The server's instant is read here, once, before any list is opened:
  // every party of the run is aged against it, and the worker never
  // reaches the program's own connection for it.
  const QDateTime corte = sesion.Ahora();
  sesion.ahora = [corte] { return corte; };
  AvanceEnLog log(contexto.Progreso);

  const QString cadena = TrabajoConexionPropia::CadenaPara(contexto.Local);
  if (cadena.isEmpty()) {
    const bool ok = RefrescoSaldosCuentas(contexto.Local, sesion).Ejecutar(&log);
    return ok && log.TodoOK();
  }

  // The balances are worked on a connection of their own; each report
  // reaches the window on its thread, which keeps painting meanwhile.
  ProgresoEntreHilos relevo(contexto.Progreso);
  bool ok = false;
  QString errorConexion;
  const bool abierta = TrabajoConexionPropia::Ejecutar(
      cadena, QStringLiteral("RefrescoSaldos"),
      [&](clsDB& db) {
        AvanceEnLog avance(relevo);
        ok = RefrescoSaldosCuentas(db, sesion).Ejecutar(&avance) && avance.TodoOK();
      },
      false, &errorConexion);
  if (!abierta) {
    contexto.Progreso.AgregarLog(QStringLiteral("No se pudo abrir una conexión para actualizar los saldos: ") +
                                 errorConexion);
    return contexto.Progreso.LogOK(false);
  }
  return ok && log.TodoOK();
}
