// The commission schemes as their card stores them, on each engine under
// the station's own login: the percentage clamps of the lines, the segments
// stored with their lower bound less one and percentages as fractions, a
// save that fails at any step leaving everything as it was, a scheme
// deleted meanwhile told apart, and segments that cannot be read refusing
// the scheme.
#include <gtest/gtest.h>

#include "PruebaTablasComisiones.h"
#include "personal/AlmacenTablasComisiones.h"

namespace {

using A = AlmacenTablasComisiones;

// Runs the store against a fresh schema on each engine, one behaviour a case. The store writes
// through estacion_, while sql, filas, textos and segmentos change and read the same tables
// through db(), so the checks see what really reached the database. A save goes through Guardar,
// whose second argument is true for a new scheme and false for one already stored. Lines can only
// follow a saved scheme, so the cases save ejemplo() before adding any.
class TablasComisiones : public PruebaTablasComisiones {
 protected:
  // A scheme with a sales set of three percentage segments and a days
  // rebate set of two amount segments.
  TablaComision ejemplo(const char* codigo = "VEND1", const char* descripcion = "Vendedores") {
    TablaComision t;
    t.idTablaComision = QString::fromLatin1(codigo);
    t.Descripcion = QString::fromUtf8(descripcion);
    // This has to come first: it fills the template bounds of every set, and the lines below only
    // choose values and how many segments count. Rangos[0] is stored as Tipo 1 and Rangos[3] as
    // Tipo 4.
    t.InicializarRangos();
    RangosComision& v = t.Rangos[0];
    v.Aplica = true;
    // Three of the five segments are in use. The two values of 9 lie beyond that count and must
    // never appear among the stored rows.
    v.Renglones = 3;
    // 25000 ten-thousandths are 2.5, so this percentage is stored as 0.0250.
    v.Valor = {Monto(2), Monto::desdeDiezmilesimas(25000), Monto(3), Monto(9), Monto(9)};
    RangosComision& d = t.Rangos[3];
    d.Aplica = true;
    d.Renglones = 2;
    d.Valor[0] = Monto(150);
    // An amount may be negative, as this set does not hold percentages; it is stored as -40,
    // neither clamped nor divided by 100.
    d.Valor[1] = Monto(-40);
    return t;
  }
};

// A price list fraction stays between 0.01 and 1, so zero and negatives rise to 0.01. A payment
// form fraction runs from -1 to 1, and only zero becomes 0.01.
TEST_P(TablasComisiones, LosPorcentajesDeLasLineasSeAcotan) {
  struct Caso {
    int tecleado;
    const char* precio;
    const char* pago;
  };
  // Typed percentage, stored fraction for a price list and for a payment form.
  const Caso casos[] = {{150, "1", "1"},        {100, "1", "1"},       {5, "0.05", "0.05"}, {0, "0.01", "0.01"},
                        {-5, "0.01", "-0.05"},  {-100, "0.01", "-1"},  {-150, "0.01", "-1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    EXPECT_EQ(A::FraccionPrecio(Monto(c.tecleado)).toString(), QString::fromLatin1(c.precio));
    EXPECT_EQ(A::FraccionPago(Monto(c.tecleado)).toString(), QString::fromLatin1(c.pago));
  }
  // 123456 ten-thousandths are 12.3456 percent; divided by 100 that is 0.123456, which rounds to
  // four decimals as 0.1235.
  EXPECT_EQ(A::FraccionPrecio(Monto::desdeDiezmilesimas(123456)).toString(), QStringLiteral("0.1235"));
  A a(estacion_);
  ASSERT_EQ(a.Guardar(ejemplo(), true), A::Guardado::Guardado);
  // The code is given in lower case although the scheme is stored as VEND1; the line must still
  // reach it and be found under VEND1 below.
  EXPECT_EQ(a.AgregarPago(QStringLiteral("vend1"), QStringLiteral("EFE"), Monto(-150)), A::Linea::Agregada);
  EXPECT_EQ(a.AgregarPrecio(QStringLiteral("VEND1"), QStringLiteral("MAYOR"), Monto(-3)), A::Linea::Agregada);
  // Only the number of rows is compared, since filas turns each field into a number and the text
  // code would read as 0.
  EXPECT_EQ(filas(QStringLiteral("SELECT idTablaComision, Porcentaje, Tipo FROM TablaComisiones_Pagos")).size(), 1);
  QList<LineaComision> lineas;
  ASSERT_TRUE(a.LineasPago(QStringLiteral("VEND1"), lineas));
  ASSERT_EQ(lineas.size(), 1);
  // The line itself holds just the code EFE; the name shown comes from FormasDePago.
  EXPECT_EQ(lineas[0].Descripcion, QStringLiteral("EFECTIVO"));
  // Lines are read back as the stored fraction, so the typed -150 returns as -1 and not as -100.
  EXPECT_EQ(lineas[0].Porcentaje, Monto(-1));
  ASSERT_TRUE(a.LineasPrecio(QStringLiteral("VEND1"), lineas));
  // The same list held the payment line a moment ago, so a size of one also shows that reading
  // replaces its content instead of adding to it.
  ASSERT_EQ(lineas.size(), 1);
  EXPECT_EQ(lineas[0].Porcentaje, Monto::desdeDiezmilesimas(100));
}

TEST_P(TablasComisiones, LasLineasEsperanAQueElEsquemaExistaYNoSeRepiten) {
  A a(estacion_);
  // A scheme that was never saved takes no line.
  EXPECT_EQ(a.AgregarPrecio(QStringLiteral("NUEVA"), QStringLiteral("DETAL"), Monto(5)), A::Linea::SinTabla);
  EXPECT_EQ(a.AgregarPago(QStringLiteral("NUEVA"), QStringLiteral("EFE"), Monto(5)), A::Linea::SinTabla);
  EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM TablaComisiones_Precios")).isEmpty());
  EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM TablaComisiones_Pagos")).isEmpty());
  ASSERT_EQ(a.Guardar(ejemplo("NUEVA"), true), A::Guardado::Guardado);
  EXPECT_EQ(a.AgregarPrecio(QStringLiteral("NUEVA"), QStringLiteral("DETAL"), Monto(5)), A::Linea::Agregada);
  EXPECT_EQ(a.AgregarPrecio(QStringLiteral("NUEVA"), QStringLiteral("DETAL"), Monto(7)), A::Linea::Repetida);
  EXPECT_EQ(a.AgregarPago(QStringLiteral("NUEVA"), QStringLiteral("TDC"), Monto(5)), A::Linea::Agregada);
  EXPECT_EQ(a.AgregarPago(QStringLiteral("NUEVA"), QStringLiteral("TDC"), Monto(5)), A::Linea::Repetida);
  // The second attempt with 7 was refused without touching the first line, which keeps its 5
  // percent.
  EXPECT_EQ(filas(QStringLiteral("SELECT Porcentaje FROM TablaComisiones_Precios")), QStringList({"0.05"}));
  EXPECT_TRUE(a.QuitarPrecio(QStringLiteral("NUEVA"), QStringLiteral("DETAL")));
  EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM TablaComisiones_Precios")).isEmpty());
  // Deleting the scheme takes its lines and segments; "DEF" stays.
  EXPECT_EQ(a.Eliminar(QStringLiteral("def")), A::Eliminacion::Predeterminado);
  EXPECT_EQ(a.Eliminar(QStringLiteral("NUEVA")), A::Eliminacion::Eliminado);
  EXPECT_EQ(a.Eliminar(QStringLiteral("NUEVA")), A::Eliminacion::NoExiste);
  // The price line was removed by hand above, but the TDC line was still there when the scheme was
  // deleted, so this shows that deleting takes the lines along.
  EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM TablaComisiones_Pagos")).isEmpty());
  EXPECT_TRUE(segmentos(QStringLiteral("NUEVA")).isEmpty());
  EXPECT_EQ(textos(QStringLiteral("SELECT idTablaComision, Descripcion FROM TablaComisiones")),
            QStringList({"DEF|ESQUEMA PREDETERMINADO"}));
}

TEST_P(TablasComisiones, SeOfrecenLasFormasDePagoDeUnaVentaYTodasLasListas) {
  // Removed first so that the insert succeeds whether or not the shipped scripts already bring
  // this code.
  sql("DELETE FROM FormasDePago WHERE idFormaDePago = 'VUE'");
  sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('VUE', 'VUELTO')");
  // Sistema set to 1 is what keeps this form out of the offer.
  sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion, Sistema) VALUES ('ZSIS', 'DEL SISTEMA', 1)");
  A a(estacion_);
  QStringList formas;
  ASSERT_TRUE(a.CodigosFormasDePago(formas));
  // The forms are looked up one by one because SetUp replaces only EFE and TDC, and others from
  // the scripts may remain. The price lists can be compared whole, as SetUp empties their table
  // first.
  EXPECT_TRUE(formas.contains(QStringLiteral("EFE")));
  EXPECT_TRUE(formas.contains(QStringLiteral("TDC")));
  EXPECT_FALSE(formas.contains(QStringLiteral("VUE")));
  EXPECT_FALSE(formas.contains(QStringLiteral("ZSIS")));
  QStringList listas;
  ASSERT_TRUE(a.CodigosListas(listas));
  EXPECT_EQ(listas, QStringList({"DETAL", "MAYOR"}));
}

TEST_P(TablasComisiones, LosSegmentosSeGuardanYVuelvenComoSeVieron) {
  A a(estacion_);
  // Lower case, outer spaces and accented letters together: code and name must be stored in upper
  // case, the name trimmed, with ñ and ú raised as well on both engines.
  TablaComision t = ejemplo("vend1", "  vendedores ñandú ");
  ASSERT_EQ(a.Guardar(t, true), A::Guardado::Guardado);
  EXPECT_EQ(textos(QStringLiteral("SELECT idTablaComision, Descripcion FROM TablaComisiones WHERE idTablaComision <> "
                                  "'DEF'")),
            QStringList({QStringLiteral("VEND1|VENDEDORES ÑANDÚ")}));
  // The four flags follow the order of Rangos, so 1|0|0|1 means that sets 0 and 3 apply.
  EXPECT_EQ(filas(QStringLiteral("SELECT AplicaComisionPorRangoVentas, AplicaComisionPorUtilidadVentas, "
                                 "AplicaComisionPorRangoCobranzas, AplicaRebajaComisionPorDiasCobranza FROM "
                                 "TablaComisiones WHERE idTablaComision = 'VEND1'")),
            QStringList({"1|0|0|1"}));
  // The segment seen as 100001-300000 with 2.5 percent is stored as 100000-300000 with 0.0250. The
  // days 6-15 become 5-15, but their value stays an amount.
  EXPECT_EQ(segmentos(QStringLiteral("VEND1")),
            QStringList({"1:0:1:0.0000-100000.0000=0.0200", "1:1:1:100000.0000-300000.0000=0.0250",
                         "1:2:1:300000.0000-700000.0000=0.0300", "4:0:0:0.0000-5.0000=150.0000",
                         "4:1:0:5.0000-15.0000=-40.0000"}));
  TablaComision leida;
  ASSERT_EQ(a.Leer(QStringLiteral("vend1"), false, leida), LecturaFicha::Leido);
  EXPECT_EQ(leida.Descripcion, QStringLiteral("VENDEDORES ÑANDÚ"));
  for (int tipo : {0, 3}) {
    SCOPED_TRACE(tipo);
    const RangosComision& g = t.Rangos[tipo];
    const RangosComision& l = leida.Rangos[tipo];
    EXPECT_TRUE(l.Aplica);
    EXPECT_EQ(l.EsPorcentaje, g.EsPorcentaje);
    ASSERT_EQ(l.Renglones, g.Renglones);
    for (int i = 0; i < g.Renglones; ++i) {
      // Reading must add the one back to the lower bound: 100000 in the table returns as 100001,
      // and the first segment starts at 1 again.
      EXPECT_EQ(l.Desde[i], g.Desde[i]);
      EXPECT_EQ(l.Hasta[i], g.Hasta[i]);
      EXPECT_EQ(l.Valor[i], g.Valor[i]);
    }
  }
  EXPECT_FALSE(leida.Rangos[1].Aplica);
  // A set without stored rows comes back with no segments in use, not with the five of the
  // template.
  EXPECT_EQ(leida.Rangos[1].Renglones, 0);
  // A set cleared on the next save leaves no row of its kind.
  leida.Rangos[3].Aplica = false;
  ASSERT_EQ(a.Guardar(leida, false), A::Guardado::Guardado);
  // The two rebate rows are gone and the three sales rows remain.
  EXPECT_EQ(segmentos(QStringLiteral("VEND1")).size(), 3);
  EXPECT_EQ(filas(QStringLiteral("SELECT AplicaRebajaComisionPorDiasCobranza FROM TablaComisiones WHERE "
                                 "idTablaComision = 'VEND1'")),
            QStringList({"0"}));
  // No name, nothing written.
  leida.Descripcion = QStringLiteral("   ");
  // Clearing the sales set as well makes a wrongly accepted save visible: it would remove the
  // three rows counted below.
  leida.Rangos[0].Aplica = false;
  EXPECT_EQ(a.Guardar(leida, false), A::Guardado::SinDescripcion);
  EXPECT_EQ(segmentos(QStringLiteral("VEND1")).size(), 3);
}

TEST_P(TablasComisiones, UnGuardadoQueFallaEnCualquierPasoDejaTodoComoEstaba) {
  A a(estacion_);
  ASSERT_EQ(a.Guardar(ejemplo(), true), A::Guardado::Guardado);
  ASSERT_EQ(a.AgregarPrecio(QStringLiteral("VEND1"), QStringLiteral("DETAL"), Monto(5)), A::Linea::Agregada);
  // The change: another name, the profit set applied, the rebate cleared.
  TablaComision cambio = ejemplo("VEND1", "OTRO NOMBRE");
  // With these edits the save must update the header, delete the old rows and insert three sales
  // and two profit segments, which gives every step below something to fail on.
  cambio.Rangos[1].Aplica = true;
  cambio.Rangos[1].Renglones = 2;
  cambio.Rangos[3].Aplica = false;
  struct Paso {
    const char* nombre;
    const char* tabla;
    Evento evento;
    const char* cuando;
  };
  // The inserts are picked by Tipo and Orden so that the failure comes before any new segment,
  // between two sets or at the very last row, with more work to undo each time.
  const Paso pasos[] = {
      {"header", "TablaComisiones", Evento::Actualizar, nullptr},
      {"old segments", "TablaComisiones_Rangos", Evento::Borrar, nullptr},
      {"first segment", "TablaComisiones_Rangos", Evento::Insertar, "NEW.Tipo = 1 AND NEW.Orden = 0"},
      {"last sales segment", "TablaComisiones_Rangos", Evento::Insertar, "NEW.Tipo = 1 AND NEW.Orden = 2"},
      {"first profit segment", "TablaComisiones_Rangos", Evento::Insertar, "NEW.Tipo = 2 AND NEW.Orden = 0"},
      {"last segment", "TablaComisiones_Rangos", Evento::Insertar, "NEW.Tipo = 2 AND NEW.Orden = 1"},
  };
  // Taken after the price line is added, so the comparison also covers the lines, which this save
  // does not deal with.
  const QStringList antes = huella();
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    fallar("falla_paso", p.tabla, p.evento, p.cuando);
    EXPECT_EQ(a.Guardar(cambio, false), A::Guardado::Fallido);
    EXPECT_FALSE(a.UltimoError().isEmpty());
    EXPECT_EQ(huella(), antes);
    // The trigger has to go before the next round, which creates another under the same name and
    // must meet only its own failure.
    quitarFalla("falla_paso");
  }
  // A new scheme failing at its last segment leaves no header either.
  fallar("falla_nueva", "TablaComisiones_Rangos", Evento::Insertar, "NEW.Tipo = 4 AND NEW.Orden = 1");
  EXPECT_EQ(a.Guardar(ejemplo("VEND2"), true), A::Guardado::Fallido);
  EXPECT_EQ(huella(), antes);
  quitarFalla("falla_nueva");
  // With nothing failing the change goes through whole.
  ASSERT_EQ(a.Guardar(cambio, false), A::Guardado::Guardado);
  // Three sales and two profit segments; the two rebate rows are no longer among them.
  EXPECT_EQ(segmentos(QStringLiteral("VEND1")).size(), 5);
}

