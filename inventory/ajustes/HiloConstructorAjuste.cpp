#include "ajustes/HiloConstructorAjuste.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QThread>

#include <atomic>
#include <memory>
#include <utility>

#include "AperturaConexion.h"
#include "ajustes/clsRenglonAjuste.h"
#include "clsDB.h"

namespace {

QMutex g_mutex;
HiloConstructorAjuste::PuntoDeEspera g_puntoDeEspera;
std::atomic<int> g_conexiones{0};

HiloConstructorAjuste::PuntoDeEspera puntoDeEspera() {
  QMutexLocker l(&g_mutex);
  return g_puntoDeEspera;
}

// What the worker hands back.
struct Trabajo {
  ConstructorAjuste::Origen origen;
  QString inventario;
  QString cadena;
  ConstructorAjuste::AsegurarUnidadCapa asegurar;
  // Made on the calling thread, as every database object of the program;
  // the worker only attaches its connection to it.
  clsDB lector;
  clsRenglonAjuste lineas;
  ResumenConstruccionAjuste resumen;
  bool ok = false;
};

void correr(Trabajo& t) {
  const QString nombre = QStringLiteral("velmora_constructor_ajuste_%1").arg(++g_conexiones);
  {
    QSqlDatabase c;
    QSqlError e;
    if (!AperturaConexion::abrir(c, nombre, t.cadena, &e)) {
      t.resumen = {};
      t.resumen.Motivo =
          QStringLiteral("No se pudieron leer los renglones: ") + AperturaConexion::textoError(e).trimmed();
    } else {
      t.lector.CadenaDeConexion(t.cadena);
      t.lector.ReconexionSinPreguntar(true);
      t.lector.Conexion(c);
      ConstructorAjuste constructor(t.lector, t.inventario);
      if (t.asegurar) constructor.Asegurar(t.asegurar);
      t.ok = constructor.Construir(t.origen, t.lineas, t.resumen);
      t.lector.Conexion(QSqlDatabase());
      c.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  if (const auto punto = puntoDeEspera()) punto();
}

}  // namespace

HiloConstructorAjuste::HiloConstructorAjuste(clsDB& db, QString inventario)
    : db_(db), inventario_(std::move(inventario)) {}

void HiloConstructorAjuste::EstablecerPuntoDeEspera(PuntoDeEspera punto) {
  QMutexLocker l(&g_mutex);
  g_puntoDeEspera = std::move(punto);
}

QString HiloConstructorAjuste::CadenaOtraConexion(const clsDB& db) {
  const QSqlDatabase c = db.Conexion();
  if (!c.isValid() || !c.isOpen() || AperturaConexion::soloEstaConexion(c)) return {};
  return AperturaConexion::cadenaOtraConexion(c);
}

bool HiloConstructorAjuste::Construir(ConstructorAjuste::Origen origen, clsRenglonAjuste& destino,
                                      ResumenConstruccionAjuste& resumen) {
  enSegundoPlano_ = false;
  const QString cadena = db_.NivelTransaccion() > 0 ? QString() : CadenaOtraConexion(db_);
  if (cadena.isEmpty() || !QCoreApplication::instance()) {
    // Rows only this connection sees: read here, into a copy all the same,
    // so that a failure leaves the collection whole.
    clsRenglonAjuste copia = destino;
    ConstructorAjuste constructor(db_, inventario_);
    if (asegurar_) constructor.Asegurar(asegurar_);
    const bool ok = constructor.Construir(origen, copia, resumen);
    if (ok) destino = std::move(copia);
    return ok;
  }

  enSegundoPlano_ = true;
  auto t = std::make_unique<Trabajo>();
  t->origen = origen;
  t->inventario = inventario_;
  t->cadena = cadena;
  t->asegurar = asegurar_;
  t->lineas = destino;

  QEventLoop espera;
  QObject receptor;
  std::atomic<bool> terminado{false};
  Trabajo* trabajo = t.get();
  std::unique_ptr<QThread> hilo(QThread::create([trabajo, &terminado, &receptor, &espera] {
    correr(*trabajo);
    terminado = true;
    QMetaObject::invokeMethod(&receptor, [&espera] { espera.quit(); }, Qt::QueuedConnection);
  }));
  hilo->setObjectName(QStringLiteral("ConstructorAjuste"));
  hilo->start();
  // Painting and timers go on; the user's input waits for the lines.
  if (!terminado) espera.exec(QEventLoop::ExcludeUserInputEvents);
  // Also when the program's loop was told to end meanwhile.
  hilo->wait();
  // The quit may still be queued for the receiver: it goes with it.
  QCoreApplication::removePostedEvents(&receptor);

  resumen = std::move(t->resumen);
  if (!t->ok) return false;
  destino = std::move(t->lineas);
  return true;
}
