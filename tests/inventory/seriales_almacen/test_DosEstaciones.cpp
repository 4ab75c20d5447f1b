// Two stations storing sales of serials of the same goods entry at once, on
// each engine: every store is whole, each cycle closes only its own serial's
// rows, and a serial taken by both is closed once, the second store logging
// that it found nothing open.
#include <gtest/gtest.h>

#include <atomic>

#include "EstacionEnHilo.h"
#include "PruebaAlmacenSeriales.h"

namespace {

class DosEstaciones : public PruebaAlmacenSeriales {
 protected:
  void SetUp() override {
    PruebaAlmacenSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Documento entrada = documento(DocumentoSerial::kEntrada);
    QStringList todos;
    for (int i = 1; i <= 20; ++i) todos << QStringLiteral("SN%1").arg(i);
    linea(entrada, 1, "S", 20, "PRINCIPAL", todos);
    ASSERT_GT(guardar(entrada, 1, "S", 20, "PRINCIPAL", true), 0);
  }
};

TEST_P(DosEstaciones, CadaVentaCierraSoloSusSeriales) {
  std::atomic<int> guardadas{0};
  // Station 0 sells SN1..SN10 one line each, station 1 SN11..SN20.
  EstacionesALaVez(base(), 2, [&](int estacion, clsDB& db) {
    db.EsPrimaria(true);
    for (int i = 1; i <= 10; ++i) {
      Documento d = documento(db, DocumentoSerial::kVenta);
      d->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("PRINCIPAL"), {}, false);
      d->InsertarSerial(1, QStringLiteral("SN%1").arg(estacion * 10 + i), QStringLiteral("PRINCIPAL"));
      if (guardarEn(db, d, 1, "S", 1, "PRINCIPAL", true, 2) > 0) ++guardadas;
    }
  });
  EXPECT_EQ(guardadas.load(), 20);
  // Every serial's two rows carry its own cycle, the cycle of its serial.
  EXPECT_EQ(contar(QStringLiteral("MovimientoInventario_Seriales_A S INNER JOIN CiclosSeriales C ON C.idCiclo = "
                                  "S.idCiclo WHERE C.Serial = S.Serial")),
            40);
  EXPECT_EQ(contar(QStringLiteral("MovimientoInventario_Seriales_A WHERE idCiclo IS NULL")), 0);
  EXPECT_EQ(contar(QStringLiteral("CiclosSeriales")), 20);
  EXPECT_TRUE(seguridad_.eventos.isEmpty());
}

TEST_P(DosEstaciones, UnSerialTomadoPorAmbasSeCierraUnaVez) {
  std::atomic<int> guardadas{0};
  EstacionesALaVez(base(), 2, [&](int, clsDB& db) {
    db.EsPrimaria(true);
    Documento d = documento(db, DocumentoSerial::kSalida);
    d->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("PRINCIPAL"), {}, false);
    d->InsertarSerial(1, QStringLiteral("SN5"), QStringLiteral("PRINCIPAL"));
    if (guardarEn(db, d, 1, "S", 1, "PRINCIPAL", true) > 0) ++guardadas;
  });
  EXPECT_EQ(guardadas.load(), 2);
  // The entry's row is closed by the first exit's cycle, as its own row;
  // the second exit's row has its own cycle alone.
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_Seriales_A WHERE Serial = 'SN5' GROUP BY "
                                 "idCiclo ORDER BY COUNT(*)")),
            QStringList({"1", "2"}));
  EXPECT_EQ(existencia("SN5"), QString());
  EXPECT_EQ(seguridad_.eventos, QStringList({"12 SER Ciclo no Cerrado: SN5"}));
}

VELMORA_EN_CADA_MOTOR(DosEstaciones);

}  // namespace
