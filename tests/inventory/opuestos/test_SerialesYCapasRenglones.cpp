// Serials and lots of goods lines in memory: the serial lines kept in step
// with the items, whole units only, the opposite lines' serials, and the
// lot every received line of a lot department must name.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "OpuestosFijos.h"

namespace {

// Renders the serial lines as "line:item x quantity @ warehouse" without the spaces, for example
// "1:Ax3@PRINCIPAL", joined by a blank. Goods lines without a serial line are left out, so an
// empty text means there are none.
QString serialesDe(const SerialesMercancia& s) {
  QStringList r;
  for (qint32 n : s.RenglonesConSeriales()) {
    const SerialesMercancia::Renglon* x = s.RenglonSerial(n);
    r << QStringLiteral("%1:%2x%3@%4").arg(n).arg(x->idItem).arg(x->Cantidad).arg(x->idDeposito);
  }
  return r.join(u' ');
}

// The need for serials is asked again at validation, so the answer may differ from the flag the
// line was added with. The two refused quantities, 2.5 and 3.5, would round half to even in
// opposite directions, to 2 and to 4. Refusing both shows that a fraction is not rounded into a
// whole number of serials.
TEST(SerialesRenglones, LasLineasDeSerialesSiguenAlArticulo) {
  const struct Caso {
    const char* caso;
    const char* cant;
    bool requiereAlAgregar;
    bool requiereAlValidar;
    bool valida;
    const char* seriales;
    bool marca;
  } casos[] = {
      {"an item that came to require serials gets its serial line", "3", false, true, true, "1:Ax3@PRINCIPAL", true},
      {"one that no longer does loses it", "3", true, false, true, "", false},
      {"a plain item has none", "3", false, false, true, "", false},
      {"half a serialised unit is refused", "2.5", false, true, false, "", false},
      {"3.5 serialised units too", "3.5", false, true, false, "", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    MensajesGuionados mensajes;
    OpuestosDePrueba p;
    DatosLineaMercancia d = lineaDe("A", k.cant);
    d.RequiereSerial = k.requiereAlAgregar;
    p.agregar(d);
    // Stands for a serial line left from when the item still required serials. Validation has to
    // remove it.
    if (k.requiereAlAgregar)
      p.seriales->AgregarRenglon(QStringLiteral("A"), 1, QString(), 3, QStringLiteral("PRINCIPAL"), QString(), false);
    // The fixed queries answer from this list. Filling it after the line was added makes the item
    // one that has come to require serials.
    if (k.requiereAlValidar) p.opuestos->conSeriales << QStringLiteral("A");
    EXPECT_EQ(p.c.LoopSerialesValidados(false), k.valida);
    EXPECT_EQ(serialesDe(*p.seriales), QString::fromLatin1(k.seriales));
    if (k.valida) {
      EXPECT_EQ(p.c.Linea(1).RequiereSeriales, k.marca);
    }
    // The whole-unit check comes before the serials' own validation, so a refusal shows its
    // message and leaves the validation counter at 0.
    if (!k.valida) {
      ASSERT_FALSE(mensajes.preguntas().empty());
      EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("número entero")))
          << mensajes.ultima().texto.toStdString();
      // Nothing was validated.
      EXPECT_EQ(*p.seriales->validaciones, 0);
    }
  }
}

