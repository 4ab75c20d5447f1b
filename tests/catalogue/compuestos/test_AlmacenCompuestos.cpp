// The components of composite items on each engine: an article becomes a
// composite with its first component and an article again without its
// last, the serial flag follows the components both ways, every rule that
// keeps composites one level deep and loop-free refuses without writing,
// the cost rolls up from the components (a component without cost counts
// nothing) and is written whole or not at all, and the tables themselves
// refuse what the card would never write.
#include <gtest/gtest.h>

#include "PruebaCompuestos.h"
#include "RestriccionesSQL.h"
#include "clsRecordset.h"

namespace {

using R = RechazoCompuesto;

class Compuestos : public PruebaCompuestos {};

TEST_P(Compuestos, PrimerYUltimoComponenteCambianElTipo) {
  AlmacenCompuestos a = almacen();
  ASSERT_EQ(a.AgregarComponente("K", "a", Monto(2), {}, 0), R::Ninguno);
  EXPECT_EQ(estado("K"), "1/0/0");
  EXPECT_EQ(renglones(), QStringList({"K>A:2"}));
  // A component that needs serials is accepted and marks the composite.
  ASSERT_EQ(a.AgregarComponente("K", "S", Monto(1), {}, 1), R::Ninguno);
  EXPECT_EQ(estado("K"), "1/0/1");
  // Its removal clears the mark again; the composite stays one.
  ASSERT_EQ(a.QuitarComponente("K", "S"), R::Ninguno);
  EXPECT_EQ(estado("K"), "1/0/0");
  ASSERT_EQ(a.QuitarComponente("K", "a"), R::Ninguno);
  EXPECT_EQ(estado("K"), "0/1/0");
  EXPECT_TRUE(renglones().isEmpty());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(Compuestos, VolverAAgregarReemplazaYQuitaElGrupo) {
  AlmacenCompuestos a = almacen();
  ASSERT_EQ(a.AgregarComponente("K", "A", Monto(3), QStringLiteral("Caja"), 1), R::Ninguno);
  ASSERT_TRUE(a.EstablecerOpcion("K", "A", QStringLiteral("bebidas frías"), true));
  EXPECT_EQ(valor("SELECT Opcion FROM ItemCompuestoDetalle").toString(), QString::fromUtf8("Bebidas Frías"));
  EXPECT_EQ(valor("SELECT OpcionSeleccionMultiple FROM ItemCompuestoDetalle").toInt(), 1);
  ASSERT_EQ(a.AgregarComponente("K", "A", *Monto::leerInvariante(u"0.25"), {}, 0), R::Ninguno);
  EXPECT_EQ(renglones(), QStringList({"K>A:0.25"}));
  EXPECT_TRUE(valor("SELECT Opcion FROM ItemCompuestoDetalle").isNull());
  EXPECT_EQ(valor("SELECT OpcionSeleccionMultiple FROM ItemCompuestoDetalle").toInt(), 0);
  EXPECT_TRUE(valor("SELECT DescripcionMedida FROM ItemCompuestoDetalle").isNull());
  EXPECT_EQ(valor("SELECT TipoRenglon FROM ItemCompuestoDetalle").toInt(), 0);
}

TEST_P(Compuestos, UnRenglonDeCantidadUnoEsDeEleccionSimple) {
  AlmacenCompuestos a = almacen();
  ASSERT_EQ(a.AgregarComponente("K", "A", Monto(1), {}, 0), R::Ninguno);
  EXPECT_TRUE(a.CantidadEsUno("K", "A"));
  ASSERT_TRUE(a.EstablecerOpcion("K", "A", QStringLiteral("Sabores"), true));
  EXPECT_EQ(valor("SELECT OpcionSeleccionMultiple FROM ItemCompuestoDetalle").toInt(), 0);
  EXPECT_FALSE(a.EstablecerOpcion("K", "NOHAY", QStringLiteral("Sabores"), false));
}

TEST_P(Compuestos, LasReglasRechazanSinEscribirNada) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    QString item, componente;
    Monto cantidad;
    R esperado;
  };
  const std::vector<Caso> casos{
      {"empty component box", [] {}, "K", "  ", Monto(1), R::ComponenteVacio},
      {"its own code", [] {}, "K", "k", Monto(1), R::ComponentePropio},
      {"unknown code", [] {}, "K", "NOHAY", Monto(1), R::ComponenteNoExiste},
      {"zero quantity", [] {}, "K", "A", Monto(), R::CantidadInvalida},
      {"negative quantity", [] {}, "K", "A", Monto(-1), R::CantidadInvalida},
      {"component is a composite", [&] { articulo("C", 1); }, "K", "C", Monto(1), R::ComponenteCompuesto},
      {"component has components although marked plain", [&] {
         articulo("C");
         renglon("C", "B");
       },
       "K", "C", Monto(1), R::ComponenteCompuesto},
      {"component contains the composite", [&] {
         articulo("C");
         renglon("C", "K");
       },
       "K", "C", Monto(1), R::ComponenteContieneItem},
      {"component contains it through another", [&] {
         articulo("C");
         articulo("D");
         renglon("C", "D");
         renglon("D", "K");
       },
       "K", "C", Monto(1), R::ComponenteContieneItem},
      {"composite is a component elsewhere", [&] {
         articulo("C");
         renglon("C", "K");
       },
       "K", "A", Monto(1), R::ItemEsComponente},
      {"article with stock", [&] { existencia("INV2", "PRINCIPAL", "K", "UND", "3"); }, "K", "A", Monto(1),
       R::ItemConExistencia},
      {"item with serials", [] {}, "S", "A", Monto(1), R::ItemConSeriales},
      {"service", [&] { articulo("SRV", 2); }, "SRV", "A", Monto(1), R::ItemServicio},
      {"several units", [&] { unidad("K", "CAJA", false); }, "K", "A", Monto(1), R::ItemMultiplesUnidades},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    sql("DELETE FROM ItemCompuestoDetalle");
    sql("DELETE FROM Cantidades");
    sql("DELETE FROM ItemsUnidadesInv WHERE idUnidad = 'CAJA'");
    sql("DELETE FROM ItemsUnidades WHERE idUnidad = 'CAJA'");
    sql("DELETE FROM ItemsUnidadesInv WHERE idItem IN ('C', 'D', 'SRV')");
    sql("DELETE FROM ItemsUnidades WHERE idItem IN ('C', 'D', 'SRV')");
    sql("DELETE FROM Items WHERE idItem IN ('C', 'D', 'SRV')");
    k.preparar();
    const QStringList antes = renglones();
    const QString estadoAntes = estado(k.item);
    EXPECT_EQ(almacen().AgregarComponente(k.item, k.componente, k.cantidad, {}, 0), k.esperado);
    EXPECT_EQ(renglones(), antes);
    EXPECT_EQ(estado(k.item), estadoAntes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(Compuestos, UnaExistenciaEnCeroNoImpideNiLaDeUnCompuestoYaHecho) {
  existencia("DEF", "PRINCIPAL", "K", "UND", "0");
  AlmacenCompuestos a = almacen();
  ASSERT_EQ(a.AgregarComponente("K", "A", Monto(1), {}, 0), R::Ninguno);
  // Stock that reached an existing composite does not stop its next line.
  sql("UPDATE Cantidades SET Cantidad = 2 WHERE idItem = 'K'");
  EXPECT_EQ(a.AgregarComponente("K", "B", Monto(1), {}, 0), R::Ninguno);
}

TEST_P(Compuestos, ElCostoEsLaSumaYUnComponenteSinCostoCuentaCero) {
  articulo("SINCOSTO");
  sql("DELETE FROM ItemsUnidadesInv WHERE idItem = 'SINCOSTO'");
  sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('INV2', 'A', 'UND', 99)");
  sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('INV2', 'B', 'UND', 7)");
  AlmacenCompuestos a = almacen();
  ASSERT_EQ(a.AgregarComponente("K", "A", Monto(2), {}, 0), R::Ninguno);
  ASSERT_EQ(a.AgregarComponente("K", "B", *Monto::leerInvariante(u"0.5"), QStringLiteral("Media"), 1), R::Ninguno);
  ASSERT_EQ(a.AgregarComponente("K", "SINCOSTO", Monto(3), {}, 0), R::Ninguno);
  ListaCompuesto l;
  ASSERT_TRUE(a.CargarRenglones("K", l));
  ASSERT_EQ(l.renglones.size(), 3);
  // 2 × 2.5 + 0.5 × 1.25 + 3 × nothing, with the costs of inventory DEF.
  EXPECT_EQ(l.SumaCostos, *Monto::leerInvariante(u"5.625"));
  const RenglonCompuesto& b = l.renglones[l.indice("b")];
  EXPECT_EQ(b.TextoDescripcion(), "Media de ITEM B");
  EXPECT_EQ(b.TextoTipo(), "Opcional");
  EXPECT_EQ(b.CostoTotal(), *Monto::leerInvariante(u"0.625"));
  const RenglonCompuesto& sin = l.renglones[l.indice("SINCOSTO")];
  EXPECT_FALSE(sin.conCosto);
  EXPECT_EQ(sin.CostoTotal(), Monto());
  // The other inventory has its own costs.
  ListaCompuesto otra;
  ASSERT_TRUE(AlmacenCompuestos(db_, QStringLiteral("INV2")).CargarRenglones("K", otra));
  EXPECT_EQ(otra.SumaCostos, Monto(2 * 99) + *Monto::leerInvariante(u"3.5"));
}

TEST_P(Compuestos, ElCostoSeEscribeEnLaUnidadYSuCapaONoSeEscribe) {
  AlmacenCompuestos a = almacen();
  DatosCompuesto d;
  R r = R::Ninguno;
  // Reading the composite gives its unit its "DEF" layer row.
  ASSERT_EQ(a.Leer("K", d, r), LecturaFicha::Leido);
  ASSERT_EQ(cuantos("ItemsUnidadesInvCapas WHERE idItem = 'K' AND ItemCapaCodigo = 'DEF'"), 1);
  sql("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES "
      "('DEF', 'K', 'UND', 'L1', 4)");
  ASSERT_TRUE(a.SincronizarCosto("K", *Monto::leerInvariante(u"5.625")));
  EXPECT_EQ(valor("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'K' AND Inv = 'DEF'").toString().toDouble(),
            5.625);
  EXPECT_EQ(valor("SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE idItem = 'K' AND ItemCapaCodigo = 'DEF'")
                .toString()
                .toDouble(),
            5.625);
  EXPECT_EQ(valor("SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE idItem = 'K' AND ItemCapaCodigo = 'L1'")
                .toString()
                .toDouble(),
            4);
  // The layer write fails: the unit keeps its cost too.
  sql("ALTER TABLE ItemsUnidadesInvCapas RENAME TO CapasAparte");
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(a.SincronizarCosto("K", Monto(9)));
  EXPECT_EQ(valor("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'K' AND Inv = 'DEF'").toString().toDouble(),
            5.625);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(Compuestos, LecturaDelCompuesto) {
  struct Caso {
    const char* nombre;
    QString item;
    LecturaFicha lectura;
    R rechazo;
  };
  articulo("SRV", 2);
  articulo("MULTI");
  unidad("MULTI", "CAJA", false, "DEF");
  item("SINUNIDAD");
  const std::vector<Caso> casos{
      {"plain article", "k", LecturaFicha::Leido, R::Ninguno},
      {"serials", "S", LecturaFicha::Leido, R::ItemConSeriales},
      {"service", "SRV", LecturaFicha::Leido, R::ItemServicio},
      {"several units", "MULTI", LecturaFicha::Leido, R::ItemMultiplesUnidades},
      {"no unit in the inventory", "SINUNIDAD", LecturaFicha::NoExiste, R::Ninguno},
      {"unknown", "NOHAY", LecturaFicha::NoExiste, R::Ninguno},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DatosCompuesto d;
    R r = R::FalloBD;
    EXPECT_EQ(almacen().Leer(k.item, d, r), k.lectura);
    EXPECT_EQ(r, k.rechazo);
  }
  // A unit without values in the inventory gets them when the item is read.
  sql("DELETE FROM ItemsUnidadesInv WHERE idItem = 'A'");
  DatosCompuesto d;
  R r = R::FalloBD;
  ASSERT_EQ(almacen().Leer("A", d, r), LecturaFicha::Leido);
  EXPECT_EQ(d.Descripcion, "ITEM A");
  EXPECT_EQ(d.Unidad, "UND");
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE idItem = 'A' AND Inv = 'DEF'"), 1);
}

// The card reads the item and its list in one statement: what it gets is
// what the item's read and the list's read give apart, for every kind of
// item, down to the last decimal of quantities and costs on each engine.
TEST_P(Compuestos, LaFichaLeeElItemYSuListaDeUnaVez) {
  const auto texto = [](const ListaCompuesto& l) {
    QStringList t;
    for (const RenglonCompuesto& r : l.renglones)
      t << QStringList{r.idRenglon, r.Descripcion, r.DescripcionMedida, r.Cant.toString(),
                       r.conCosto ? r.CostoUnitario.toString() : QStringLiteral("-"), QString::number(r.TipoRenglon),
                       r.Opcion, r.OpcionSeleccionMultiple ? QStringLiteral("M") : QStringLiteral("S")}
               .join(u'|');
    return t.join(u'\n') + QStringLiteral(" = ") + l.SumaCostos.toString();
  };
  articulo("SINCOSTO");
  sql("DELETE FROM ItemsUnidadesInv WHERE idItem = 'SINCOSTO'");
  costo("B", "1.2345");
  AlmacenCompuestos a = almacen();
  ASSERT_EQ(a.AgregarComponente("K", "A", Monto(2), {}, 0), R::Ninguno);
  ASSERT_EQ(a.AgregarComponente("K", "B", *Monto::leerInvariante(u"0.0003"), QStringLiteral("Pizca"), 1),
            R::Ninguno);
  ASSERT_EQ(a.AgregarComponente("K", "SINCOSTO", Monto(3), {}, 0), R::Ninguno);
  ASSERT_TRUE(a.EstablecerOpcion("K", "B", QStringLiteral("salsas"), true));
  // A composite refused for its units still brings its list.
  articulo("MULTI");
  unidad("MULTI", "CAJA", false, "DEF");
  renglon("MULTI", "A", "4");
  articulo("VACIO");
  item("SINUNIDAD");
  renglon("SINUNIDAD", "A");
  // The composite's own values in the inventory are missing: reading
  // makes them, then reads again.
  articulo("NUEVO");
  renglon("NUEVO", "B", "0.5");
  sql("DELETE FROM ItemsUnidadesInvCapas WHERE idItem = 'NUEVO'");
  sql("DELETE FROM ItemsUnidadesInv WHERE idItem = 'NUEVO'");
  struct Caso {
    const char* item;
    LecturaFicha lectura;
    int renglones;
  };
  for (const Caso& k : {Caso{"K", LecturaFicha::Leido, 3}, Caso{"MULTI", LecturaFicha::Leido, 1},
                        Caso{"VACIO", LecturaFicha::Leido, 0}, Caso{"NUEVO", LecturaFicha::Leido, 1},
                        Caso{"SINUNIDAD", LecturaFicha::NoExiste, 0}, Caso{"NOHAY", LecturaFicha::NoExiste, 0}}) {
    SCOPED_TRACE(k.item);
    DatosCompuesto d, juntos;
    R r = R::FalloBD, rJuntos = R::FalloBD;
    ListaCompuesto lista, listaJuntos;
    listaJuntos.renglones.append(RenglonCompuesto{});
    ASSERT_EQ(a.LeerConRenglones(k.item, juntos, rJuntos, listaJuntos), k.lectura);
    ASSERT_EQ(a.Leer(k.item, d, r), k.lectura);
    EXPECT_EQ(rJuntos, r);
    EXPECT_EQ(juntos.idItem, d.idItem);
    EXPECT_EQ(juntos.Descripcion, d.Descripcion);
    EXPECT_EQ(juntos.Unidad, d.Unidad);
    EXPECT_EQ(juntos.CostoActual, d.CostoActual);
    EXPECT_EQ(juntos.TipoItem, d.TipoItem);
    EXPECT_EQ(juntos.RequiereSeriales, d.RequiereSeriales);
    EXPECT_EQ(juntos.CantidadAutomaticaCompuesto, d.CantidadAutomaticaCompuesto);
    ASSERT_EQ(listaJuntos.renglones.size(), k.renglones);
    if (k.lectura != LecturaFicha::Leido) continue;
    ASSERT_TRUE(a.CargarRenglones(k.item, lista));
    EXPECT_EQ(texto(listaJuntos), texto(lista));
  }
  ListaCompuesto l;
  DatosCompuesto d;
  R r = R::FalloBD;
  ASSERT_EQ(a.LeerConRenglones("K", d, r, l), LecturaFicha::Leido);
  // 2 × 2.5 + 0.0003 × 1.2345 (four decimals kept) + 3 × nothing.
  EXPECT_EQ(l.SumaCostos, Monto(5) + *Monto::leerInvariante(u"0.0003") * *Monto::leerInvariante(u"1.2345"));
  EXPECT_EQ(l.renglones[l.indice("B")].Opcion, "Salsas");
  EXPECT_EQ(cuantos("ItemsUnidadesInvCapas WHERE idItem = 'NUEVO' AND ItemCapaCodigo = 'DEF'"), 1);
  // A failed read is an error with nothing half read.
  sql("ALTER TABLE ItemCompuestoDetalle RENAME TO DetalleAparte");
  mensajes_.responder(vb::OK);
  ASSERT_EQ(a.LeerConRenglones("K", d, r, l), LecturaFicha::Error);
  EXPECT_TRUE(l.renglones.isEmpty());
}

TEST_P(Compuestos, LaBusquedaDeCandidatosTomaElTextoLiteralmente) {
  sql("UPDATE Items SET Descripcion = 'JUGO 50% NATURAL' WHERE idItem = 'A'");
  sql("UPDATE Items SET Descripcion = 'JUGO 500 NATURAL' WHERE idItem = 'B'");
  articulo("C_1");
  articulo("CX1");
  AlmacenCompuestos a = almacen();
  ASSERT_EQ(a.AgregarComponente("K", "CX1", Monto(1), {}, 0), R::Ninguno);
  auto claves = [&](const QString& sqlTexto) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sqlTexto + " ORDER BY idItem"));
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto("idItem");
    return r;
  };
  EXPECT_EQ(claves(a.SQLBusquedaCandidatos("K", "50%")), QStringList({"A"}));
  EXPECT_EQ(claves(a.SQLBusquedaCandidatos("K", "C_")), QStringList({"C_1"}));
  EXPECT_EQ(claves(a.SQLBusquedaCandidatos("K", "o' OR 1=1 --")), QStringList());
  // Every article but the composite itself and the lines already on it.
  EXPECT_EQ(claves(a.SQLCandidatos("K")), QStringList({"A", "B", "C_1", "DEF", "S"}));
}

TEST_P(Compuestos, LasTablasRechazanLoQueLaFichaNuncaEscribe) {
  renglon("K", "A");
  for (const char* malo : {"INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('B', 'A', 0)",
                           "INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('K', 'A', 2)",
                           "INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('K', 'NOHAY', 1)",
                           "INSERT INTO ItemCompuestoDetalleOpciones (idOpcion, idItem) VALUES ('Bebidas', 'NOHAY')",
                           "DELETE FROM Items WHERE idItem = 'A'"}) {
    SCOPED_TRACE(malo);
    QSqlQuery q(db());
    EXPECT_FALSE(q.exec(QString::fromLatin1(malo)));
  }
  // A rename follows into both columns; the composite's rows go with it.
  sql("UPDATE Items SET idItem = 'A2' WHERE idItem = 'A'");
  sql("UPDATE Items SET idItem = 'K2' WHERE idItem = 'K'");
  EXPECT_EQ(renglones(), QStringList({"K2>A2:1"}));
  sql("DELETE FROM ItemsUnidades WHERE idItem = 'K2'");
  sql("DELETE FROM Items WHERE idItem = 'K2'");
  EXPECT_TRUE(renglones().isEmpty());
}

// What the engine already refuses the table refuses too, with the same
// sentence and rule on both engines, however the row is written: an item
// as its own component, in either case of its code, on insert or update.
TEST_P(Compuestos, UnItemComoComponenteDeSiMismoLoRechazaLaTablaIgualEnAmbosMotores) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  renglon("K", "A");
  const struct {
    const char* sentencia;
    const char* regla;
  } casos[] = {
      {"INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('A', 'A', 1)",
       "CK_ItemCompuestoDetalle_Renglon"},
      {"INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('B', 'b', 1)",
       "CK_ItemCompuestoDetalle_Renglon"},
      {"UPDATE ItemCompuestoDetalle SET idRenglon = 'K' WHERE idItem = 'K'", "CK_ItemCompuestoDetalle_Renglon"},
      {"UPDATE ItemCompuestoDetalle SET idItem = idRenglon", "CK_ItemCompuestoDetalle_Renglon"},
      // A rule MariaDB declares itself reads the same.
      {"UPDATE ItemCompuestoDetalle SET Cant = 0", "CK_ItemCompuestoDetalle_Cant"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sentencia);
    mensajes_.limpiar();
    EXPECT_FALSE(db_.EjecutarSQL(QString::fromLatin1(c.sentencia)));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, RestriccionesSQL::kTextoValorNoPermitido);
    EXPECT_EQ(RestriccionesSQL::ReglaIncumplida(db_.UltimoError(), mariadb), QString::fromLatin1(c.regla));
    EXPECT_EQ(renglones(), QStringList({"K>A:1"}));
  }
  // Other rows and changes still pass; a rename follows into both columns.
  mensajes_.limpiar();
  EXPECT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE ItemCompuestoDetalle SET idRenglon = 'B', Cant = 2")));
  sql("UPDATE Items SET idItem = 'B2' WHERE idItem = 'B'");
  sql("UPDATE Items SET idItem = 'K2' WHERE idItem = 'K'");
  EXPECT_EQ(renglones(), QStringList({"K2>B2:2"}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(Compuestos);

}  // namespace
