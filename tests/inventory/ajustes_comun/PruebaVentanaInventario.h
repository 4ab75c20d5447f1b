#pragma once
// What the window tests of the inventory floor's documents (adjustments,
// stock checks) set up alike, on each engine: the session of the user ANA
// at station CAJA1 of company and branch DEF on inventory DEF, the server's
// clock at 1 June 2026, 9:30, every right but those a test takes away, a
// stand-in report engine and the event log. Every prompt records whether a
// transaction was open when it was asked.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>
#include <mutex>
#include <vector>

#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "IdentificadoresReales.h"

class MensajesVentanaInventario : public MensajesGuionados {
 public:
  explicit MensajesVentanaInventario(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    niveles.push_back(db_.NivelTransaccion());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  int cuantas(const QString& texto) const {
    int n = 0;
    for (const auto& p : preguntas()) n += p.texto.contains(texto) ? 1 : 0;
    return n;
  }
  bool hubo(const QString& texto) const { return cuantas(texto) > 0; }
  bool algunaEnTransaccion() const {
    for (int n : niveles)
      if (n > 0) return true;
    return false;
  }
  std::vector<int> niveles;

 private:
  clsDB& db_;
};

// The report engine: keeps what it is asked to print.
class ReportesVentanaInventario : public IServicioReportes {
 public:
  explicit ReportesVentanaInventario(bool disponible) : disponible_(disponible) {}
  bool Disponible() const override { return disponible_; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
  std::vector<Solicitud> pedidos;

 private:
  bool disponible_;
};

// The event log: keeps the short name of each event it is given. Two
// stations posting at once log from their own threads; the test reads the
// names once they are done.
class BitacoraEventosInventario : public ServiciosSeguridad {
 public:
  std::vector<QString> eventos;
  bool RegistrarEvento(qint32, const QString& nombreCorto, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    const std::lock_guard<std::mutex> guardia(mutex_);
    eventos.push_back(nombreCorto);
    return true;
  }

 private:
  std::mutex mutex_;
};

// Every stock row with every column, as stored.
inline QString CantidadesGuardadas(const QSqlDatabase& db) {
  QSqlQuery q(db);
  EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM Cantidades ORDER BY Inv, idDeposito, idItem, idUnidad, "
                                    "ItemCapaCodigo")));
  QString t;
  while (q.next()) {
    for (int c = 0; c < q.record().count(); ++c)
      t += q.record().fieldName(c) + QLatin1Char('=') +
           (q.isNull(c) ? QStringLiteral("<null>") : q.value(c).toString()) + QLatin1Char(';');
    t += QLatin1Char('\n');
  }
  return t;
}

// Entorno: the window's environment; Bitacora: the event log installed as
// the security service.
template <class Entorno, class Bitacora>
class PruebaVentanaInventario : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    avisos_ = std::make_unique<MensajesVentanaInventario>(db_);
    bitacora_ = std::make_shared<Bitacora>();
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
    e_.db = &db_;
    e_.inventario = QStringLiteral("DEF");
    e_.sesion.idCompania = e_.sesion.idSedeCompania = QStringLiteral("DEF");
    e_.sesion.idEstacion = reales::Estacion();
    e_.sesion.usuario = QStringLiteral("ANA");
    e_.sesion.ahora = [this] { return ahora_; };
    e_.permiso = [this](qint32 p) { return !negados_.contains(p); };
    reportes_ = std::make_shared<ReportesVentanaInventario>(true);
    e_.reportes = reportes_;
  }
  void TearDown() override {
    avisos_.reset();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaItems::TearDown();
  }

  // Shows the window and waits until it is the active one.
  template <class Ventana>
  void mostrar(Ventana& f) {
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
  }

  Entorno e_;
  std::unique_ptr<MensajesVentanaInventario> avisos_;
  std::shared_ptr<Bitacora> bitacora_;
  std::shared_ptr<ReportesVentanaInventario> reportes_;
  QSet<qint32> negados_;
  QDateTime ahora_ = QDateTime(QDate(2026, 6, 1), QTime(9, 30));
  // What the review list picks.
  qint32 revision_ = 0;
};
