#include "busqueda/ConsultaBusqueda.h"

#include <QCoreApplication>
#include <QMutex>
#include <QRunnable>
#include <QSqlDatabase>
#include <QThreadPool>
#include <atomic>

#include "busqueda/HiloBusqueda.h"
#include "busqueda/ResultadoConsultaBusqueda.h"
#include "busqueda/TrabajosEnSegundoPlano.h"
#include "AperturaConexion.h"
#include "clsDB.h"

// What a fetch knows of its query object. Only the user-interface thread
// reads or clears it; the background thread merely carries it along.
struct ConsultaBusqueda::Enlace {
  ConsultaBusqueda* consulta = nullptr;
};

namespace {
QMutex g_mutex;
ConsultaBusqueda::PuntoDeEspera g_puntoDeEspera;
std::atomic<int> g_contadorConexiones{0};

ConsultaBusqueda::PuntoDeEspera puntoDeEspera() {
  QMutexLocker l(&g_mutex);
  return g_puntoDeEspera;
}

QString cadenaDe(const QSqlDatabase& c) { return AperturaConexion::cadenaOtraConexion(c); }

// Reads the rows over the background connection c into r, leaving the
// connection as it was.
void leer(clsDB& d, ResultadoConsultaBusqueda& r, QSqlDatabase& c, const QString& cadena, const QString& sql) {
  d.CadenaDeConexion(cadena);
  d.ReconexionSinPreguntar(true);
  d.Conexion(c);
  if (d.AbrirRs(r.rs, sql, {.avisarError = false})) {
    r.exito = true;
    // Field sizes are learnt from the connection the first time they are
    // asked; ask here, while it is still open.
    if (r.rs.NumeroCampos() > 0) r.rs.Tipo(r.rs.NombreCampo(0));
  } else {
    r.error = d.UltimoError();
  }
  d.Conexion(QSqlDatabase());
}

}  // namespace

ConsultaBusqueda::ConsultaBusqueda(std::function<void()> alCompletar) : alCompletar_(std::move(alCompletar)) {}

ConsultaBusqueda::~ConsultaBusqueda() { abandonar(); }

void ConsultaBusqueda::abandonar() {
  if (enlace_) enlace_->consulta = nullptr;
  enlace_.reset();
}

void ConsultaBusqueda::Cerrar() {
  abandonar();
  resultado_.reset();
  estado_ = Estado::Cerrada;
}

clsRecordset* ConsultaBusqueda::Recordset() {
  if (estado_ != Estado::Completa || !resultado_) return nullptr;
  return &resultado_->rs;
}

int ConsultaBusqueda::NumeroError() const { return AperturaConexion::numeroError(error_); }
QString ConsultaBusqueda::TextoError() const { return AperturaConexion::textoError(error_); }

bool ConsultaBusqueda::Abrir(clsDB& db, const QString& sql) {
  abandonar();
  resultado_.reset();
  error_ = QSqlError();
  const QSqlDatabase c = db.Conexion();
  if (!c.isValid() || !c.isOpen()) {
    error_ =
        QSqlError(QStringLiteral("No hay una conexión abierta con la base de datos."), {}, QSqlError::ConnectionError);
    estado_ = Estado::Fallida;
    return false;
  }
  if (!QCoreApplication::instance()) {
    error_ =
        QSqlError(QStringLiteral("No hay un ciclo de eventos que reciba la búsqueda."), {}, QSqlError::UnknownError);
    estado_ = Estado::Fallida;
    return false;
  }
  enlace_ = std::make_shared<Enlace>();
  enlace_->consulta = this;
  estado_ = Estado::Cargando;
  // Rows of an open transaction are seen only by its own connection.
  if (db.NivelTransaccion() > 0 || AperturaConexion::soloEstaConexion(c)) return abrirEnEsteHilo(db, sql);
  return abrirEnSegundoPlano(db, sql);
}

bool ConsultaBusqueda::abrirEnEsteHilo(clsDB& db, const QString& sql) {
  enSegundoPlano_ = false;
  auto r = std::make_shared<ResultadoConsultaBusqueda>();
  if (!db.AbrirRs(r->rs, sql, {.avisarError = false})) {
    error_ = db.UltimoError();
    abandonar();
    estado_ = Estado::Fallida;
    return false;
  }
  r->exito = true;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [e = enlace_, r]() mutable { entregar(e, std::move(r)); }, Qt::QueuedConnection);
  return true;
}

