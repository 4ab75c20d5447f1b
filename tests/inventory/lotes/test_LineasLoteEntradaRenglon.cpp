// A waiting batch loaded through the goods window's own line entry, on
// each engine: the collection gets one line per item in the warehouse
// chosen, the serialised product's line asks for serials, and the window
// is told the document comes from the batch.
#include <gtest/gtest.h>

#include "PruebaLotes.h"
#include "mercancia/FuenteRenglonMercanciaDB.h"
#include "mercancia/LineasLoteEntradaRenglon.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

class LoteEnLineaEntrada : public PruebaLotes {
 protected:
  void SetUp() override {
    PruebaLotes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    unidad(QStringLiteral("S"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', 'B', 'UND')"));
    for (const char* i : {"A", "B", "S"})
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                         "VALUES ('DEF', '%1', 'UND', 'DEF', 10)")
              .arg(QString::fromLatin1(i)));
    estado_.inventario = QStringLiteral("DEF");
  }
  clsRenglonESInventario coleccion_{nullptr, nullptr, QStringLiteral("DEF")};
  EstadoVentanaMercanciaFijo estado_;
};

TEST_P(LoteEnLineaEntrada, ElLoteLlenaLaColeccionDeLaVentana) {
  const qint32 id = lote({"K", "A", "S", "K", "K"});
  FuenteRenglonMercanciaDB fuente(db_);
  EntradaRenglonMercancia entrada(coleccion_, fuente, estado_);
  QStringList ventana;
  LineasLoteEntradaRenglon::Ventana v;
  v.elegirDeposito = [] { return QStringLiteral("PRINCIPAL"); };
  v.seleccionarDeposito = [&](const QString& d) { ventana << QStringLiteral("deposito ") + d; };
  v.congelarRedibujo = [&](bool c) { ventana << (c ? QStringLiteral("congela") : QStringLiteral("suelta")); };
  v.loteOrigen = [&](qint32 l) { ventana << QStringLiteral("lote %1").arg(l); };
  v.renglonAgregado = [&](const EntradaRenglonMercancia::Agregado& a) { ventana << QStringLiteral("pinta %1").arg(a.Indice); };
  bool ok = false;
  EXPECT_EQ(LineasLoteEntradaRenglon::ProcesarIngresoProductos(db_, QStringLiteral("DEF"), id, entrada, v, ok),
            CargaLoteIngreso::Resultado::Cargado);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ventana, QStringList({"congela", "deposito PRINCIPAL", "pinta 1", "pinta 2", "pinta 3", "suelta",
                                  QStringLiteral("lote %1").arg(id)}));
  ASSERT_EQ(coleccion_.Renglones(), 3);
  QStringList lineas;
  for (qint32 i = 1; i <= 3; ++i) {
    const auto& l = coleccion_.Linea(i);
    lineas << QStringLiteral("%1 %2 %3 %4%5").arg(l.idItem, l.Cant.toString(), l.idDeposito, l.idUnidad,
                                                  l.RequiereSeriales ? QStringLiteral(" seriales") : QString());
  }
  EXPECT_EQ(lineas, QStringList({"A 7 PRINCIPAL UND", "B 1.5 PRINCIPAL UND", "S 1 PRINCIPAL UND seriales"}));
  EXPECT_FALSE(entrada.RenglonCargado());
}

TEST_P(LoteEnLineaEntrada, UnProductoQueLaLineaRechazaDejaLaEntradaSinElLote) {
  // H was read before it was hidden and is visible again, but it has no
  // unit: the line entry refuses it. The service read is left out.
  const qint32 id = lote({"A", "SRV", "H"});
  sql(QStringLiteral("UPDATE Items SET Oculto = 0, TipoItem = 0 WHERE idItem = 'H'"));
  FuenteRenglonMercanciaDB fuente(db_);
  EntradaRenglonMercancia entrada(coleccion_, fuente, estado_);
  qint32 origen = 0;
  LineasLoteEntradaRenglon::Ventana v;
  v.elegirDeposito = [] { return QStringLiteral("PRINCIPAL"); };
  v.loteOrigen = [&](qint32 l) { origen = l; };
  mensajes_.responder(vb::OK).responder(vb::OK);
  bool ok = true;
  EXPECT_EQ(LineasLoteEntradaRenglon::ProcesarIngresoProductos(db_, QStringLiteral("DEF"), id, entrada, v, ok),
            CargaLoteIngreso::Resultado::Cancelado);
  EXPECT_FALSE(ok);
  EXPECT_EQ(origen, 0);
  EXPECT_EQ(coleccion_.Renglones(), 1);
}

VELMORA_EN_CADA_MOTOR(LoteEnLineaEntrada);

}  // namespace