TEST_P(TablasComisiones, UnEsquemaBorradoEntretantoSeDiceYNoSeEscribe) {
  A a(estacion_);
  ASSERT_EQ(a.Guardar(ejemplo(), true), A::Guardado::Guardado);
  TablaComision t;
  ASSERT_EQ(a.Leer(QStringLiteral("VEND1"), false, t), LecturaFicha::Leido);
  // Deleted through the other connection, while the station still holds the scheme it read into t.
  sql("DELETE FROM TablaComisiones WHERE idTablaComision = 'VEND1'");
  EXPECT_EQ(a.Guardar(t, false), A::Guardado::NoExiste);
  // A save of a missing scheme must stop at the header, leaving no segments without an owner.
  EXPECT_TRUE(segmentos(QStringLiteral("VEND1")).isEmpty());
  EXPECT_EQ(a.Leer(QStringLiteral("VEND1"), false, t), LecturaFicha::NoExiste);
  // The same code again as a new one is refused while it exists.
  ASSERT_EQ(a.Guardar(ejemplo(), true), A::Guardado::Guardado);
  EXPECT_EQ(a.Guardar(ejemplo(), true), A::Guardado::Fallido);
}

TEST_P(TablasComisiones, SiLosSegmentosNoSePuedenLeerElEsquemaNoSeMuestra) {
  A a(estacion_);
  ASSERT_EQ(a.Guardar(ejemplo(), true), A::Guardado::Guardado);
  // With the segments table renamed the header can still be read, so only the second half of the
  // reading fails.
  sql("ALTER TABLE TablaComisiones_Rangos RENAME TO TablaComisiones_Rangos_Aparte");
  TablaComision t = ejemplo("OTRA", "LO QUE HABIA");
  EXPECT_EQ(a.Leer(QStringLiteral("VEND1"), false, t), LecturaFicha::Error);
  // What the caller held is untouched.
  EXPECT_EQ(t.Descripcion, QStringLiteral("LO QUE HABIA"));
  sql("ALTER TABLE TablaComisiones_Rangos_Aparte RENAME TO TablaComisiones_Rangos");
  // The same store and the same variable work again once the table is back; the earlier error
  // leaves nothing behind that blocks a later reading.
  EXPECT_EQ(a.Leer(QStringLiteral("VEND1"), false, t), LecturaFicha::Leido);
  EXPECT_EQ(t.Descripcion, QStringLiteral("VENDEDORES"));
}

VELMORA_EN_CADA_MOTOR(TablasComisiones);

}  // namespace
