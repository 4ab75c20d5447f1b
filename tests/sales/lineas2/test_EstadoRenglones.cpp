// The state and the information of sale lines: the stock warning, the
// information text, and the validity and annulment marks of a stored sale.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "FalsosRenglones.h"
#include "MensajesGuionados.h"
#include "lineas/AvisoExistenciaInsuficiente.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/InfoRenglonVenta.h"
#include "lineas/clsRenglonFactura.h"

namespace {

// CalcularTotales comes last because the totals follow from the quantity and the price. A test
// that later changes a discount or a foreign price has to call it again.
LineaVenta Linea(const char* item, const char* cant, const char* precio) {
  LineaVenta l;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QStringLiteral("Tornillo");
  l.idDeposito = QStringLiteral("PRINCIPAL");
  l.idUnidad = QStringLiteral("UND");
  l.Cant = M(cant);
  l.PrecioUnitario = M(precio);
  l.CalcularTotales();
  return l;
}

// ---- the stock warning

TEST(AvisoExistencia, PasaPreguntaORechazaSegunPermisoYLote) {
  enum Caja { Ninguna, Pregunta, Rechazo };
  // respuesta 0 means that no answer is scripted; sinAvisosDespues is the silence flag expected
  // after the call.
  struct Caso {
    const char* nombre;
    bool permiso158;
    const char* lote;
    bool sinAvisos;
    bool pasarSinAviso;
    int respuesta;
    bool detener;
    bool sinAvisosDespues;
    Caja caja;
  };
  // The rows show which rule wins. pasarSinAviso lets the line through even without permission and
  // with lot L1. After that, a missing permission or a lot other than empty or DEF refuses, and
  // silence does not help: the last row stops although sinAvisos is true. Only a line that passes
  // both is asked about, or let through when silenced.
  const Caso casos[] = {
      {"el llamador lo deja pasar", false, "L1", false, true, 0, false, false, Ninguna},
      {"silenciado", true, "DEF", true, false, 0, false, true, Ninguna},
      {"si", true, "", false, false, vb::Yes, false, false, Pregunta},
      {"no", true, "DEF", false, false, vb::No, true, false, Pregunta},
      {"cancelar silencia los demas", true, "DEF", false, false, vb::Cancel, false, true, Pregunta},
      {"otro lote con permiso", true, "L2", false, false, 0, true, false, Rechazo},
      {"sin permiso aunque silenciado", false, "DEF", true, false, 0, true, true, Rechazo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new one for each case, so the count of boxes starts from zero.
    MensajesGuionados mensajes;
    if (c.respuesta) mensajes.responder(c.respuesta);
    clsRenglonFactura lineas(nullptr, PermisosExistencia{c.permiso158, false});
    LineaVenta l = Linea("T1", "3", "10");
    l.ItemCapaCodigo = QString::fromLatin1(c.lote);
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
    AvisoExistenciaInsuficiente::Peticion p;
    // Lines are numbered from 1, so this is the one just added.
    p.renglon = 1;
    p.detalle = QStringLiteral("Faltan 2");
    p.pasarSinAviso = c.pasarSinAviso;
    // A copy, because Avisar may change it: answering Cancel lets this line pass and turns the
    // flag on for the following ones.
    bool sinAvisos = c.sinAvisos;
    EXPECT_EQ(AvisoExistenciaInsuficiente::Avisar(lineas, p, sinAvisos), c.detener);
    EXPECT_EQ(sinAvisos, c.sinAvisosDespues);
    switch (c.caja) {
      case Ninguna: EXPECT_TRUE(mensajes.preguntas().empty()); break;
      case Pregunta:
        // Fatal, since ultima() is read next and needs a recorded box.
        ASSERT_EQ(mensajes.preguntas().size(), 1u);
        // In a Yes/No/Cancel box the second button is No, so pressing Enter does not accept the
        // line.
        EXPECT_EQ(mensajes.ultima().estilo, vb::YesNoCancel | vb::Exclamation | vb::DefaultButton2);
        EXPECT_TRUE(mensajes.ultima().texto.startsWith(
            QStringLiteral("Se está a punto de procesar un artículo con cantidad cero o insuficiente:\r\r")));
        EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("Depósito: PRINCIPAL\r\nFaltan 2\r\n")));
        break;
      case Rechazo:
        ASSERT_EQ(mensajes.preguntas().size(), 1u);
        EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
        EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("\r\n\r\nCapa/Lote: ") + l.ItemCapaCodigo));
        break;
    }
  }
}

