#pragma once
// The daily branches on the shared station fixture (support_consultas),
// with the report service of a test application and a scripted period
// dialog. Whole-number columns are compared as written.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"

namespace diario_prueba {

// What the scripted period dialog answers, and what it was asked.
struct GuionPeriodo {
  bool aceptar = true;
  QDate desde{2026, 5, 4};
  QDate hasta{2026, 5, 4};
  QString descriptor = QStringLiteral("Período del 04-may-26");
  QStringList campos;
  QList<int> posiciones;
  QList<bool> mensuales;
};

// The dialog as the report library sees it. The condition it hands back is
// no SQL at all: a branch that wrote it into its query would fail.
class PeriodoGuionado : public IIntervalos {
 public:
  explicit PeriodoGuionado(GuionPeriodo& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString&,
                         int PosicionLista, const QString&, QDateTime& rFInicio, QDateTime& rFFin, bool ModoMensual,
                         bool) override {
    g_.campos << Campo;
    g_.posiciones << PosicionLista;
    g_.mensuales << ModoMensual;
    if (!g_.aceptar) return false;
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = g_.descriptor;
    rFInicio = QDateTime(g_.desde, QTime(0, 0));
    rFFin = QDateTime(g_.hasta, QTime(0, 0));
    return true;
  }

 private:
  GuionPeriodo& g_;
};

// The program as these reports ask it: the user's group is the test's.
class AplicacionDiario : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  QString grupo = QStringLiteral("VENTAS");
  void DatosUsuario(QString& u, QString& g, QString& v) const override {
    u = QStringLiteral("PRUEBA");
    g = grupo;
    v.clear();
  }
};

class PruebaDiario : public consultas_prueba::PruebaEstacionReportes<AplicacionDiario> {
 protected:
  PruebaDiario() : PruebaEstacionReportes(QStringLiteral("diario")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<PeriodoGuionado>(periodo); }));
  }
  void RetirarServicios() override { RegistroServicios::Retirar<FabricaIntervalos>(); }

  // The report service object ends (its runs' temporary rows go with it).
  void SoltarReportes() { CerrarServicio(); }

  // A run of report n in the mode given (1 unless told), on the fixture's
  // scope (or none).
  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, qint32 modo = 1, bool sinAlcance = false) {
    return PruebaEstacionReportes::Contexto(n, modo, sinAlcance);
  }

  static QString Texto(const QVariant& v) { return consultas_prueba::TextoValorEnteros(v); }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  // Fixture rows of these reports: registers C1 and C2, a salesperson.
  void Cajas() {
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1'), ('C2', 'CAJA 2')"));
  }
  void Vendedor(const QString& id) {
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES ('%1', '%1', "
                       "'%1', 1)")
            .arg(id));
  }

  GuionPeriodo periodo;
};

}  // namespace diario_prueba
