#pragma once
// The withholding vouchers (99, 105, 119), the debit and credit note (49)
// and the municipal taxes listing (73) of builder II on the shared report
// query fixture (support_consultas): each test runs a key through builder
// II of a registry of its own, as the report run does (the values admitted
// first), or calls the branch's query directly, and reads the rows of the
// query it left. Whole-number columns are compared as written.
#include <QStringList>

#include <memory>

#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"

namespace retenciones_prueba {

using namespace consultas_prueba;

class PruebaRetenciones : public PruebaConsultas {
 protected:
  PruebaRetenciones() : PruebaConsultas(QStringLiteral("retenciones")) {}

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, segundo);
  }

  // Builder II as the run calls it: the values admitted, then prepared.
  bool Construir(ContextoCorridaReporte& c) {
    Reportes();
    QString motivo;
    if (!segundo->Declaracion(c.Modulo, c.ClaveReporte).Admite(c.Parametros, motivo)) {
      c.Motivo = motivo;
      return false;
    }
    return segundo->Preparar(Reportes(), c);
  }

  static QString Texto(const QVariant& v) { return TextoValorEnteros(v); }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  // A small design whose detail prints those fields, with a header label
  // lblCompania, for the graphic runs.
  static std::unique_ptr<ReporteGrafico> Diseno(const QStringList& campos) {
    auto d = std::make_shared<DisenoReporte>();
    d->nombre = QStringLiteral("disenoRetenciones");
    SeccionReporte cabeza;
    cabeza.nombre = QStringLiteral("ReportHeader");
    cabeza.tipo = TipoSeccion::ReportHeader;
    cabeza.alto = 240;
    ControlReporte compania;
    compania.nombre = QStringLiteral("lblCompania");
    cabeza.controles << compania;
    d->secciones << cabeza;
    SeccionReporte detalle;
    detalle.nombre = QStringLiteral("Detail");
    detalle.tipo = TipoSeccion::Detail;
    for (const QString& campo : campos) {
      ControlReporte c;
      c.nombre = campo;
      c.tipo = TipoControl::TextBox;
      c.campo = campo;
      detalle.controles << c;
    }
    d->secciones << detalle;
    return std::make_unique<ReporteGrafico>(d);
  }


  // MariaDB refusing a column that is neither grouped nor aggregated, for
  // the grouped listings (the station's own session).
  void SoloAgrupadoCompleto() {
    if (motor() != MotorPrueba::MariaDB) return;
    QSqlQuery q(db_.Conexion());
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
        << q.lastError().text().toStdString();
  }

  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte2> segundo = std::make_shared<ConstructorDatosReporte2>(nullptr, &registro);
};

}  // namespace retenciones_prueba