TEST(AvisoExistencia, ElRechazoMuestraLaExistenciaCuandoSePide) {
  MensajesGuionados mensajes;
  clsRenglonFactura lineas;
  // The lot L7 is neither empty nor DEF, which leads to the refusal box.
  LineaVenta l = Linea("T1", "3", "10");
  l.ItemCapaCodigo = QStringLiteral("L7");
  bool condensar = false;
  lineas.AgregarLinea(l, condensar);
  AvisoExistenciaInsuficiente::Peticion p;
  p.renglon = 1;
  p.detalle = QStringLiteral("detalle");
  p.mostrarExistencia = true;
  // 1.5 comes out as 1,50: the mask is written with a point, the text with a decimal comma. The
  // stock row goes between the lot and the detail.
  p.existencia = M("1.5");
  p.mascaraMoneda = QStringLiteral("0.00");
  bool sinAvisos = false;
  EXPECT_TRUE(AvisoExistenciaInsuficiente::Avisar(lineas, p, sinAvisos));
  EXPECT_TRUE(mensajes.ultima().texto.endsWith(QStringLiteral("Capa/Lote: L7\r\nExistencia actual: 1,50\r\ndetalle")))
      << mensajes.ultima().texto.toStdString();
}

// ---- the information text

TEST(InfoRenglon, MontosAlineadosEnSuColumna) {
  // "12,50" has five characters, so a column of 8 puts three spaces before it.
  EXPECT_EQ(InfoRenglonVenta::FormatearMontoColumna(M("12.5"), 8, QStringLiteral("0.00")), QStringLiteral("   12,50"));
  // "123456,50" has nine characters and the column six: the rightmost six stay and the leading
  // "123" is cut, which keeps the column width but not the amount.
  EXPECT_EQ(InfoRenglonVenta::FormatearMontoColumna(M("123456.5"), 6, QStringLiteral("0.00")),
            QStringLiteral("456,50"));
}

