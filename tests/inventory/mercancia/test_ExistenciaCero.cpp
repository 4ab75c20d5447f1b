// The lines of an exit that takes an inventory's stock to zero, on each
// engine: one line per positive row of a simple article without sizes, by
// warehouse and lot, for the row's exact quantity at the lot's cost;
// serialised articles by their serials; the warning asked first.
#include <gtest/gtest.h>

#include "PruebaExistenciaCero.h"
#include "RenglonEntradaSalida.h"

namespace {

class ExistenciaCeroLineas : public PruebaExistenciaCero {
 protected:
  // Each line as "item/warehouse/lot qty x cost = total (read)".
  static QStringList resumen(const QList<RenglonExistenciaCero>& renglones) {
    QStringList r;
    for (const RenglonExistenciaCero& l : renglones)
      r << QStringLiteral("%1/%2/%3 %4 x %5 = %6 (%7)")
               .arg(l.idItem, l.idDeposito, l.ItemCapaCodigo, l.Cant.toString(), l.CostoUnitario.toString(),
                    l.CostoTotal.toString(), l.CantidadLeida.toString());
    return r;
  }
};

TEST_P(ExistenciaCeroLineas, UnaLineaPorFilaPositivaConSuLoteYSuCantidadExacta) {
  const QStringList esperado{
      // Main warehouse first, then the shop, as the rows' key runs.
      QStringLiteral("A/PRINCIPAL/DEF 5 x 6 = 30 (5)"),
      // 2.5 stays 2.5 and 0.4 stays: every row ends at zero.
      QStringLiteral("B/PRINCIPAL/DEF 2.5 x 6 = 15 (2.5)"),
      QStringLiteral("C/PRINCIPAL/DEF 0.4 x 6 = 2.4 (0.4)"),
      // Each lot its own line at its own cost; the plain stock at the unit's.
      QStringLiteral("L/PRINCIPAL/DEF 1 x 6 = 6 (1)"),
      QStringLiteral("L/PRINCIPAL/L1 2 x 7.5 = 15 (2)"),
      QStringLiteral("L/PRINCIPAL/L2 3 x 8 = 24 (3)"),
      QStringLiteral("A/TIENDA/DEF 3 x 6 = 18 (3)"),
  };
  // Zero and negative rows, the composite K, the sized T and the other
  // inventory's A give nothing.
  EXPECT_EQ(resumen(leer()), esperado);
}

TEST_P(ExistenciaCeroLineas, LosRenglonesLlevanDescripcionUnidadYSinDescuento) {
  const QList<RenglonExistenciaCero> r = leer();
  ASSERT_FALSE(r.isEmpty());
  EXPECT_EQ(r[0].Descripcion, QStringLiteral("ITEM A"));
  EXPECT_EQ(r[0].idUnidad, QStringLiteral("UND"));
  EXPECT_FALSE(r[0].RequiereSeriales);
  const RenglonEntradaSalida p = ExistenciaCero::ComoRenglon(r[1], false);
  EXPECT_EQ(p.idItem, QStringLiteral("B"));
  EXPECT_FALSE(p.EsEntrada);
  EXPECT_EQ(p.Cantidad.toString(), QStringLiteral("2.5"));
  EXPECT_EQ(p.PrecioUnitario.toString(), QStringLiteral("6"));
  EXPECT_EQ(p.Total.toString(), QStringLiteral("15"));
  EXPECT_TRUE(p.Descuento.esCero());
  ASSERT_TRUE(p.ExistenciaLeida.has_value());
  EXPECT_EQ(p.ExistenciaLeida->toString(), QStringLiteral("2.5"));
}

TEST_P(ExistenciaCeroLineas, ElCostoTotalRedondeaAlParSinPasarPorDoble) {
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 0.3333 WHERE idItem = 'B'"));
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1.5 WHERE idItem = 'B'"));
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 0.0001 WHERE idItem = 'C'"));
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0.5 WHERE idItem = 'C'"));
  const QList<RenglonExistenciaCero> r = leer();
  ASSERT_GE(r.size(), 3);
  EXPECT_EQ(r[1].CostoTotal.toString(), QStringLiteral("0.5"));  // 0.49995 to even
  EXPECT_EQ(r[2].CostoTotal.toString(), QStringLiteral("0"));    // 0.00005 to even
}

TEST_P(ExistenciaCeroLineas, ArticulosSerializadosSalenPorSusSeriales) {
  articulo("S", "10", true);
  articulo("R", "10", true);
  articulo("H", "10", true);
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("S"), QStringLiteral("UND"),
             QStringLiteral("4"));
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("R"), QStringLiteral("UND"),
             QStringLiteral("2"));
  // H in two lots of one warehouse: the first lot takes its whole units,
  // the last one what remains.
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("H"), QStringLiteral("UND"),
             QStringLiteral("2.5"), QStringLiteral("H1"));
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("H"), QStringLiteral("UND"),
             QStringLiteral("3"), QStringLiteral("H2"));
  SerialesFijos s;
  s.seriales = {{"S", "PRINCIPAL", "S-1"}, {"S", "PRINCIPAL", "S-2"}, {"S", "PRINCIPAL", "S-1"},
                {"s", "principal", "S-3"}, {"S", "TIENDA", "S-9"},    {"H", "PRINCIPAL", "H-1"},
                {"H", "PRINCIPAL", "H-2"}, {"H", "PRINCIPAL", "H-3"}, {"H", "PRINCIPAL", "H-4"}};
  const QList<RenglonExistenciaCero> r = leer(&s);
  EXPECT_EQ(s.inventarios, QStringList{"DEF"});
  QStringList serializados;
  for (const RenglonExistenciaCero& l : r)
    if (l.RequiereSeriales)
      serializados << l.idItem + u'/' + l.ItemCapaCodigo + u' ' + l.Cant.toString() + u' ' +
                          l.CostoTotal.toString() + u' ' + l.Seriales.join(u',');
  // S: 4 on hand, 3 distinct serials in the warehouse -> 3; R has none
  // there -> no line; H's 2.5 takes 2 whole units, H2 the other 2.
  EXPECT_EQ(serializados, (QStringList{"H/H1 2 20 H-1,H-2", "H/H2 2 20 H-3,H-4", "S/DEF 3 30 S-1,S-2,S-3"}));
  // Without the serials' part nothing serialised leaves.
  for (const RenglonExistenciaCero& l : leer()) EXPECT_FALSE(l.RequiereSeriales) << l.idItem.toStdString();
}