TEST(SerialesRenglones, LaCantidadYElDepositoLleganALaLineaDeSeriales) {
  MensajesGuionados mensajes;
  OpuestosDePrueba p;
  p.opuestos->conSeriales << QStringLiteral("A") << QStringLiteral("C");
  p.agregar(lineaDe("A", "2"));
  p.agregar(lineaDe("B", "1"));
  p.agregar(lineaDe("C", "1"));
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  // A serial line carries the number of its goods line. B needs no serials, so C keeps number 3
  // and leaves a gap at 2.
  EXPECT_EQ(serialesDe(*p.seriales), QStringLiteral("1:Ax2@PRINCIPAL 3:Cx1@PRINCIPAL"));
  DatosLineaMercancia d = lineaDe("A", "4");
  d.idDeposito = QStringLiteral("TIENDA");
  ASSERT_TRUE(p.c.Editar(1, d));
  p.c.InsertarSerialEnRenglon(1, QStringLiteral("S1"));
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  EXPECT_EQ(serialesDe(*p.seriales), QStringLiteral("1:Ax4@TIENDA 3:Cx1@PRINCIPAL"));
  EXPECT_EQ(p.seriales->RenglonSerial(1)->Seriales, QStringList{QStringLiteral("S1")});
  // A line removed with its serials: the later ones move down with it.
  ASSERT_TRUE(p.c.QuitarRenglon(2));
  EXPECT_EQ(serialesDe(*p.seriales), QStringLiteral("1:Ax4@TIENDA 2:Cx1@PRINCIPAL"));
  // A line removed alone leaves a serial line that the next check puts
  // right.
  ASSERT_TRUE(p.c.EliminarItem(1));
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  EXPECT_EQ(serialesDe(*p.seriales), QStringLiteral("1:Cx1@PRINCIPAL"));
}

TEST(SerialesRenglones, UnaConsultaFallidaDetieneSinValidar) {
  MensajesGuionados mensajes;
  OpuestosDePrueba p;
  p.agregar(lineaDe("A", "1"));
  // When the query fails, it is unknown whether A needs serials. The check must then refuse with
  // its message and not go on as if the item needed none.
  p.opuestos->fallaSeriales = true;
  EXPECT_FALSE(p.c.LoopSerialesValidados(false));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al verificar los seriales, favor intente de nuevo"));
  EXPECT_EQ(*p.seriales->validaciones, 0);
}

// The opposite lines' serials decide as well: a companion whose serials
// fail makes the whole document fail.
TEST(SerialesRenglones, LosOpuestosTambienSeValidan) {
  for (bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar);
    OpuestosDePrueba p;
    p.consultas->componentes.insert(QStringLiteral("KIT"), {componente("MP1", "1", true)});
    p.opuestos->capa("MP1", "UND", "1", "DEF");
    p.agregar(lineaDe("KIT", "2"));
    p.c.PrepararRenglonesOpuestos(true);
    ASSERT_TRUE(p.c.TieneRenglonOpuesto());
    // The companion collection has its own serials object, separate from the document's. The
    // pointer cast yields null for another type, so the assertion stops the test before the object
    // is used.
    auto* otros = dynamic_cast<SerialesAnotados*>(&p.c.RenglonesOpuestos->Seriales());
    ASSERT_TRUE(otros);
    otros->aceptar = aceptar;
    // Only MP1 requires serials, not KIT. The document has no serial lines of its own, so the
    // result depends on the companion alone.
    p.opuestos->conSeriales << QStringLiteral("MP1");
    EXPECT_EQ(p.c.LoopSerialesValidados(false), aceptar);
    // Both validations are counted in the same place: one for the document's own serials and one
    // for the companion's, whether the latter accepts or refuses.
    EXPECT_EQ(*p.seriales->validaciones, 2);
    EXPECT_EQ(serialesDe(p.c.RenglonesOpuestos->Seriales()), QStringLiteral("1:MP1x2@PRINCIPAL"));
  }
}

TEST(SerialesRenglones, CompletosSoloConTodosSusSeriales) {
  OpuestosDePrueba p;
  EXPECT_FALSE(p.c.HayRenglonSerializado());
  // A document without serialised lines is not "complete", so this answer alone cannot decide
  // whether it may go on. HayRenglonSerializado tells the two cases apart.
  EXPECT_FALSE(p.c.RenglonesSerializadosEstanCompletos());
  p.opuestos->conSeriales << QStringLiteral("A");
  p.agregar(lineaDe("A", "1"));
  p.agregar(lineaDe("A", "2"));
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  EXPECT_TRUE(p.c.HayRenglonSerializado());
  p.c.InsertarSerialEnRenglon(1, QStringLiteral("S1"));
  p.c.InsertarSerialEnRenglon(2, QStringLiteral("S2"));
  p.c.InsertarSerialEnRenglon(2, QString());
  EXPECT_FALSE(p.c.RenglonesSerializadosEstanCompletos());
  p.c.InsertarSerialEnRenglon(2, QStringLiteral("S3"));
  EXPECT_TRUE(p.c.RenglonesSerializadosEstanCompletos());
}