TEST(InfoRenglon, LasPartesQueAparecenSegunLaLinea) {
  const QString mascara = QStringLiteral("0.00");
  // cambiar is a plain function pointer, so the lambdas in the table cannot capture anything; each
  // one works only on the line it is given.
  struct Caso {
    const char* nombre;
    void (*cambiar)(LineaVenta& l);
    QStringList contiene;
    QStringList noContiene;
  };
  const Caso casos[] = {
      {"descuento sin impuesto",
       [](LineaVenta& l) {
         // The line starts as 2 x 10 = 20. One off each unit makes 2,00 off in all, 10,0% of 20,
         // and leaves 18,00, which is the amount in the column; the total discount and its
         // percentage go in brackets.
         l.DescuentoUnitario = M("1");
         l.CalcularTotales();
       },
       {QStringLiteral("Menos descuento:                         18,00 (2,00  10,0%)"),
        QStringLiteral("Total General:                           18,00")},
       {QStringLiteral("Impuesto:"), QStringLiteral("MONEDA EXTRANJERA:")}},
      {"impuesto",
       [](LineaVenta& l) {
         // 20 x 0.16 = 3.20, and the general total becomes 23,20. The tax is set directly on the
         // finished line, without recalculating.
         l.Impuesto = M("3.2");
         l.AlicuotaImpuesto = M("0.16");
       },
       {QStringLiteral("Impuesto:                                 3,20 (16%)"),
        QStringLiteral("Total General:                           23,20")},
       {QStringLiteral("Menos descuento:")}},
      {"descuento sobre importe cero",
       [](LineaVenta& l) {
         // With a net amount of zero and a discount still present, the discount row has to appear;
         // the figures in it are not checked.
         l.PrecioTotalNeto = Monto();
         l.DescuentoTotalNeto = M("1");
       },
       {QStringLiteral("Menos descuento:")}, {}},
      {"moneda extranjera",
       [](LineaVenta& l) {
         // 2 x 2.5 = 5,00 in foreign currency. The foreign price is set after the line was built,
         // hence the new CalcularTotales.
         l.Ext_PrecioUnitario = M("2.5");
         l.Ext_Moneda = QStringLiteral("USD");
         l.EsImportado = true;
         l.CalcularTotales();
       },
       {QStringLiteral("MONEDA EXTRANJERA:"), QStringLiteral("Importado"), QStringLiteral("Moneda:"),
        QStringLiteral("                            5,00\r\n")},
       {}},
      {"patron",
       [](LineaVenta& l) {
         l.Patron.idPatron = QStringLiteral("TALLAS");
         l.DescripcionPatron = QStringLiteral("Tallas S: 2");
       },
       {QStringLiteral("\r\n\r\nDESGLOSE CANTIDAD:\r\nTallas S: 2\r\n")}, {}},
      {"compuesto",
       [](LineaVenta& l) { l.Componentes = {{QStringLiteral("PAN"), M("2")}, {QStringLiteral("QUESO"), M("0.25")}}; },
       {QStringLiteral("CONTENIDO DEL ARTÍCULO COMPUESTO (UNITARIO): \r\n") + QString(32, QLatin1Char(' ')) +
        QStringLiteral("2      PAN\r\n") + QString(32, QLatin1Char(' ')) + QStringLiteral("0.25   QUESO")},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new line for each case, so a change made by one does not reach the next.
    LineaVenta l = Linea("T1", "2", "10");
    c.cambiar(l);
    const QString t = InfoRenglonVenta::Texto(l, mascara, mascara);
    for (const QString& s : c.contiene) EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    for (const QString& s : c.noContiene) EXPECT_FALSE(t.contains(s)) << s.toStdString();
  }
}

TEST(InfoRenglon, SinMonedaExtranjeraTerminaSinFinDeLinea) {
  LineaVenta l = Linea("T1", "2", "10");
  // Each control character becomes one point: the line break is two characters and gives "..", the
  // tab gives one. That keeps the description on a single row.
  l.Descripcion = QStringLiteral("Dos\r\nlineas\tcon tab");
  const QString t = InfoRenglonVenta::Texto(l, QStringLiteral("0.00"), QStringLiteral("0.00"));
  // Labels are filled up to column 32: "Artículo:" takes 9 characters and 23 spaces follow.
  EXPECT_TRUE(t.startsWith(QStringLiteral("DATOS GENERALES:\r\nArtículo:") + QString(23, QLatin1Char(' ')) +
                           QStringLiteral("T1 (PRINCIPAL)\r\n")));
  EXPECT_TRUE(t.contains(QStringLiteral("Dos..lineas.con tab\r\n")));
  // Without a foreign currency section this is the last row, and it must not leave a line break
  // behind it.
  EXPECT_TRUE(t.endsWith(QStringLiteral("Precio modificado manualmente:  NO")));
}

TEST(InfoRenglon, SeMuestraConSuTitulo) {
  MensajesGuionados mensajes;
  clsRenglonFactura lineas;
  LineaVenta l = Linea("T1", "2", "10");
  bool condensar = false;
  lineas.AgregarLinea(l, condensar);
  lineas.MasInfoRenglon(1);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Información renglón:"));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("Importe:")));
}

TEST(PropiedadesRenglones, TasaUnicaYPiezas) {
  // Lines of class 0 take 0.16 here, and class 1 has a different rate, which the third line below
  // uses.
  clsRenglonFactura lineas(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), Monto()));
  // With no lines there is no rate to report, and the answer is empty text, not "0".
  EXPECT_EQ(lineas.vAlicuotaImpuesto(), QString());
  bool no = false;
  lineas.AgregarLinea(Linea("A", "1.5", "10"), no);
  lineas.AgregarLinea(Linea("B", "1", "10"), no);
  EXPECT_EQ(lineas.vAlicuotaImpuesto(), QStringLiteral("0.16"));
  // The quantities are added first and rounded once: 1.5 + 1 = 2.5 gives 2, while rounding each
  // line would give 2 + 1 = 3.
  EXPECT_EQ(lineas.PiezasEnteras(), 2);  // 2.5 to even
  LineaVenta reducida = Linea("C", "1", "10");
  reducida.ClaseI = 1;
  lineas.AgregarLinea(reducida, no);
  // Two different rates among the lines mean no single one, so the text is empty again.
  EXPECT_EQ(lineas.vAlicuotaImpuesto(), QString());
  lineas.MarcarQuitado(3, {}, {}, {});
  EXPECT_EQ(lineas.vAlicuotaImpuesto(), QStringLiteral("0.16"));
  EXPECT_EQ(lineas.videntificadorImpuesto(), 0);
}

