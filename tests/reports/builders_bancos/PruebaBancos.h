#pragma once
// The bank, VAT return and transfer branches of builder II on the shared
// report query fixture (support_consultas): each test runs a key through
// builder II, as the report run does, or calls its branch's query
// directly, and reads the rows of the query it left. Whole-number columns
// are compared as written.
#include <memory>

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"

namespace bancos_prueba {

using namespace consultas_prueba;

class PruebaBancos : public PruebaConsultas {
 protected:
  PruebaBancos() : PruebaConsultas(QStringLiteral("bancos")) {}

  // Report n through builder II with the process's branches.
  bool Construir(ContextoCorridaReporte& c) { return marco.Preparar(Reportes(), c); }

  static QString Texto(const QVariant& v) { return TextoValorEnteros(v); }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  // A small design whose detail prints those fields, for the graphic runs.
  static std::unique_ptr<ReporteGrafico> Diseno(const QStringList& campos) {
    return consultas_prueba::DisenoDetalle(QStringLiteral("disenoBancos"), campos);
  }

  // The MariaDB session of the station groups as strictly as a server set
  // to ONLY_FULL_GROUP_BY does.
  void AgrupacionEstricta() {
    if (motor() != MotorPrueba::MariaDB) return;
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next());
    ASSERT_TRUE(q.value(0).toString().contains(QStringLiteral("ONLY_FULL_GROUP_BY")));
  }

  ConstructorDatosReporte2 marco;
};

}  // namespace bancos_prueba
