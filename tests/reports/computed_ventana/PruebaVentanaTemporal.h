#pragma once
// What the generation window's tests share: the station the window works
// on (on MariaDB under the daily login the program creates, on SQLite
// another connection to the file), an application over it, and a table
// builder whose run the test scripts (it writes one row, reports its
// progress, may wait for the test's word or for Cancelar, and tells on
// which thread and connection it ran).
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "computed/ConstructorReporteTemporal.h"
#include "computed/ConstructoresReporteTemporal.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/ProgresoReporteTemporal.h"

// The application with the archive's answer scripted and counted.
class AplicacionVentanaDePrueba : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  bool archivar = true;
  int archivados = 0;
  QVariantList parametrosArchivo;
  bool ArchivarMI(const QVariantList& p) override {
    ++archivados;
    parametrosArchivo = p;
    return archivar;
  }
};

// A run as the test scripts it, and what the builder saw.
struct GuionConstructor {
  // Script.
  bool preparar = true;         // the answer of its question
  bool propia = false;          // keeps its own transaction
  bool esperar = false;         // waits for soltar (or Cancelar) after its row
  bool devolverId = true;
  QStringList errores;
  QString descriptor = QStringLiteral("Descriptor de prueba");
  std::atomic<bool> soltar{false};
  // Seen.
  std::atomic<int> preparados{0};
  std::atomic<int> ejecutados{0};
  std::atomic<bool> escrito{false};
  QThread* hilo = nullptr;
  const clsDB* db = nullptr;
  int nivelTransaccion = -1;
  QString usuario;  // the login of the worker's connection (MariaDB)
  qint64 sesion = 0;
  OpcionesReporteTemporal opciones;
  QString idInstancia, tabla, inventario, compania, eleccion;
};

class ConstructorDePrueba : public ConstructorReporteTemporal {
 public:
  explicit ConstructorDePrueba(std::shared_ptr<GuionConstructor> g) : g_(std::move(g)) {}

  bool Preparar(IAplicacion&, ContextoReporteTemporal& c) override {
    ++g_->preparados;
    c.Eleccion = QStringLiteral("ELEGIDA");
    return g_->preparar;
  }
  bool TransaccionPropia() const override { return g_->propia; }
  QString Ejecutar(ContextoReporteTemporal& c) override {
    ++g_->ejecutados;
    g_->hilo = QThread::currentThread();
    g_->db = &c.db;
    g_->nivelTransaccion = c.db.NivelTransaccion();
    g_->opciones = c.opciones;
    g_->idInstancia = c.IdInstancia;
    g_->tabla = c.TablaTemporal;
    g_->inventario = c.Inventario;
    g_->compania = c.Compania;
    g_->eleccion = c.Eleccion;
    if (c.db.SintaxisSQL() == esSQL_MySQL) {
      QSqlQuery q(c.db.Conexion());
      if (q.exec(QStringLiteral("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', 1), CONNECTION_ID()")) && q.next()) {
        g_->usuario = q.value(0).toString();
        g_->sesion = q.value(1).toLongLong();
      }
    }
    if (!c.db.EjecutarSQLParam(QStringLiteral("INSERT INTO rptTemporal_TablaPrecios (idInstancia, idItem, idUnidad, "
                                              "Costo) VALUES (?, 'A', 'UND', 1)"),
                               nullptr, {c.IdInstancia}, {.avisarError = false}))
      c.Errores << c.db.UltimoError().text();
    c.progreso.Titulo(QStringLiteral("Paso de prueba"));
    c.progreso.PrenderProgreso(0, 10, 0);
    c.progreso.EstadoProgreso(4, true);
    g_->escrito = true;
    while (g_->esperar && !g_->soltar && !c.progreso.Cancelado()) QThread::msleep(5);
    if (c.progreso.Cancelado()) return {};
    c.Errores << g_->errores;
    c.Descriptor = g_->descriptor;
    return g_->devolverId ? c.IdInstancia : QString();
  }

 private:
  std::shared_ptr<GuionConstructor> g_;
};

inline std::shared_ptr<GuionConstructor> registrarDePrueba(const QString& accion) {
  auto g = std::make_shared<GuionConstructor>();
  ConstructoresReporteTemporal::Registrar(accion, [g] { return std::make_unique<ConstructorDePrueba>(g); });
  return g;
}

// A fresh database of each engine, with the station the window works on.
class PruebaVentanaTemporal : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("ventana"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    app_ = std::make_unique<AplicacionVentanaDePrueba>(&estacion_);
    app_->Compania_().Inventario = QStringLiteral("DEF");
    app_->Compania_().Codigo = QStringLiteral("CIA");
  }
  void TearDown() override {
    app_.reset();
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  int filasDe(const QString& id) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_TablaPrecios WHERE idInstancia = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) return -1;
    return q.value(0).toInt();
  }

  MensajesGuionados mensajes_;
  EstacionDiaria diaria_;
  clsDB estacion_;
  std::unique_ptr<AplicacionVentanaDePrueba> app_;
};
