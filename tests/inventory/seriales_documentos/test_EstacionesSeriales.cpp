// Two stations taking the same serial at once, on each engine: two sales,
// or two goods exits, of one unit. One of them takes it; the other is
// refused and leaves nothing, so the serial leaves stock once, with one
// cycle.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "EstacionEnHilo.h"
#include "PruebaDocumentosSeriales.h"

namespace {

class EstacionesSeriales : public PruebaDocumentosSeriales {};

TEST_P(EstacionesSeriales, DeDosEstacionesSoloUnaSeLlevaElSerial) {
  constexpr int kRondas = 4;
  QStringList numeros;
  for (int i = 1; i <= 2 * kRondas; ++i) numeros << QStringLiteral("D-%1").arg(i);
  QString error;
  ASSERT_TRUE(mercancia(true, numeros, "PRINCIPAL", error)) << error.toStdString();
  for (int i = 0; i < 2 * kRondas; ++i) {
    const bool venta = i % 2 == 0;
    SCOPED_TRACE(venta ? "two sales" : "two goods exits");
    const QString serial = numeros[i];
    std::barrier salida(2);
    bool ok[2] = {false, false};
    QString motivo[2];
    EstacionesALaVez(base(), 2, [&](int k, clsDB& db) {
      salida.arrive_and_wait();
      ok[k] = venta ? vender(1, {serial}, motivo[k], nullptr, false, &db)
                    : mercancia(false, {serial}, "PRINCIPAL", motivo[k], {}, &db);
    });
    EXPECT_NE(ok[0], ok[1]) << motivo[0].toStdString() << " / " << motivo[1].toStdString();
    EXPECT_TRUE((ok[0] ? motivo[1] : motivo[0]).contains(QStringLiteral("existencia")))
        << motivo[0].toStdString() << " / " << motivo[1].toStdString();
    const QByteArray s = serial.toLatin1();
    EXPECT_EQ(donde(s.constData()), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CiclosSeriales WHERE Serial = '%1'").arg(serial)).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_Seriales_A WHERE Serial = '%1'")
                        .arg(serial))
                  .toInt(),
              2);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EstacionesSeriales);