// ---- validity and annulment of a stored sale, on each engine

class EstadoVentaGuardada : public PruebaConEsquema {
 protected:
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Gives one pair of digits per stored row, Valido then Anulado, in order of insertion, so "10
  // 11" would be two valid rows with the second annulled. The query is checked with EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  QString marcas(int idVenta) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Valido, Anulado FROM MovimientoInventario_A WHERE idVenta = %1 ORDER BY "
                                      "idMovimientoInventario")
                           .arg(idVenta)));
    QString r;
    while (q.next()) r += QString::number(q.value(0).toInt()) + QString::number(q.value(1).toInt()) + " ";
    return r.trimmed();
  }
};

TEST_P(EstadoVentaGuardada, MarcaSoloLasFilasDeLaVentaYNuncaDesanula) {
  sql(QStringLiteral("INSERT INTO Items (idItem) VALUES ('P1')"));
  // Two rows for sale 5 show that every row of the sale is marked; the row of sale 6 must stay as
  // it was.
  for (int venta : {5, 5, 6})
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) VALUES (2, 'P1', %1, 1)")
            .arg(venta));
  clsRenglonFactura lineas;
  // The last two arguments are the validity and the annulment, in the same order as the digits of
  // marcas.
  ASSERT_TRUE(lineas.EstablecerEstado(db_, 5, true, false));
  EXPECT_EQ(marcas(5), QStringLiteral("10 10"));
  ASSERT_TRUE(lineas.EstablecerEstado(db_, 5, true, true));
  EXPECT_EQ(marcas(5), QStringLiteral("11 11"));
  // Writing the validity again leaves the annulment.
  ASSERT_TRUE(lineas.EstablecerEstado(db_, 5, false, false));
  // The first digit follows the argument down to 0, while the second stays 1: false for the
  // annulment means "do not annul", not "take the annulment back".
  EXPECT_EQ(marcas(5), QStringLiteral("01 01"));
  // Still the marks the row was inserted with, after three calls for sale 5.
  EXPECT_EQ(marcas(6), QStringLiteral("00"));
}

// The marks are written inside the posting's transaction: a posting that
// fails later takes them back with everything else.
TEST_P(EstadoVentaGuardada, UnaPublicacionRevertidaDejaLasMarcasComoEstaban) {
  sql(QStringLiteral("INSERT INTO Items (idItem) VALUES ('P1')"));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) VALUES (2, 'P1', 5, 1)"));
  clsRenglonFactura lineas;
  // The transaction is opened before the marks are written, so that the rollback covers them;
  // EstablecerEstado must not commit on its own.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(lineas.EstablecerEstado(db_, 5, true, true));
  db_.vRollBackTrans();
  // Both marks are back at 0 although the call itself succeeded.
  EXPECT_EQ(marcas(5), QStringLiteral("00"));
}

VELMORA_EN_CADA_MOTOR(EstadoVentaGuardada);

}  // namespace
