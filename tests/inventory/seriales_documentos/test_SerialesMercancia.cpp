// The serial lines of goods and transfer documents over the line serial
// collection, and the serials an inventory holds, on each engine: the
// lines the documents read follow the collection when a line goes, shrinks
// or takes a stored movement's serials; the serials in stock are the open
// ones that count, each once, where they stand.
#include <gtest/gtest.h>

#include "PruebaDocumentosSeriales.h"
#include "seriales/SerialesExistenciaDB.h"
#include "seriales/SerialesMercanciaColeccion.h"

namespace {

class SerialesMercanciaPrueba : public PruebaDocumentosSeriales {
 protected:
  static QString lineas(const SerialesMercanciaColeccion& s) {
    QStringList t;
    for (const qint32 r : s.RenglonesConSeriales())
      t << QString::number(r) + QLatin1Char(':') + s.RenglonSerial(r)->idItem + QLatin1Char('=') +
               s.RenglonSerial(r)->Seriales.join(QLatin1Char(','));
    return t.join(QLatin1Char(' '));
  }
  // The collection's own entries, as "line:item=serials".
  static QString entradas(SerialesMercanciaColeccion& s) {
    QStringList t;
    for (const typeRenglonSeriales& e : s.Coleccion().Renglones()) {
      QStringList n;
      for (qint32 k = 1; k <= e.CantidadSeriales(); ++k) n << e.Slot(k).Serial;
      t << QString::number(e.Renglon) + QLatin1Char(':') + e.idItem + QLatin1Char('=') + n.join(QLatin1Char(','));
    }
    return t.join(QLatin1Char(' '));
  }
};

TEST_P(SerialesMercanciaPrueba, LasLineasSiguenALaColeccion) {
  auto s = std::dynamic_pointer_cast<SerialesMercanciaColeccion>(SerialesMercancia::Crear());
  ASSERT_NE(s, nullptr) << "the serials module makes the goods documents' serial lines";
  s->SetOrigenFormulario(0);
  const QString dep = QStringLiteral("PRINCIPAL");
  ASSERT_TRUE(s->AgregarRenglon(QStringLiteral("Z"), 1, QStringLiteral("Z"), 2, dep, QStringLiteral("A-1"), false));
  ASSERT_TRUE(s->AgregarRenglon(QStringLiteral("Z"), 2, QStringLiteral("Z"), 1, dep, QString(), false));
  ASSERT_TRUE(s->AgregarRenglon(QStringLiteral("Y"), 3, QStringLiteral("Y"), 2, dep, QString(), false));
  s->InsertarSerial(1, QStringLiteral("A-2"), dep);
  s->InsertarSerial(3, QStringLiteral("C-1"), dep);
  // A line full already takes no more.
  s->InsertarSerial(1, QStringLiteral("A-3"), dep);
  EXPECT_EQ(lineas(*s), QStringLiteral("1:Z=A-1,A-2 2:Z= 3:Y=C-1"));
  EXPECT_EQ(entradas(*s), QStringLiteral("1:Z=A-1,A-2 2:Z= 3:Y=C-1"));
  // The second line goes: the third is line 2 in both.
  s->CorrerRenglones(2);
  EXPECT_EQ(lineas(*s), QStringLiteral("1:Z=A-1,A-2 2:Y=C-1"));
  EXPECT_EQ(entradas(*s), QStringLiteral("1:Z=A-1,A-2 2:Y=C-1"));
  // Shrunk to one unit, the line the documents read keeps one serial.
  ASSERT_TRUE(s->EditarCantidad(1, 1, dep));
  EXPECT_EQ(lineas(*s), QStringLiteral("1:Z=A-1 2:Y=C-1"));
  qint32 total = 0, ingresados = 0;
  ASSERT_TRUE(s->TotalSerialesIngresados(1, total, ingresados));
  EXPECT_EQ(total, 1);
  EXPECT_EQ(ingresados, 1);
}

// A transfer's line at the destination takes the serials of the source's
// movement line, in the warehouse chosen there.
TEST_P(SerialesMercanciaPrueba, UnaLineaTomaLosSerialesDeUnMovimientoGuardado) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"T-1", "T-2"}, "PRINCIPAL", error)) << error.toStdString();
  const qint32 mov = valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  SerialesMercanciaColeccion s;
  ASSERT_TRUE(s.AgregarRenglon(QStringLiteral("Z"), 1, QStringLiteral("Z"), 2, QStringLiteral("TIENDA"), QString(),
                               false));
  ASSERT_TRUE(s.RecuperarSerialTransporte(1, mov, db_, QStringLiteral("TIENDA")));
  EXPECT_EQ(lineas(s), QStringLiteral("1:Z=T-1,T-2"));
  EXPECT_EQ(s.Coleccion().Renglon(1).Slot(1).Deposito, QStringLiteral("TIENDA"));
}

TEST_P(SerialesMercanciaPrueba, LosSerialesEnExistenciaSonLosAbiertosQueCuentan) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"E-1", "E-2", "E-3"}, "PRINCIPAL", error)) << error.toStdString();
  ASSERT_TRUE(vender(1, {"E-1"}, error)) << error.toStdString();
  ASSERT_TRUE(trasladar({"E-2"}, "PRINCIPAL", "OTRO", error)) << error.toStdString();
  // A draft holding E-3 is no stock of its own.
  ASSERT_TRUE(vender(1, {"E-3"}, error, nullptr, true)) << error.toStdString();
  QList<SerialesExistencia::Serial> hay;
  ASSERT_TRUE(SerialesExistenciaDB().Disponibles(db_, QStringLiteral("DEF"), hay, error)) << error.toStdString();
  QStringList t;
  for (const SerialesExistencia::Serial& x : hay) t << x.Numero + QLatin1Char('@') + x.idDeposito + QLatin1Char('/') + x.idItem;
  EXPECT_EQ(t.join(QLatin1Char(' ')), QStringLiteral("E-2@OTRO/Z E-3@PRINCIPAL/Z"));
  ASSERT_TRUE(SerialesExistenciaDB().Disponibles(db_, QStringLiteral("INV2"), hay, error));
  EXPECT_TRUE(hay.isEmpty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SerialesMercanciaPrueba);