TEST_P(ExistenciaCeroLineas, SinExistenciaOSinSerialesLegiblesNoHayLineas) {
  articulo("S", "10", true);
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("S"), QStringLiteral("UND"),
             QStringLiteral("4"));
  SerialesFijos s;
  s.falla = true;
  ExistenciaCero cero(db_, QStringLiteral("DEF"));
  cero.EstablecerSeriales(&s);
  QList<RenglonExistenciaCero> r{RenglonExistenciaCero{}};
  QString error;
  EXPECT_FALSE(cero.Leer(r, error));
  EXPECT_EQ(error, QStringLiteral("sin seriales"));
  EXPECT_EQ(r.size(), 1);  // the caller's lines are left as they were

  ExistenciaCero vacio(db_, QStringLiteral("NINGUNO"));
  error.clear();
  EXPECT_TRUE(vacio.Leer(r, error)) << error.toStdString();
  EXPECT_TRUE(r.isEmpty());
}

TEST_P(ExistenciaCeroLineas, ElProgresoNombraSusPasos) {
  ExistenciaCero cero(db_, QStringLiteral("DEF"));
  QStringList pasos;
  qint64 ultimo = -1;
  cero.EstablecerProgreso([&](const QString& t, qint64 n) {
    if (pasos.isEmpty() || pasos.last() != t) pasos << t;
    ultimo = n;
  });
  QList<RenglonExistenciaCero> r;
  QString error;
  ASSERT_TRUE(cero.Leer(r, error)) << error.toStdString();
  EXPECT_EQ(pasos, (QStringList{"Agregando renglones", "Realizar limpieza"}));
  EXPECT_EQ(ultimo, 7);
}

TEST_P(ExistenciaCeroLineas, LaAdvertenciaSePreguntaYNoSigueSinUnSi) {
  mensajes_.responder(vb::No);
  EXPECT_FALSE(ExistenciaCero::Confirmar());
  mensajes_.responder(vb::Yes);
  EXPECT_TRUE(ExistenciaCero::Confirmar());
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Esta operación puede durar mucho tiempo y puede hacer que su PC no responda mientras "
                           "éste se realiza\n\n¿Seguro desea continuar?"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  // Unattended, the safe answer is No.
  EXPECT_FALSE(ExistenciaCero::Confirmar());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ExistenciaCeroLineas);