// Without the serial numbers' part nothing with serials can be validated:
// the user is told so before anything is posted.
TEST(SerialesRenglones, SinElModuloDeSerialesSeRechazaConSuMensaje) {
  MensajesGuionados mensajes;
  auto consultas = std::make_shared<ConsultasOpuestosFijas>();
  consultas->conSeriales << QStringLiteral("A");
  // Built with null pointers, so there is no serials object. The queries are still set below, so
  // the collection can find out which items need serials.
  clsRenglonESInventario c(nullptr, nullptr, QStringLiteral("DEF"));
  c.EstablecerConsultasOpuestos(consultas);
  bool condensar = false;
  DatosLineaMercancia d = lineaDe("B", "1");
  c.Agregar(d, condensar);
  // The missing part matters only once an item needs serials: B passes here, and adding A makes
  // the same check fail.
  EXPECT_TRUE(c.LoopSerialesValidados(false));
  c.MostrarSeriales();
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No hay artículos que requieran la introducción de seriales."));
  d = lineaDe("A", "1");
  c.Agregar(d, condensar);
  EXPECT_FALSE(c.LoopSerialesValidados(false));
  EXPECT_EQ(mensajes.ultima().texto, SerialesMercancia::MensajeNoDisponible());
}

// ---- lots

struct CapasDePrueba : OpuestosDePrueba {
  // L belongs to a department with lots, and P to one whose lots are also perishable. Both have
  // the lot VIEJO stored, under the key "item/unit/lot".
  CapasDePrueba() {
    consultas->capas.insert(QStringLiteral("L"), {true, false});
    consultas->capas.insert(QStringLiteral("P"), {true, true});
    opuestos->capasGuardadas << QStringLiteral("L/UND/VIEJO") << QStringLiteral("P/UND/VIEJO");
  }
};

// Outer blanks go, letters become capitals, an inner blank becomes an underscore and the result is
// cut to 12 characters. Two inner blanks give two underscores, since runs are not merged.
TEST(CapasRenglones, NormalizarLote) {
  const struct {
    const char* escrito;
    const char* guardado;
  } casos[] = {{"  ab 12 ", "AB_12"}, {"abcdefghijklmno", "ABCDEFGHIJKL"}, {"x  y", "X__Y"}, {"", ""}};
  for (const auto& k : casos)
    EXPECT_EQ(clsRenglonESInventario::NormalizarLote(QString::fromLatin1(k.escrito)), QString::fromLatin1(k.guardado))
        << k.escrito;
}

