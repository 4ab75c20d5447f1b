// A serial's life on each engine, driven through the collection as each
// document stores it: entry, sale, return, transfer, exit and the exit's
// void, with where the serial is in stock, its rows and its cycles after
// each step; a serial that leaves without having come in; a sale that frees
// its serial from the draft sales of its own item only.
#include <gtest/gtest.h>

#include "PruebaAlmacenSeriales.h"

namespace {

class VidaSerial : public PruebaAlmacenSeriales {};

TEST_P(VidaSerial, CadaDocumentoMueveElSerialUnaVez) {
  Documento salida = documento(DocumentoSerial::kSalida);
  const struct {
    const char* paso;
    std::function<void()> hacer;
    const char* existencia;
    const char* vida;
    int ciclosActivos;
  } pasos[] = {
      {"goods entry",
       [&] {
         Documento d = documento(DocumentoSerial::kEntrada);
         linea(d, 1, "S", 1, "PRINCIPAL", {"SN1"});
         ASSERT_GT(guardar(d, 1, "S", 1, "PRINCIPAL", true), 0) << d->Motivo().toStdString();
       },
       "PRINCIPAL", "0:PRINCIPAL:-", 0},
      {"sale",
       [&] {
         Documento d = documento(DocumentoSerial::kVenta);
         linea(d, 1, "S", 1, "PRINCIPAL", {"sn1"});
         ASSERT_GT(guardar(d, 1, "S", 1, "PRINCIPAL", true, 2), 0) << d->Motivo().toStdString();
       },
       "", "0:PRINCIPAL:c2 2:PRINCIPAL:c2", 1},
      {"sale return",
       [&] {
         Documento d = documento(DocumentoSerial::kVenta);
         linea(d, 1, "S", -1, "PRINCIPAL", {"SN1"});
         ASSERT_GT(guardar(d, 1, "S", -1, "PRINCIPAL", true, 2), 0) << d->Motivo().toStdString();
       },
       "PRINCIPAL", "0:PRINCIPAL:c2 2:PRINCIPAL:c2 2:PRINCIPAL:-", 1},
      {"transfer",
       [&] {
         Documento d = documento(DocumentoSerial::kTraslado);
         linea(d, 1, "S", 1, "PRINCIPAL", {"SN1"});
         d->EstablecerDepositoTraslado(1, QStringLiteral("TIENDA"));
         ASSERT_GT(guardar(d, 1, "S", 1, "TIENDA", false, 0, {}, [&](qint32) { return d->TrasladarDepositos({}); }),
                   0)
             << d->Motivo().toStdString();
       },
       "TIENDA", "0:PRINCIPAL:c2 2:PRINCIPAL:c2 2:TIENDA:- 4:TIENDA:-", 1},
      {"goods exit",
       [&] {
         linea(salida, 1, "S", 1, "TIENDA", {"SN1"});
         ASSERT_GT(guardar(salida, 1, "S", 1, "TIENDA", true), 0) << salida->Motivo().toStdString();
       },
       "", "0:PRINCIPAL:c2 2:PRINCIPAL:c2 2:TIENDA:c1 4:TIENDA:c1 1:TIENDA:c1", 2},
      {"void of the exit",
       [&] {
         ASSERT_TRUE(db_.vBeginTrans());
         sql(QStringLiteral("UPDATE MovimientoInventario_A SET Anulado = 1 WHERE Tipo = 1"));
         ASSERT_TRUE(salida->DeshacerCicloSeriales(true)) << salida->Motivo().toStdString();
         ASSERT_TRUE(db_.vCommitTrans());
       },
       "TIENDA", "0:PRINCIPAL:c2 2:PRINCIPAL:c2 2:TIENDA:- 4:TIENDA:- 1:TIENDA:-", 1},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.paso);
    p.hacer();
    if (HasFatalFailure()) return;
    EXPECT_EQ(existencia("SN1"), QString::fromLatin1(p.existencia));
    EXPECT_EQ(vida("SN1"), QString::fromLatin1(p.vida));
    EXPECT_EQ(contar(QStringLiteral("CiclosSeriales WHERE Activo = 1")), p.ciclosActivos);
  }
  // The undone cycle keeps its row, inactive, and no row refers to it.
  EXPECT_EQ(filas(QStringLiteral("SELECT MotivoCiclo, Activo, CreadoPor, Inv FROM CiclosSeriales ORDER BY idCiclo")),
            QStringList({"2|1|ALMACEN|DEF", "1|0|ALMACEN|DEF"}));
  // The exit kept the ids its commit gave it.
  EXPECT_GT(salida->Renglon(1).idMovimientoInventario, 0);
  EXPECT_GT(salida->Renglon(1).Slot(1).idCiclo, 0);
  EXPECT_TRUE(seguridad_.eventos.isEmpty()) << seguridad_.eventos.join(QLatin1Char('\n')).toStdString();
}

