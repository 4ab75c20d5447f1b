// A serial's life on each engine: the entry that brings it opens it in its
// warehouse, the exit that takes it closes it (the entry's row and the
// exit's own row carry the cycle the exit opened); an exit of a
// serial not open there, a second exit of it, or an entry of a serial
// still in stock is refused and leaves nothing.
#include <gtest/gtest.h>

#include "PruebaPosteoMercancia.h"

namespace {

class CiclosSeriales : public PruebaPosteoMercancia {
 protected:
  bool mover(bool entrada, const QStringList& seriales, QString& error, const char* deposito = "PRINCIPAL",
             const char* inventario = "") {
    DatosLineaMercancia l = linea("S", "1", "5", entrada);
    l.Cant = Monto(static_cast<qint64>(seriales.size()));
    l.idDeposito = QString::fromLatin1(deposito);
    auto col = coleccion({l});
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(entrada), Monto(), {seriales});
    d.Renglones[0].RequiereSeriales = true;
    d.Inv = QString::fromLatin1(inventario);
    return postear(d, error);
  }
  // The serial's rows, oldest first: "kind:cycle" ("-" while open, "x"
  // closed by the cycle an exit row carries).
  QString vida(const char* serial) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT M.Tipo, S.idCiclo, M.idMovimientoInventario FROM "
                                      "MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M ON "
                                      "M.idMovimientoInventario = S.idMovimientoInventario WHERE S.Serial = '%1' "
                                      "ORDER BY M.idMovimientoInventario")
                           .arg(QString::fromLatin1(serial))));
    QStringList partes;
    QList<qint32> salidas;
    QList<QPair<qint32, QVariant>> filas;
    while (q.next()) {
      filas << qMakePair(q.value(0).toInt(), q.value(1));
      if (q.value(0).toInt() == 1 && !q.value(1).isNull()) salidas << q.value(1).toInt();
    }
    for (const auto& f : filas) {
      const QString ciclo = f.second.isNull()                      ? QStringLiteral("-")
                            : salidas.contains(f.second.toInt()) ? QStringLiteral("x")
                                                                 : QStringLiteral("?");
      partes << QString::number(f.first) + QLatin1Char(':') + ciclo;
    }
    return partes.join(QLatin1Char(' '));
  }
};

TEST_P(CiclosSeriales, LaEntradaAbreYLaSalidaCierra) {
  QString error;
  ASSERT_TRUE(mover(true, {"S-1", "S-2"}, error)) << error.toStdString();
  EXPECT_EQ(vida("S-1"), "0:-");
  ASSERT_TRUE(mover(false, {"S-1"}, error)) << error.toStdString();
  EXPECT_EQ(vida("S-1"), "0:x 1:x");
  EXPECT_EQ(vida("S-2"), "0:-");
  // Closed, it may come in again and open a new life.
  ASSERT_TRUE(mover(true, {"S-1"}, error)) << error.toStdString();
  EXPECT_EQ(vida("S-1"), "0:x 1:x 0:-");
}

TEST_P(CiclosSeriales, LoQueNoCorrespondeSeRechazaSinDejarNada) {
  QString error;
  ASSERT_TRUE(mover(true, {"S-1", "S-2"}, error)) << error.toStdString();
  ASSERT_TRUE(mover(false, {"S-2"}, error)) << error.toStdString();
  const struct {
    const char* caso;
    bool entrada;
    QStringList seriales;
    const char* deposito;
    const char* motivo;
  } casos[] = {
      {"an exit of a serial never entered", false, {"S-9"}, "PRINCIPAL", "no está en existencia"},
      {"a second exit of a serial", false, {"S-2"}, "PRINCIPAL", "no está en existencia"},
      {"an exit from another warehouse", false, {"S-1"}, "OTRO", "no está en existencia"},
      {"an exit taking one serial twice", false, {"S-1", "S-1"}, "PRINCIPAL", "no está en existencia"},
      {"an entry of a serial in stock", true, {"S-1"}, "PRINCIPAL", "ya está en existencia"},
      {"an entry of a serial in stock elsewhere", true, {"S-1"}, "OTRO", "ya está en existencia"},
  };
  bajoCero_ = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto() + vida("S-1") + vida("S-2") + vida("S-9");
    EXPECT_FALSE(mover(c.entrada, c.seriales, error, c.deposito));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
    EXPECT_EQ(foto() + vida("S-1") + vida("S-2") + vida("S-9"), antes);
  }
}

// A document of another inventory keeps its serial rows and the cycle its
// exit opened in that inventory.
TEST_P(CiclosSeriales, LasFilasYLosCiclosSonDelInventarioDelDocumento) {
  QString error;
  ASSERT_TRUE(mover(true, {"S-1"}, error, "PRINCIPAL", "INV2")) << error.toStdString();
  ASSERT_TRUE(mover(false, {"S-1"}, error, "PRINCIPAL", "INV2")) << error.toStdString();
  EXPECT_EQ(vida("S-1"), "0:x 1:x");
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A WHERE Inv = 'INV2'")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("CiclosSeriales WHERE Inv = 'INV2' AND Serial = 'S-1' AND idItem = 'S' AND "
                                   "MotivoCiclo = 1")),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A WHERE Inv <> 'INV2'")), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CiclosSeriales);
