#pragma once
// The branches of the commission listing, the transfer note, the account
// statements, the daily fiscal relation and the best and least sold items,
// on the shared station fixture (support_consultas) with the report service
// of a test application and a scripted period dialog. Each test calls a
// branch's Preparar on a run context of its own and reads the rows of the
// query it left.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"

namespace cuentas_prueba {

// What the scripted period dialog answers, and what it was asked.
struct GuionPeriodo {
  bool aceptar = true;
  QDate desde{2026, 3, 1};
  QDate hasta{2026, 3, 31};
  QString descriptor = QStringLiteral("Marzo 2026");
  QStringList campos;
  QStringList cancelar;
  QList<bool> mensuales;
  QList<bool> expresos;
};

// The dialog as the report library sees it. The condition it hands back is
// no SQL at all: a branch that wrote it into its query would fail.
class PeriodoGuionado : public IIntervalos {
 public:
  explicit PeriodoGuionado(GuionPeriodo& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString& TextoCancelar,
                         int, const QString&, QDateTime& rFInicio, QDateTime& rFFin, bool ModoMensual, bool) override {
    g_.campos << Campo;
    g_.cancelar << TextoCancelar;
    g_.mensuales << ModoMensual;
    g_.expresos << ModoReporteExpreso();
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

class PruebaCuentas : public consultas_prueba::PruebaEstacionReportes<AplicacionReportesDePrueba> {
 protected:
  PruebaCuentas() : PruebaEstacionReportes(QStringLiteral("cuentas")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<PeriodoGuionado>(periodo); }));
  }
  void RetirarServicios() override { RegistroServicios::Retirar<FabricaIntervalos>(); }

  // A run of report n in the mode given, on the fixture's scope (or none).
  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, bool sinAlcance = false, qint32 modo = 0) {
    return PruebaEstacionReportes::Contexto(n, modo, sinAlcance);
  }

  void Item(const QString& id, const QString& marca = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca) VALUES ('%1', 'ARTICULO %1', '%2')")
            .arg(id, marca));
  }

  GuionPeriodo periodo;
};

}  // namespace cuentas_prueba
