#include "computed/EjecucionReporteTemporal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>

#include <atomic>
#include <exception>

#include "AperturaConexion.h"
#include "busqueda/HiloBusqueda.h"
#include "clsDB.h"
#include "computed/ConstructorReporteTemporal.h"
#include "computed/ConstructoresReporteTemporal.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/FuncionesReporteTemporal.h"
#include "computed/ProgresoReporteTemporal.h"
#include "errores/ErrorVB.h"

// What the window's thread and the worker share for one run. The builder
// and the values it starts from are set before the worker starts and only
// the worker touches them afterwards; the cancel flag is read by both.
struct EjecucionReporteTemporal::Corrida {
  std::unique_ptr<ConstructorReporteTemporal> constructor;
  ProgresoReporteTemporalMudo mudo;
  // The values of the run as the window's thread filled them and the
  // builder's questions answered them (on the caller's connection).
  std::unique_ptr<ContextoReporteTemporal> valores;
  std::atomic<bool> cancelado{false};
};

namespace {

using Corrida = EjecucionReporteTemporal::Corrida;

struct Resultado {
  QString id;
  QString descriptor;
  QStringList errores;
  bool cancelada = false;
};

// The progress of a worker, passed on to the run's object on its own
// thread; the object may be gone by then. A builder moves its bar once a
// row: the moves are gathered and passed on a few times a second, so that
// the window never falls behind repainting rows long written.
class ProgresoEnHilo : public ProgresoReporteTemporal {
 public:
  static constexpr int kIntervaloMs = 40;

  ProgresoEnHilo(QPointer<EjecucionReporteTemporal> destino, const Corrida& corrida)
      : destino_(std::move(destino)), corrida_(corrida) {}
  ~ProgresoEnHilo() override { enviarEstado(); }

  void Titulo(const QString& texto) override {
    enviarEstado();
    enviar([texto](EjecucionReporteTemporal& e) { emit e.Titulo(texto); });
  }
  void PrenderProgreso(int minimo, int maximo, int valor) override {
    enviarEstado();
    enviar([=](EjecucionReporteTemporal& e) { emit e.PrenderProgreso(minimo, maximo, valor); });
  }
  void EstadoProgreso(int valor, bool incremental) override {
    if (incremental) {
      avance_ += valor;
    } else {
      // A value set drops the steps gathered before it.
      valor_ = valor;
      hayValor_ = true;
      avance_ = 0;
    }
    if (!reloj_.isValid() || reloj_.elapsed() >= kIntervaloMs) enviarEstado();
  }
  void ApagarProgreso() override {
    enviarEstado();
    enviar([](EjecucionReporteTemporal& e) { emit e.ApagarProgreso(); });
  }
  bool Cancelado() const override { return corrida_.cancelado.load(); }

 private:
  // What was gathered goes now; the next move after a quiet spell goes at
  // once.
  void enviarEstado() {
    if (!hayValor_ && avance_ == 0) return;
    if (hayValor_) {
      const int v = valor_;
      enviar([v](EjecucionReporteTemporal& e) { emit e.EstadoProgreso(v, false); });
      hayValor_ = false;
    }
    if (avance_ != 0) {
      const int v = avance_;
      enviar([v](EjecucionReporteTemporal& e) { emit e.EstadoProgreso(v, true); });
      avance_ = 0;
    }
    reloj_.start();
  }
  template <class F>
  void enviar(F f) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app, [d = destino_, f = std::move(f)] {
          if (d) f(*d);
        },
        Qt::QueuedConnection);
  }

  QPointer<EjecucionReporteTemporal> destino_;
  const Corrida& corrida_;
  QElapsedTimer reloj_;
  int valor_ = 0;
  bool hayValor_ = false;
  int avance_ = 0;
};

// The same progress on the caller's own thread, given at once.
class ProgresoDirecto : public ProgresoReporteTemporal {
 public:
  ProgresoDirecto(EjecucionReporteTemporal& destino, const Corrida& corrida) : destino_(destino), corrida_(corrida) {}
  void Titulo(const QString& texto) override { emit destino_.Titulo(texto); }
  void PrenderProgreso(int minimo, int maximo, int valor) override {
    emit destino_.PrenderProgreso(minimo, maximo, valor);
  }
  void EstadoProgreso(int valor, bool incremental) override { emit destino_.EstadoProgreso(valor, incremental); }
  void ApagarProgreso() override { emit destino_.ApagarProgreso(); }
  bool Cancelado() const override { return corrida_.cancelado.load(); }

 private:
  EjecucionReporteTemporal& destino_;
  const Corrida& corrida_;
};

