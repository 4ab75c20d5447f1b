// The stock check of a sale before its posting, with the user's answers
// scripted, on each engine: the Yes/No/Cancel question on short lines and
// the "ask no more" of Cancel for the rest of the walk, refusals without
// the rights, the default lot against others, components checked for the
// whole line, size-pattern cells, and a stock that cannot be read refused.
// Then the rules that need no database: returns, lots, breaking units.
#include <gtest/gtest.h>

#include "PruebaExistenciaVenta.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "existencia/ExistenciaRenglones.h"

namespace {

// Runs the check with the Preguntar mode and sorts what it shows by buttons and opening words,
// because a question and a refusal both arrive in the same scripted message list.
class ChequeoExistencia : public PruebaExistenciaVenta {
 protected:
  // The leading false means the sale is not being put on hold; EnEsperaDecideElDerecho468 passes
  // true there. The checker is a temporary, so a test that needs Motivo() afterwards has to build
  // its own.
  bool chequear(clsRenglonFactura& r) {
    return ExistenciaRenglones(r, db_, ExistenciaRenglones::Avisos::Preguntar, contexto_)
        .ExistenciaInventarioVentaOK(false, QStringLiteral("DEF"));
  }
  static bool esPregunta(const MensajesGuionados::Pregunta& p) {
    // The low three bits of a message box style hold the button set, and icon flags sit above
    // them. A style of 35 is 32 for the icon plus 3, and 35 & 7 gives 3, Yes/No/Cancel.
    return (p.estilo & 7) == vb::YesNoCancel && p.texto.startsWith(QStringLiteral("Se está a punto"));
  }
  static bool esRechazo(const MensajesGuionados::Pregunta& p) {
    // OKOnly is 0, so without the mask a refusal carrying an icon would not match.
    return (p.estilo & 7) == vb::OKOnly && p.texto.startsWith(QStringLiteral("No se puede procesar"));
  }
};

// A and Y are short and X is covered, so a full walk asks twice. Cancel lets the short line
// through and silences the rest: one question and a passing sale. No ends the walk at the line it
// was asked about.
TEST_P(ChequeoExistencia, PreguntasConElPermiso158) {
  struct Caso {
    const char* caso;
    std::vector<int> respuestas;
    bool ok;
    int preguntas;
    qint32 renglon;  // where it stopped
  };
  const std::vector<Caso> casos = {
      {"yes to both", {vb::Yes, vb::Yes}, true, 2, 0},
      {"cancel asks no more", {vb::Cancel}, true, 1, 0},
      {"no stops at the first", {vb::No}, false, 1, 1},
      {"no at the second", {vb::Yes, vb::No}, false, 2, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    // One answer is queued per expected question, in the order the lines are walked.
    for (int x : c.respuestas) mensajes_.responder(x);
    // The first flag stands for 158 and the second for 159. With both set the short lines would
    // pass unasked and no question would be counted.
    clsRenglonFactura r(nullptr, {true, false});
    agregar(r, linea("A", "12"));
    agregar(r, linea("X", "1"));
    agregar(r, linea("Y", "9"));
    EXPECT_EQ(chequear(r), c.ok);
    // Must be fatal, since the first question is indexed below.
    ASSERT_EQ(int(mensajes_.preguntas().size()), c.preguntas);
    for (const auto& p : mensajes_.preguntas()) EXPECT_TRUE(esPregunta(p)) << p.texto.toStdString();
    EXPECT_TRUE(mensajes_.preguntas()[0].texto.contains(QStringLiteral("Artículo: A")));
    if (!c.ok) EXPECT_EQ(r.ErrorRenglonCantidad, c.renglon);
  }
}

// Each case checks a single line and expects silence, a question or a refusal, plus a fragment of
// the notice that shows which stock was compared.
TEST_P(ChequeoExistencia, CuandoSePreguntaYCuandoSeRechaza) {
  struct Caso {
    const char* caso;
    PermisosExistencia permisos;
    LineaVenta linea;
    enum { Nada, Pregunta, Rechazo } aviso;
    const char* texto;  // part of the notice
  };
  // Stock of A is 5 loose units plus a box that can be broken, which together cover 11. So 11
  // passes and 12 does not, while the notice still quotes the 5 loose ones. Components are
  // measured for the whole line: 4 composites pass and 6 run out of K. In the size pattern the
  // first cell asks for 0 and M asks for 3 against 2, so M alone is reported.
  const std::vector<Caso> casos = {
      {"exactly what there is", {}, linea("A", "5"), Caso::Nada, ""},
      {"a box covers the rest", {}, linea("A", "11"), Caso::Nada, ""},
      {"one more than all of it", {}, linea("A", "12"), Caso::Rechazo, "Existencia actual: 5"},
      {"158 asks", {true, false}, linea("A", "12"), Caso::Pregunta, "Depósito: PRINCIPAL"},
      {"158 and 159 say nothing", {true, true}, linea("A", "12"), Caso::Nada, ""},
      {"an empty lot is the default one", {true, true}, linea("A", "12", ""), Caso::Nada, ""},
      {"another lot with 158 and 159", {true, true}, linea("A", "3", "L1"), Caso::Rechazo, "Capa/Lote: L1"},
      {"a lot without row", {true, false}, linea("A", "1", "L9"), Caso::Rechazo, "Capa/Lote: L9"},
      {"a component for the whole line", {}, compuesto("6"), Caso::Rechazo, "Artículo: K"},
      {"a component that is enough", {}, compuesto("4"), Caso::Nada, ""},
      {"a short cell", {true, false}, tallas("3", {0, 3}), Caso::Pregunta, "M: Cantidad: 3. En depósito: 2."},
      {"cells that are there", {}, tallas("3", {3}), Caso::Nada, ""},
      {"an item that keeps no stock", {}, linea("N", "50"), Caso::Nada, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    // Answering No makes a question fail the check just as a refusal does, so silence is the one
    // outcome that may return true.
    mensajes_.responder(vb::No);
    clsRenglonFactura r(nullptr, c.permisos);
    agregar(r, c.linea);
    EXPECT_EQ(chequear(r), c.aviso == Caso::Nada);
    if (c.aviso == Caso::Nada) {
      // The streamed text is evaluated only if the expectation fails, so ultima() is not called on
      // an empty list when the case passes.
      EXPECT_TRUE(mensajes_.preguntas().empty()) << mensajes_.ultima().texto.toStdString();
      continue;
    }
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    const auto& p = mensajes_.ultima();
    EXPECT_TRUE(c.aviso == Caso::Pregunta ? esPregunta(p) : esRechazo(p)) << p.texto.toStdString();
    // The fragments hold accented letters, so they are read as UTF-8 and not as Latin-1.
    EXPECT_TRUE(p.texto.contains(QString::fromUtf8(c.texto))) << p.texto.toStdString();
    EXPECT_EQ(r.ErrorRenglonCantidad, 1);
  }
}

// Grants or denies 468 and refuses every other right, so a pass on hold cannot come from some
// other right asked of the service.
class Derecho468 : public ServiciosSeguridad {
 public:
  explicit Derecho468(bool concedido) : concedido_(concedido) {}
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool permitirAutorizacion, bool mostrarNegado,
                        QString*) override {
    // Asked silently: nobody else's credentials, no denial shown.
    EXPECT_FALSE(permitirAutorizacion);
    EXPECT_FALSE(mostrarNegado);
    return permiso == 468 && concedido_;
  }

 private:
  bool concedido_;
};

// On hold, 468 replaces the silence that 159 gives elsewhere. With 468 an empty permission set
// still passes 12 of A unasked; without it, {true, true} brings up the question that the same pair
// would suppress in an ordinary check.
TEST_P(ChequeoExistencia, EnEsperaDecideElDerecho468) {
  const struct {
    const char* caso;
    bool concedido;
    PermisosExistencia coleccion;
    int preguntas;
  } casos[] = {
      {"468 lets the line through unasked", true, {}, 0},
      // Without it the line is short; whether it is asked about or refused
      // is still the collection's 158.
      {"no 468, the collection's 158 asks", false, {true, true}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Derecho468 seguridad(c.concedido);
    // The service is lent as a pointer to a local, so it has to be withdrawn before the loop body
    // ends. The checks in between are non-fatal, which keeps that last step reachable.
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    clsRenglonFactura r(nullptr, c.coleccion);
    agregar(r, linea("A", "12"));
    EXPECT_TRUE(ExistenciaRenglones(r, db_, ExistenciaRenglones::Avisos::Preguntar, contexto_)
                    .ExistenciaInventarioVentaOK(true, QStringLiteral("DEF")));
    EXPECT_EQ(int(mensajes_.preguntas().size()), c.preguntas);
    PrestarServicio<ServiciosSeguridad>(nullptr);
  }
}

TEST_P(ChequeoExistencia, UnaExistenciaIlegibleNoPasa) {
  // The stock rows cannot be read at all (as with a lost link): with every
  // right, the line is still not let through blind.
  sql(QStringLiteral("ALTER TABLE Cantidades RENAME TO CantidadesFuera"));
  // One unit of A would fit in the 5 on hand, so the refusal can only come from the failed read.
  clsRenglonFactura r(nullptr, {true, false});
  agregar(r, linea("A", "1"));
  EXPECT_FALSE(chequear(r));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  // The wording differs from the ordinary refusal, so a failed read is not reported as a lack of
  // stock.
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se pudo leer la existencia")))
      << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(r.ErrorRenglonCantidad, 1);
  sql(QStringLiteral("ALTER TABLE CantidadesFuera RENAME TO Cantidades"));
}

// An open transaction overrides Preguntar: no message appears at all. The 158 flag then decides
// alone, letting the line go or refusing it, and the refusal's reason is left in Motivo().
TEST_P(ChequeoExistencia, ConUnaTransaccionAbiertaNoSePregunta) {
  const struct {
    const char* caso;
    PermisosExistencia permisos;
    bool ok;
  } casos[] = {{"a line that may go short goes", {true, false}, true}, {"one that may not is refused", {}, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonFactura r(nullptr, c.permisos);
    agregar(r, linea("A", "12"));
    ASSERT_TRUE(db_.vBeginTrans());
    // Kept in a variable because the reason is read after the check and the rollback.
    ExistenciaRenglones e(r, db_, ExistenciaRenglones::Avisos::Preguntar, contexto_);
    EXPECT_EQ(e.ExistenciaInventarioVentaOK(false, QStringLiteral("DEF")), c.ok);
    db_.vRollBackTrans();
    EXPECT_TRUE(mensajes_.preguntas().empty());
    EXPECT_EQ(e.Motivo().isEmpty(), c.ok);
  }
}

// The lines carry no rights, and 40 is far above the 5 on hand, so a check that ignored the sign
// would refuse this sale. The zero line must pass silently too.
TEST_P(ChequeoExistencia, UnaDevolucionNoSeChequea) {
  clsRenglonFactura r;
  agregar(r, linea("A", "-40"));
  agregar(r, linea("X", "0"));
  EXPECT_TRUE(chequear(r));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(ChequeoExistencia);

// The rules over the lines alone: no statement runs for them.
class ReglasRenglones : public ::testing::Test {
 protected:
  // Builds a line of A with a lot already set, so that a test has to clear the lot to make CapasOK
  // object. The quantity text must be a readable number, as the result is dereferenced unchecked.
  static LineaVenta l(const char* cant, bool quitado = false) {
    LineaVenta x;
    x.idItem = QStringLiteral("A");
    x.Cant = *Monto::leerInvariante(QString::fromLatin1(cant));
    x.Quitado = quitado;
    x.ItemCapaCodigo = QStringLiteral("DEF");
    return x;
  }
  static void agregar(clsRenglonFactura& r, const LineaVenta& x) {
    bool condensar = false;
    r.AgregarLinea(x, condensar);
  }
  // No test here opens it; the checker's constructor just needs a connection object.
  clsDB db_;
};

// A sale is a return when it has lines and none of those still standing has a positive quantity.
// With 3 removed and -1 left it is a return; with -1 and 1 it is not.
TEST_F(ReglasRenglones, EsDevolucion) {
  const struct {
    const char* caso;
    std::vector<LineaVenta> lineas;
    bool devolucion;
  } casos[] = {
      {"no lines", {}, false},
      {"all returned", {l("-1"), l("-2")}, true},
      {"zero counts as returned", {l("0")}, true},
      {"an exchange", {l("-1"), l("1")}, false},
      {"a removed sale line does not count", {l("3", true), l("-1")}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonFactura r;
    for (const LineaVenta& x : c.lineas) agregar(r, x);
    // Only the first line of a case is looked at here, so a new case must put its removed line
    // first.
    if (!c.lineas.empty() && c.lineas[0].Quitado)
      r.MarcarQuitado(1, QStringLiteral("ANA"), QStringLiteral("CAJA1"), QDateTime::currentDateTime());
    EXPECT_EQ(ExistenciaRenglones(r, db_).EsDevolucion(), c.devolucion);
  }
}

// Only a plain line with a positive quantity may break a larger unit. Each refused case differs
// from the plain one in a single trait, so a failure names the rule that changed.
TEST_F(ReglasRenglones, PermiteDescomponerRenglon) {
  LineaVenta patron = l("2");
  patron.Patron.idPatron = QStringLiteral("TALLAS");
  LineaVenta seriales = l("2");
  seriales.RequiereSeriales = true;
  LineaVenta serialesCompuesto = l("2");
  serialesCompuesto.RequiereSerialesCompuesto = true;
  LineaVenta conComponentes = l("2");
  // One empty component is enough: the rule looks at whether there are any, not at what they hold.
  conComponentes.Componentes.push_back({});
  const struct {
    const char* caso;
    LineaVenta linea;
    bool permite;
  } casos[] = {
      {"plain", l("2"), true},          {"return", l("-2"), false},
      {"zero", l("0"), false},          {"size pattern", patron, false},
      {"serials", seriales, false},     {"serials of a composite", serialesCompuesto, false},
      {"components", conComponentes, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonFactura r;
    agregar(r, c.linea);
    EXPECT_EQ(ExistenciaRenglones(r, db_).PermiteDescomponerRenglon(1), c.permite);
  }
}

TEST_F(ReglasRenglones, CapasOKCuentaLosQuitados) {
  // Has to exist before CapasOK runs, as it receives the message shown there.
  MensajesGuionados mensajes;
  clsRenglonFactura r;
  agregar(r, l("1"));
  LineaVenta sinCapa = l("1");
  // An empty lot stands for the default one in the stock check, but here it counts as missing.
  sinCapa.ItemCapaCodigo.clear();
  agregar(r, sinCapa);
  r.MarcarQuitado(2, QStringLiteral("ANA"), QStringLiteral("CAJA1"), QDateTime::currentDateTime());
  EXPECT_FALSE(ExistenciaRenglones(r, db_).CapasOK());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, "El renglón 2 no tiene información de capa");
  clsRenglonFactura bien;
  agregar(bien, l("1"));
  EXPECT_TRUE(ExistenciaRenglones(bien, db_).CapasOK());
}

}  // namespace
