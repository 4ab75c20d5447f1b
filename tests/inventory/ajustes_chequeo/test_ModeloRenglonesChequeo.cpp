// The check's lines as the window's table shows them, on each engine (the
// lines come from a real preload): texts of every column, the headers, and
// that saving one count repaints only its row.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PruebaChequeo.h"
#include "ajustes/ModeloRenglonesChequeo.h"

namespace {

class ModeloRenglonesChequeoPrueba : public PruebaChequeo {};

TEST_P(ModeloRenglonesChequeoPrueba, MuestraCadaColumnaDeLaLinea) {
  clsRenglonChequeo r(db_, contexto_);
  ModeloRenglonesChequeo modelo(r);
  // Fixes the decimal and grouping signs, so that " 3,685.50" does not depend on the machine's
  // settings.
  modelo.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(modelo.rowCount(), 0);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  modelo.Recargar();
  ASSERT_EQ(modelo.rowCount(), 4);
  LineaChequeo l;
  ASSERT_TRUE(r.DevolverLinea(3, l));
  l.CantidadActual = *Monto::leerInvariante(QStringLiteral("1234.5"));
  ASSERT_TRUE(r.Editar(3, l));

  using M = ModeloRenglonesChequeo;
  const struct {
    int fila, columna;
    const char* texto;
  } celdas[] = {
      {0, M::ColCodigo, "A"},          {0, M::ColDescripcion, "ITEM A"}, {0, M::ColCostoUnitario, " 2.00"},
      {0, M::ColDeposito, "PRINCIPAL"}, {0, M::ColUnidad, "UND"},        {0, M::ColLote, "DEF"},
      {0, M::ColCantidad, "5"},        {0, M::ColFisica, "0"},           {0, M::ColDiferencia, "-5"},
      {0, M::ColCostoTotal, " -10.00"}, {2, M::ColLote, "L2"},           {2, M::ColCantidad, "6"},
      {2, M::ColFisica, "1234.5"},     {2, M::ColDiferencia, "1228.5"}, {2, M::ColCostoTotal, " 3,685.50"},
  };
  for (const auto& c : celdas) {
    SCOPED_TRACE(c.fila * 100 + c.columna);
    EXPECT_EQ(modelo.data(modelo.index(c.fila, c.columna)).toString(), QString::fromUtf8(c.texto));
  }
  const char* cabeceras[] = {"Código:", "Descripción:", "Costo actual:", "Depósito:", "Unidad",
                             "Lote",    "Cant:",        "Física:",       "Difer.",    "Costo total:"};
  ASSERT_EQ(modelo.columnCount(), static_cast<int>(std::size(cabeceras)));
  for (int c = 0; c < modelo.columnCount(); ++c)
    EXPECT_EQ(modelo.headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(cabeceras[c]));
}

TEST_P(ModeloRenglonesChequeoPrueba, GuardarUnaCuentaRepintaSoloSuFila) {
  clsRenglonChequeo r(db_, contexto_);
  ModeloRenglonesChequeo modelo(r);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  modelo.Recargar();
  std::vector<std::pair<int, int>> cambios;
  // Keeps the first and last row of each signal; an equal pair means that a single row was
  // repainted.
  QObject::connect(&modelo, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& a, const QModelIndex& b) { cambios.emplace_back(a.row(), b.row()); });
  // Four lines are loaded, so 0 and 5 fall just outside the range and must emit nothing, while 4
  // is the last valid line.
  const struct {
    int renglon;
    bool repinta;
  } casos[] = {{2, true}, {4, true}, {0, false}, {5, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.renglon);
    cambios.clear();
    modelo.RenglonCambiado(c.renglon);
    if (c.repinta)
      EXPECT_EQ(cambios, (std::vector<std::pair<int, int>>{{c.renglon - 1, c.renglon - 1}}));
    else
      EXPECT_TRUE(cambios.empty());
  }
}

VELMORA_EN_CADA_MOTOR(ModeloRenglonesChequeoPrueba);

}  // namespace
