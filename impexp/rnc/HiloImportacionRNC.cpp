/*
 * Iniciar starts Trabajar on the worker, which opens the connection, lends it to db_, runs the
 * import and emits the outcome, whether or not the opening succeeded. The connection is opened,
 * used and removed inside Trabajar because Qt ties it to one thread. The destructor joins that
 * thread before db_ and the strings it uses are destroyed.
 */
#include "rnc/HiloImportacionRNC.h"

#include <QSqlDatabase>
#include <QThread>

#include "AperturaConexion.h"
#include "clsDB.h"

namespace {
std::atomic<int> g_conexiones{0};
}  // namespace

HiloImportacionRNC::HiloImportacionRNC(QString cadenaConexion, QString ruta, QObject* parent)
    : QObject(parent), cadena_(std::move(cadenaConexion)), ruta_(std::move(ruta)), db_(std::make_unique<clsDB>()) {
  qRegisterMetaType<ImportacionRNC::Resultado>();
}

HiloImportacionRNC::~HiloImportacionRNC() {
  if (hilo_) {
    hilo_->wait();
    delete hilo_;
  }
}

bool HiloImportacionRNC::Corriendo() const { return hilo_ && hilo_->isRunning(); }

void HiloImportacionRNC::Iniciar() {
  // hilo_ is never cleared, so one object runs one import.
  if (hilo_) return;
  hilo_ = QThread::create([this] { Trabajar(); });
  hilo_->setObjectName(QStringLiteral("HiloImportacionRNC"));
  hilo_->start();
}

void HiloImportacionRNC::Trabajar() {
  ImportacionRNC::Resultado r;
  const QString nombre = QStringLiteral("velmora_importacion_rnc_%1").arg(++g_conexiones);
  {
    QSqlDatabase c;
    QSqlError e;
    if (!AperturaConexion::abrir(c, nombre, cadena_, &e)) {
      r.error = AperturaConexion::textoError(e);
    } else {
      // Without a connection string of its own the object never makes a
      // new link: a lost one stops the import instead of being replaced.
      db_->Conexion(c);
      db_->ReconexionSinPreguntar(true);
      db_->ErroresSinMostrar(true);
      {
        ImportacionRNC importacion(*db_);
        qint64 siguiente = 0;
        importacion.EstablecerObservador([this, &siguiente](const ImportacionRNC::Avance& a) {
          // For 1,000,000 bytes the step is 2,000; the line that reaches the total is reported
          // regardless.
          if (a.bytesLeidos < siguiente && a.bytesLeidos < a.bytesTotales) return;
          siguiente = a.bytesLeidos + qMax<qint64>(1, a.bytesTotales / kPasosProgreso);
          emit Progreso(a.bytesLeidos, a.bytesTotales);
        });
        r = importacion.Importar(ruta_);
      }
      // db_ outlives this block, so its copy must go before removeDatabase.
      db_->Conexion(QSqlDatabase());
    }
    c.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  emit Terminada(r);
}
