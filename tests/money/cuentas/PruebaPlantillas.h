#pragma once
// Two priced items on each engine for the financing templates: a taxable
// coffee of tax class 1 (16 %) and an exempt book, each with its unit and a
// price of 100 in the default inventory and list, the coffee in a lot too.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "UnidadesDePrueba.h"
#include "numeros/Monto.h"

class PruebaPlantillas : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The right to change prices.
    seguridad_.permisos = {20032};
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Visible, Clase, IndiceClase, Activo) "
                       "VALUES ('IVA', 'IVA', 0.16, 1, 'General', 1, 1)"));
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, ClaseI, Exento) VALUES ('CAFE', 'Café', 1, 0)"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, ClaseI, Exento) VALUES ('LIBRO', 'Libro', 1, 1)"));
    for (const char* i : {"CAFE", "LIBRO"})
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'UND', 1)")
              .arg(QLatin1String(i)));
    precio("CAFE", "DEF", "100");
    precio("CAFE", "L1", "50");
    precio("LIBRO", "DEF", "100");
  }
  void precio(const char* item, const char* lote, const char* monto) {
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES "
                       "('DEF', 'DEF', '%1', 'UND', '%2', %3)")
            .arg(QLatin1String(item), QLatin1String(lote), QLatin1String(monto)));
  }
  // TipoFinanciamiento, FinanciamientoCuotaInicial, FinanciamientoValorAuxiliar1 of a row.
  QString plantilla(const char* item, const char* lote = "DEF") {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT TipoFinanciamiento, FinanciamientoCuotaInicial, FinanciamientoValorAuxiliar1 "
                          "FROM Precios WHERE idItem = '%1' AND ItemCapaCodigo = '%2'")
               .arg(QLatin1String(item), QLatin1String(lote)));
    if (!q.next()) return QStringLiteral("(none)");
    return q.value(0).toString() + u' ' + Monto::desdeVariant(q.value(1))->toString() + u' ' +
           Monto::desdeVariant(q.value(2))->toString();
  }
  static Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
};