bool ConsultaBusqueda::abrirEnSegundoPlano(clsDB& db, const QString& sql) {
  enSegundoPlano_ = true;
  auto r = std::make_shared<ResultadoConsultaBusqueda>();
  // Made here, so that what the database object sets up for itself is done
  // on this thread; the background thread only opens and reads. A window's
  // own thread has its object made already.
  if (hilo_)
    r->lector = hilo_->Lector();
  else
    r->db = std::make_unique<clsDB>();
  const QString cadena = cadenaDe(db.Conexion());
  // Hands the rows over on the user-interface thread. The background thread
  // lets go of the rows (and of the database object they were read through)
  // before the job counts as ended.
  auto entregarDesdeFondo = [](std::shared_ptr<Enlace> enlace, std::shared_ptr<ResultadoConsultaBusqueda> leido) {
    if (const auto punto = puntoDeEspera()) punto(leido);
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(
          app, [enlace, leido = std::move(leido)]() mutable { entregar(enlace, std::move(leido)); },
          Qt::QueuedConnection);
    }
    leido.reset();
    enlace.reset();
  };
  if (hilo_) {
    // The window's thread counts the job as background work itself.
    hilo_->Ejecutar([enlace = enlace_, r, cadena, sql, entregarDesdeFondo](HiloBusqueda::EnHilo& hilo) mutable {
      QSqlDatabase c;
      QSqlError e;
      if (!hilo.Conexion(cadena, c, &e)) {
        r->error = e;
      } else {
        leer(*r->lector, *r, c, cadena, sql);
        c = QSqlDatabase();
        if (!r->exito) hilo.Cerrar();
      }
      entregarDesdeFondo(std::move(enlace), std::move(r));
    });
    return true;
  }
  // A connection of its own for this one read. The job holds all it needs
  // in one piece, let go of before it counts as ended: nothing of it is
  // destroyed once the process's end has stopped waiting for it.
  struct Lectura {
    std::shared_ptr<Enlace> enlace;
    std::shared_ptr<ResultadoConsultaBusqueda> r;
    QString cadena;
    QString sql;
    QString nombre;
  };
  auto lectura = std::make_shared<Lectura>(
      Lectura{enlace_, std::move(r), cadena, sql, QStringLiteral("velmora_busqueda_%1").arg(++g_contadorConexiones)});
  TrabajosEnSegundoPlano::Empezar();
  QThreadPool::globalInstance()->start([lectura = std::move(lectura), entregarDesdeFondo]() mutable {
    {
      const std::shared_ptr<Lectura> l = std::move(lectura);
      {
        QSqlDatabase c;
        QSqlError e;
        if (!AperturaConexion::abrir(c, l->nombre, l->cadena, &e)) {
          l->r->error = e;
        } else {
          leer(*l->r->db, *l->r, c, l->cadena, l->sql);
          c.close();
        }
      }
      QSqlDatabase::removeDatabase(l->nombre);
      entregarDesdeFondo(std::move(l->enlace), std::move(l->r));
    }
    TrabajosEnSegundoPlano::Terminar();
  });
  return true;
}

void ConsultaBusqueda::entregar(const std::shared_ptr<Enlace>& enlace, std::shared_ptr<ResultadoConsultaBusqueda> r) {
  ConsultaBusqueda* c = enlace ? enlace->consulta : nullptr;
  // The window went (or asked again) while the rows were on their way.
  if (!c || c->enlace_ != enlace) return;
  c->enlace_.reset();
  enlace->consulta = nullptr;
  c->estado_ = r->exito ? Estado::Completa : Estado::Fallida;
  c->error_ = r->error;
  c->resultado_ = std::move(r);
  // The callback may well destroy this object (the rows moved into the
  // grid): nothing of it is touched afterwards.
  const std::function<void()> alCompletar = c->alCompletar_;
  if (alCompletar) alCompletar();
}

void ConsultaBusqueda::PrepararHilo(HiloBusqueda& hilo, clsDB& db) {
  const QSqlDatabase c = db.Conexion();
  if (!c.isValid() || !c.isOpen() || AperturaConexion::soloEstaConexion(c)) return;
  hilo.Ejecutar([cadena = cadenaDe(c)](HiloBusqueda::EnHilo& h) {
    QSqlDatabase abierta;
    h.Conexion(cadena, abierta, nullptr);
  });
}

void ConsultaBusqueda::EstablecerPuntoDeEspera(PuntoDeEspera punto) {
  QMutexLocker l(&g_mutex);
  g_puntoDeEspera = std::move(punto);
}

void ConsultaBusqueda::EsperarSegundoPlano() { TrabajosEnSegundoPlano::Esperar(); }
