#include "intercambio/ProcesarTrasladosAprobados.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/AccionesRespuesta.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/SincronizacionXML.h"
#include "stock/IngresoDesdeTraslado.h"

namespace {

QMutex& cerrojo() {
  static QMutex m;
  return m;
}

ProcesarTrasladosAprobados::Generar& generar() {
  static ProcesarTrasladosAprobados::Generar g;
  return g;
}

// The goods exit of this database that records the transfer as its origin.
bool generarSalida(SincronizacionXML& r, qint32 idTraslado, QString& error) {
  IngresoDesdeTraslado generador(r.DB());
  IngresoDesdeTraslado::Opciones o;
  o.esEntrada = false;
  o.registrarOrigen = true;
  // Only a copy of items into another database reports progress; this one
  // posts in this database and shows nothing.
  o.progreso = [](int, int, const QString&) {};
  QString numero;
  const bool ok = generador.GenerarIngresoDesdeTraslado(idTraslado, o, numero);
  if (!ok) error = generador.Error();
  return ok;
}

// Lets the program's own thread repaint between transfers; a worker has no
// window to keep alive.
void ceder() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() == app->thread())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void ProcesarTrasladosAprobados::EstablecerGenerar(Generar g) {
  QMutexLocker l(&cerrojo());
  generar() = std::move(g);
}

void ProcesarTrasladosAprobados::Registrar(SincronizacionXML& r) {
  const QString accion = AccionesRespuesta::NombreAccion(1, QStringLiteral("1003"), false);
  r.RegistrarPreparacion(accion, &ProcesarTrasladosAprobados::Preparar);
  // The postings are done by then; the answer itself changes nothing more.
  r.RegistrarManejador(accion, [](SincronizacionXML&) { return true; });
}

bool ProcesarTrasladosAprobados::Preparar(SincronizacionXML& r) {
  const pugi::xml_node lista = r.Raiz().child("TrasladosAprobados");
  if (!lista) return true;
  Generar g;
  {
    QMutexLocker l(&cerrojo());
    g = generar();
  }
  if (!g) g = &generarSalida;
  clsDB& db = r.DB();
  for (pugi::xml_node n = lista.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) {
      const auto numero = FormasValorIntercambio::LeerEntero(QString::fromUtf8(n.text().get()).trimmed());
      if (numero && *numero >= 0 && *numero <= std::numeric_limits<qint32>::max()) {
        const qint32 id = static_cast<qint32>(*numero);
        r.AgregarLineaProceso(QStringLiteral("Procesar traslado ") + QString::number(id), true);
        clsRecordset rs;
        bool ok = false;
        QString error;
        if (db.AbrirRsParam(rs, QStringLiteral("SELECT idEgreso FROM EgresoMercancia WHERE idTrasladoOrigen = ?"), {id},
                            {.soloAvance = true, .avisarError = false})) {
          const bool procesado = !rs.Eof();
          rs.Close();
          ok = procesado || g(r, id, error);
        }
        r.RegistrarResultadoPaso(ok);
        if (!ok && !error.trimmed().isEmpty()) r.AgregarLineaProceso(QStringLiteral("   ") + error.trimmed(), true);
      }
    }
    ceder();
  }
  return true;
}