// The builder's run on db, in one transaction unless it keeps its own.
Resultado correr(Corrida& corrida, clsDB& db, ProgresoReporteTemporal& progreso) {
  ContextoReporteTemporal c(db, progreso);
  c.CopiarValores(*corrida.valores);
  Resultado r;
  const bool propia = corrida.constructor->TransaccionPropia();
  QString id;
  if (!propia && !db.vBeginTrans()) {
    FuncionesReporteTemporal::AnotarError(c, QStringLiteral("BEGIN"));
  } else {
    try {
      id = corrida.constructor->Ejecutar(c);
    } catch (const ErrorVB& e) {
      id.clear();
      c.Errores << e.descripcion();
    } catch (const std::exception& e) {
      id.clear();
      c.Errores << QString::fromUtf8(e.what());
    }
    r.cancelada = corrida.cancelado.load();
    if (!propia) {
      // A statement that failed inside dooms the whole transaction, even
      // when the builder did not notice.
      if (!id.isEmpty() && !r.cancelada && !db.TransaccionFallida()) {
        if (!db.vCommitTrans(false)) {
          FuncionesReporteTemporal::AnotarError(c, QStringLiteral("COMMIT"));
          id.clear();
        }
      } else {
        if (!id.isEmpty() && db.TransaccionFallida()) FuncionesReporteTemporal::AnotarError(c, QStringLiteral("COMMIT"));
        db.vRollBackTrans();
        id.clear();
      }
    } else if (r.cancelada) {
      id.clear();
    }
  }
  r.id = id;
  r.descriptor = c.Descriptor;
  r.errores = c.Errores;
  return r;
}

}  // namespace

EjecucionReporteTemporal::EjecucionReporteTemporal(clsDB& principal, QObject* parent)
    : QObject(parent), principal_(principal) {}

// The worker keeps what it uses; the thread object closes its connection
// and ends by itself once the run is over.
EjecucionReporteTemporal::~EjecucionReporteTemporal() = default;

bool EjecucionReporteTemporal::Preparar(IAplicacion& aplicacion, const Peticion& p) {
  if (estado_ != Estado::Nueva) return false;
  auto corrida = std::make_shared<Corrida>();
  corrida->constructor = ConstructoresReporteTemporal::Crear(p.Accion);
  if (!corrida->constructor) return false;
  corrida->valores = std::make_unique<ContextoReporteTemporal>(principal_, corrida->mudo);
  ContextoReporteTemporal& v = *corrida->valores;
  v.IdInstancia = p.IdInstancia;
  v.TablaTemporal = p.TablaTemporal;
  v.opciones = p.opciones;
  v.Inventario = p.Inventario;
  v.Compania = p.Compania;
  v.Ahora = p.Ahora;
  v.MascaraFecha = p.MascaraFecha;
  if (!corrida->constructor->Preparar(aplicacion, v)) return false;
  corrida_ = std::move(corrida);
  estado_ = Estado::Preparada;
  return true;
}

void EjecucionReporteTemporal::Cancelar() {
  if (corrida_) corrida_->cancelado.store(true);
}

void EjecucionReporteTemporal::Iniciar() {
  if (estado_ != Estado::Preparada) return;
  estado_ = Estado::EnCurso;
  const QSqlDatabase principal = principal_.Conexion();
  const bool aparte = principal.isValid() && principal.isOpen() && principal_.NivelTransaccion() == 0 &&
                      !AperturaConexion::soloEstaConexion(principal);
  if (!aparte) {
    // Told afterwards, as from the worker, so the caller sees the same order
    // of events either way.
    ProgresoDirecto progreso(*this, *corrida_);
    const Resultado r = correr(*corrida_, principal_, progreso);
    QMetaObject::invokeMethod(
        this, [this, r] { terminar(r.id, r.descriptor, r.errores, r.cancelada); }, Qt::QueuedConnection);
    return;
  }

  hilo_ = std::make_unique<HiloBusqueda>();
  const QString cadena = AperturaConexion::cadenaOtraConexion(principal);
  QPointer<EjecucionReporteTemporal> yo(this);
  hilo_->Ejecutar([corrida = corrida_, lector = hilo_->Lector(), cadena, yo](HiloBusqueda::EnHilo& h) mutable {
    Resultado r;
    {
      QSqlDatabase c;
      QSqlError e;
      if (!h.Conexion(cadena, c, &e)) {
        r.errores << AperturaConexion::textoError(e);
      } else {
        clsDB& db = *lector;
        db.CadenaDeConexion(cadena);
        db.ReconexionSinPreguntar(true);
        db.ErroresSinMostrar(true);
        db.Conexion(c);
        ProgresoEnHilo progreso(yo, *corrida);
        r = correr(*corrida, db, progreso);
        db.Conexion(QSqlDatabase());
      }
    }
    // One run, one connection: it goes with the run.
    h.Cerrar();
    // The worker's share of the run (the builder too, when the run's object
    // is gone) is let go of here, before the job counts as done.
    corrida.reset();
    lector.reset();
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app, [yo, r] {
            if (yo) yo->terminar(r.id, r.descriptor, r.errores, r.cancelada);
          },
          Qt::QueuedConnection);
  });
}

void EjecucionReporteTemporal::terminar(const QString& id, const QString& descriptor, const QStringList& errores,
                                       bool cancelada) {
  idResultado_ = id;
  descriptor_ = descriptor;
  errores_ = errores;
  cancelada_ = cancelada;
  estado_ = Estado::Terminada;
  corrida_.reset();
  emit Terminada();
}