TEST_P(VidaSerial, UnaSalidaDeUnSerialQueNuncaEntroQuedaConSuCicloYSeAnota) {
  Documento d = documento(DocumentoSerial::kSalida);
  linea(d, 1, "S", 1, "PRINCIPAL", {"SN9"});
  ASSERT_GT(guardar(d, 1, "S", 1, "PRINCIPAL", true), 0) << d->Motivo().toStdString();
  EXPECT_EQ(vida("SN9"), QStringLiteral("1:PRINCIPAL:c1"));
  EXPECT_EQ(seguridad_.eventos, QStringList({"12 SER Ciclo no Cerrado: SN9"}));
}

TEST_P(VidaSerial, LaVentaLiberaElSerialSoloDeLosBorradoresDeSuArticulo) {
  // Draft 1 holds SN1 of S and SN1 of O; sale 2 sells SN1 of S.
  for (const char* item : {"S", "O"}) {
    Documento entrada = documento(DocumentoSerial::kEntrada);
    linea(entrada, 1, item, 1, "PRINCIPAL", {"SN1"});
    ASSERT_GT(guardar(entrada, 1, item, 1, "PRINCIPAL", true), 0);
    Documento borrador = documento(DocumentoSerial::kVenta);
    linea(borrador, 1, item, 1, "PRINCIPAL", {"SN1"});
    ASSERT_GT(guardar(borrador, 1, item, 1, "PRINCIPAL", false, 1), 0);
  }
  Documento venta = documento(DocumentoSerial::kVenta);
  linea(venta, 1, "S", 1, "PRINCIPAL", {"SN1"});
  ASSERT_GT(guardar(venta, 1, "S", 1, "PRINCIPAL", true, 2), 0) << venta->Motivo().toStdString();
  EXPECT_EQ(contar(QStringLiteral("MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M ON "
                                  "M.idMovimientoInventario = S.idMovimientoInventario WHERE M.idVenta = 1")),
            1);
  EXPECT_EQ(vida("SN1", "O"), QStringLiteral("0:PRINCIPAL:- 2:PRINCIPAL:-"));
  EXPECT_EQ(vida("SN1", "S"), QStringLiteral("0:PRINCIPAL:c2 2:PRINCIPAL:c2"));
  // The other item's serial of the same number stays in stock.
  EXPECT_EQ(existencia("SN1", "O"), QStringLiteral("PRINCIPAL"));
}

TEST_P(VidaSerial, DeshacerLaVentaDejaSusDevolucionesSalvoQueSeFuerce) {
  Documento entrada = documento(DocumentoSerial::kEntrada);
  linea(entrada, 1, "S", 2, "PRINCIPAL", {"SN1", "SN2"});
  ASSERT_GT(guardar(entrada, 1, "S", 2, "PRINCIPAL", true), 0);
  Documento venta = documento(DocumentoSerial::kVenta);
  linea(venta, 1, "S", 1, "PRINCIPAL", {"SN1"});
  ASSERT_GT(guardar(venta, 1, "S", 1, "PRINCIPAL", true, 2), 0);
  // Line 2 gives SN1 back after SN2 was sold elsewhere: its own rows carry
  // that other sale's cycle once it is loaded.
  Documento otra = documento(DocumentoSerial::kVenta);
  linea(otra, 1, "S", 1, "PRINCIPAL", {"SN2"});
  ASSERT_GT(guardar(otra, 1, "S", 1, "PRINCIPAL", true, 2), 0);
  linea(venta, 2, "S", -1, "PRINCIPAL", {"SN2"});
  ASSERT_GT(guardar(venta, 2, "S", -1, "PRINCIPAL", true, 2), 0);
  sql(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = (SELECT MAX(idCiclo) FROM CiclosSeriales) "
                     "WHERE Serial = 'SN2' AND idCiclo IS NULL"));

  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(venta->DeshacerCicloSeriales(false));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(existencia("SN1"), QStringLiteral("PRINCIPAL"));
  EXPECT_EQ(existencia("SN2"), QString());
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(venta->DeshacerCicloSeriales(true));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(existencia("SN2"), QStringLiteral("PRINCIPAL"));
  EXPECT_EQ(contar(QStringLiteral("CiclosSeriales WHERE Activo = 1")), 0);
}

VELMORA_EN_CADA_MOTOR(VidaSerial);

}  // namespace
