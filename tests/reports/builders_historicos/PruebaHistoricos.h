#pragma once
// The history listings (92, 93), the patient follow-up (116) and the
// monthly fiscal stock card (103) of builder II on the shared station
// fixture (support_consultas): a database made from the shipped scripts of
// each engine, read through a station of the program under its daily login,
// with scripted record prompts, period dialogs and message boxes. Each test
// calls builder II (or a branch) on a run context of its own and reads the
// rows of the query it left. Whole-number columns are compared as written.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "querybuilder/LlamadaReporte1.h"

namespace historicos_prueba {

using namespace consultas_prueba;

// The program as these reports ask it: the record prompt of the shared
// application, and the record card of each standard search it was asked.
class AplicacionHistoricos : public AplicacionConsultas {
 public:
  using AplicacionConsultas::AplicacionConsultas;
  QStringList busquedas;  // card|only active
  QString Ficha_CadenaDeBusquedaEstandar(qint32 ficha, const QString&, bool soloActivos, const QVariant&,
                                         const QVariant&, const QVariant&, const QVariant&) override {
    busquedas << QString::number(ficha) + u'|' + QString::number(soloActivos);
    return QStringLiteral("BUSQUEDA %1").arg(ficha);
  }
};

class PruebaHistoricos : public PruebaEstacionReportes<AplicacionHistoricos> {
 protected:
  PruebaHistoricos() : PruebaEstacionReportes(QStringLiteral("historicos")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<IntervalosGuionados>(dialogos); }));
  }
  void RetirarServicios() override {
    RetirarPropios();
    RegistroServicios::Retirar<FabricaIntervalos>();
  }
  virtual void RetirarPropios() {}

  QString TextoColumna(const QVariant& v) const override { return TextoValorEnteros(v); }

  // A statement with its values, as the administrator.
  void sqlCon(const QString& texto, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // Grouping on MariaDB as strict as its ONLY_FULL_GROUP_BY mode makes it,
  // on the station's own session.
  void AgrupacionEstricta() {
    if (motor() != MotorPrueba::MariaDB) return;
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next());
    ASSERT_TRUE(q.value(0).toString().contains(QLatin1String("ONLY_FULL_GROUP_BY")));
  }

  // One run of report n through builder II on the fixture's scope (or
  // none), with a design in graphic mode.
  struct Corrida {
    std::unique_ptr<ContextoCorridaReporte> ctx;
    std::unique_ptr<ReporteGrafico> diseno;
    bool resultado = false;
  };
  Corrida Correr(int n, qint32 modo, bool sinAlcance = false,
                 const std::function<void(ParametrosReporte&)>& parametros = {},
                 std::unique_ptr<ReporteGrafico> diseno = {}) {
    Corrida r;
    r.ctx = Contexto(n, modo, sinAlcance);
    if (parametros) parametros(r.ctx->Parametros);
    if (modo == 1) {
      r.diseno = diseno ? std::move(diseno) : DisenoPrueba({{"Detail", TipoSeccion::Detail, nullptr, {}}});
      r.ctx->Diseno = r.diseno.get();
    }
    r.resultado = marco.Preparar(Reportes(), *r.ctx);
    return r;
  }
  // Nothing bound and no query left: what a cancel leaves.
  static void EsperarNadaEnlazado(const Corrida& r) {
    EXPECT_FALSE(r.resultado);
    EXPECT_TRUE(r.ctx->SQL.isEmpty());
    EXPECT_FALSE(r.ctx->DatosEnlazados);
    if (r.diseno) {
      EXPECT_EQ(r.diseno->Datos(), nullptr);
    }
  }

  GuionDialogos dialogos;
  ConstructorDatosReporte2 marco;
};

}  // namespace historicos_prueba
