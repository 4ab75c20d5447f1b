#pragma once
// The branches of the goods notes, the adjustment and stock check notes, the
// user price list and the stored serial listing, on the shared station
// fixture (support_consultas) with the report service of a test
// application. Each test calls a branch's Preparar on a run context of its
// own and reads the rows of the query it left.
#include <QString>

#include <memory>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "clsSQLSyntaxEngine.h"

namespace notas_prueba {

class PruebaNotas : public consultas_prueba::PruebaEstacionReportes<AplicacionReportesDePrueba> {
 protected:
  PruebaNotas() : PruebaEstacionReportes(QStringLiteral("notas")) {}

  // The report service reads the user's rights when it is made: a new one
  // after a right changes.
  void NuevosReportes() { CerrarServicio(); }

  // A run of report n in the mode given, on the fixture's scope (or none).
  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, bool sinAlcance = false, qint32 modo = 0) {
    return PruebaEstacionReportes::Contexto(n, modo, sinAlcance);
  }

  void Item(const QString& id, const QString& marca = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca) VALUES ('%1', 'ARTICULO %1', '%2')")
            .arg(id, marca));
  }
};

}  // namespace notas_prueba