// The state is 2 for a new lot accepted, 1 for a stored lot taken and 3 for a refusal, which also
// puts the line's lot back to DEF. The typed lot is normalised before it is compared: "viejo"
// matches the stored VIEJO, and "def" is recognised as DEF, the code for having no lot.
TEST(CapasRenglones, GuardarRenglonCapa) {
  const QDate vence(2027, 1, 31);
  const struct Caso {
    const char* caso;
    const char* item;
    bool nuevo;
    const char* lote;
    QDate vence;
    bool acepta;
    qint32 estado;
    const char* queda;
  } casos[] = {
      {"a new lot received", "L", true, " nuevo 1", {}, true, 2, "NUEVO_1"},
      {"a stored lot cannot be received again", "L", true, "viejo", {}, false, 3, "DEF"},
      {"a stored lot is taken", "L", false, "VIEJO", {}, true, 1, "VIEJO"},
      {"a lot not stored cannot be taken", "L", false, "OTRO", {}, false, 3, "DEF"},
      {"the lot without lots is no lot", "L", true, "def", {}, false, 3, "DEF"},
      {"a perishable lot needs its expiry", "P", true, "N1", {}, false, 3, "DEF"},
      {"a perishable lot with its expiry", "P", true, "N1", vence, true, 2, "N1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    CapasDePrueba p;
    p.agregar(lineaDe(k.item, "2"));
    ASSERT_TRUE(p.c.CapasOK(false, QStringLiteral("DEF")));
    // The department rules are read by the entry check.
    p.c.EstablecerVentanaCapas([&](clsRenglonESInventario& r, const QString& inv, bool) {
      return r.GuardarRenglonCapa(k.nuevo, 1, QString::fromLatin1(k.lote), k.vence, inv);
    });
    EXPECT_EQ(p.c.CapasOK(true, QStringLiteral("DEF")), k.acepta);
    // The same input is given a second time. The state, lot and expiry checked below must hold
    // after that too, so a repeated entry may not change the outcome.
    p.c.GuardarRenglonCapa(k.nuevo, 1, QString::fromLatin1(k.lote), k.vence, QStringLiteral("DEF"));
    const LineaMovimientoInventario& l = p.c.Linea(1);
    EXPECT_EQ(l.EstadoCapa, k.estado);
    EXPECT_EQ(l.ItemCapaCodigo, QString::fromLatin1(k.queda));
    // The expiry is kept only for perishable lots; on other lines it stays a null date.
    if (k.acepta && k.nuevo) {
      EXPECT_EQ(l.CapaVence, l.AplicaCapasPerecedero ? k.vence : QDate());
    }
    EXPECT_EQ(p.c.CapasDisponiblesOK(), k.acepta);
  }
}

TEST(CapasRenglones, CuandoNoSePreguntanLotes) {
  const struct Caso {
    const char* caso;
    bool entrada;
    bool traslado;
    const char* item;
  } casos[] = {
      {"an exit with lot items", false, false, "L"},
      {"a document from a transfer", true, true, "L"},
      {"an entry without lot items", true, false, "A"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    MensajesGuionados mensajes;
    CapasDePrueba p;
    int ventanas = 0;
    // The callback counts its calls and returns false. If a window were opened in one of these
    // cases, the count would show it and nothing would have been accepted.
    p.c.EstablecerVentanaCapas([&](clsRenglonESInventario&, const QString&, bool) { return ++ventanas, false; });
    p.c.DesdeTraslado = k.traslado;
    p.agregar(lineaDe(k.item, "1"));
    EXPECT_TRUE(p.c.LoopCapasOK(k.entrada, QStringLiteral("DEF")));
    EXPECT_EQ(ventanas, 0);
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST(CapasRenglones, LaVentanaSeRepiteHastaAceptarOCancelar) {
  MensajesGuionados mensajes;
  CapasDePrueba p;
  p.agregar(lineaDe("L", "1"));
  int ventanas = 0;
  // VIEJO is offered as a new lot although it is stored, so the first round is refused. The second
  // offers L2, which is free, and ends the loop.
  p.c.EstablecerVentanaCapas([&](clsRenglonESInventario& r, const QString& inv, bool) {
    ++ventanas;
    // The first time the user types a stored lot.
    return r.GuardarRenglonCapa(true, 1, ventanas == 1 ? QStringLiteral("VIEJO") : QStringLiteral("L2"), {}, inv);
  });
  // One scripted OK is enough: the message appears only after the refused round, so two windows go
  // with one question.
  mensajes.responder(vb::OK);
  EXPECT_TRUE(p.c.LoopCapasOK(true, QStringLiteral("DEF")));
  EXPECT_EQ(ventanas, 2);
  EXPECT_EQ(p.c.Linea(1).ItemCapaCodigo, QStringLiteral("L2"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Para poder continuar debe introducir toda la información que requieren los renglones "
                           "que manejan lotes"));
  // The second button of an OK and Cancel box is Cancel, so pressing Enter without choosing gives
  // up and does not open the window again.
  EXPECT_EQ(mensajes.ultima().estilo, vb::OKCancel | vb::Information | vb::DefaultButton2);

  p.c.EstablecerVentanaCapas([&](clsRenglonESInventario&, const QString&, bool) { return false; });
  // This window never accepts, so the loop ends only through the answer Cancel, and the whole
  // check then returns false.
  mensajes.responder(vb::Cancel);
  EXPECT_FALSE(p.c.LoopCapasOK(true, QStringLiteral("DEF")));
  // Each run starts from nothing accepted.
  EXPECT_FALSE(p.c.CapasDisponiblesOK());
}

// Without a window each line goes with the lot it names.
TEST(CapasRenglones, SinVentanaCadaLineaConSuLote) {
  MensajesGuionados mensajes;
  CapasDePrueba p;
  DatosLineaMercancia d = lineaDe("L", "1");
  d.Capa = QStringLiteral("L5");
  p.agregar(d);
  EXPECT_TRUE(p.c.LoopCapasOK(true, QStringLiteral("DEF")));
  // L5 is not among the stored lots, so an entry takes it as a new one.
  EXPECT_EQ(p.c.Linea(1).EstadoCapa, LineaMovimientoInventario::kCapaNueva);
  d.Capa = QStringLiteral("VIEJO");
  p.agregar(d);
  EXPECT_FALSE(p.c.LoopCapasOK(true, QStringLiteral("DEF")));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  // A look-up that fails refuses too.
  p.c.EliminarItem(2);
  p.opuestos->fallaCapas = true;
  EXPECT_FALSE(p.c.LoopCapasOK(true, QStringLiteral("DEF")));
}

}  // namespace

namespace {

TEST(SerialesRenglones, LosSerialesDeCadaRenglonParaElPosteo) {
  OpuestosDePrueba p;
  p.opuestos->conSeriales << QStringLiteral("S");
  p.agregar(lineaDe("A", "1"));
  p.agregar(lineaDe("S", "2"));
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  p.c.InsertarSerialEnRenglon(2, QStringLiteral("X1"));
  p.c.InsertarSerialEnRenglon(2, QStringLiteral("X2"));
  // No more serials than units.
  p.c.InsertarSerialEnRenglon(2, QStringLiteral("X3"));
  EXPECT_EQ(p.c.SerialesPorRenglon(),
            (QList<QStringList>{{}, {QStringLiteral("X1"), QStringLiteral("X2")}}));
}

}  // namespace

namespace {

// Preparing the document again (as the posting does after the checks)
// keeps the serials entered for the opposite lines.
TEST(SerialesRenglones, LosSerialesDeLosOpuestosSobrevivenAPrepararDeNuevo) {
  OpuestosDePrueba p;
  p.consultas->componentes.insert(QStringLiteral("KIT"), {componente("MP1", "1", true)});
  p.opuestos->capa("MP1", "UND", "1", "DEF");
  p.opuestos->conSeriales << QStringLiteral("MP1");
  p.agregar(lineaDe("KIT", "2"));
  p.c.PrepararRenglonesOpuestos(true);
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  p.c.RenglonesOpuestos->InsertarSerialEnRenglon(1, QStringLiteral("M1"));
  p.c.PrepararRenglonesOpuestos(true);
  EXPECT_EQ(p.c.RenglonesOpuestos->SerialesPorRenglon(), QList<QStringList>{{QStringLiteral("M1")}});
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  EXPECT_EQ(p.c.RenglonesOpuestos->SerialesPorRenglon(), QList<QStringList>{{QStringLiteral("M1")}});
  // Another kit quantity: the serial line follows it, its serial kept.
  DatosLineaMercancia d = lineaDe("KIT", "3");
  ASSERT_TRUE(p.c.Editar(1, d));
  // The order matters: preparing works out 3 x 1 = 3 units of MP1 from the edited kit, and the
  // check after it brings the serial line from 2 to 3.
  p.c.PrepararRenglonesOpuestos(true);
  ASSERT_TRUE(p.c.LoopSerialesValidados(false));
  EXPECT_EQ(p.c.RenglonesOpuestos->Seriales().RenglonSerial(1)->Cantidad, 3);
  EXPECT_EQ(p.c.RenglonesOpuestos->SerialesPorRenglon(), QList<QStringList>{{QStringLiteral("M1")}});
}

}  // namespace
