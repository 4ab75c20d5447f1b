// The labels of received lines: how many labels each line asks for (a
// table of choices, quantities, units and patterns), the unit defaults the
// choices start from and are stored back to on each engine, the review for
// right 554, and what reaches the label engine.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaLotes.h"
#include "ServicioPrestado.h"
#include "ServiciosEtiquetas.h"
#include "mercancia/EtiquetasLoteMercancia.h"
#include "mercancia/LineaMovimientoInventario.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

using L = LineaMovimientoInventario;

// Builds a line in warehouse PRINCIPAL from plain literals. The quantity arrives as text, so a
// case such as "2.5" is written as the decimal it means. An empty capa leaves the line without a
// lot.
L linea(const char* item, const char* cant, qint32 eleccion, const char* unidad = "UND", const char* capa = "") {
  L l;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
  l.Cant = Ml(cant);
  l.idUnidad = QString::fromLatin1(unidad);
  l.idDeposito = QStringLiteral("PRINCIPAL");
  l.ItemCapaCodigo = QString::fromLatin1(capa);
  l.ImprimirEtiqueta = eleccion;
  return l;
}

// Takes the line by value and returns the changed copy. It fills pattern cells but leaves Cant
// alone, so a case has to give a quantity and cells that suit it: cells 3 and 7 holding 2 and 1 go
// with a quantity of 3.
L conPatron(L l, std::initializer_list<std::pair<int, int>> celdas) {
  l.Patron.idPatron = QStringLiteral("TALLAS");
  for (const auto& [n, c] : celdas) l.Patron.celda(n) = c;
  return l;
}

struct CasoEtiquetas {
  const char* nombre;
  L linea;
  // Goes into ImprimirTallas, which decides whether a line with a pattern is labelled per cell or
  // as a plain line under cell 0.
  bool tallas;
  // "cell x copies" per request, in order.
  QStringList esperado;
};

TEST(EtiquetasLoteMercancia, CuantasEtiquetasPideCadaLinea) {
  // Halves round to the even neighbour: 2.5 asks for 2 copies and 3.5 for 4. A quantity of 0.4
  // rounds to 0 and gives no request at all, not a request with zero copies. With sizes on, the
  // copies come from the cells, so "solo una" still yields 3x2 and 7x1; with sizes off it yields
  // one label under cell 0. "Ninguna" wins in both modes.
  const CasoEtiquetas casos[] = {
      {"todas, 2.5 a la par", linea("A", "2.5", L::kEtiquetaTodas), false, {"0x2"}},
      {"todas, 3.5 a la par", linea("A", "3.5", L::kEtiquetaTodas), false, {"0x4"}},
      {"todas, 3", linea("A", "3", L::kEtiquetaTodas), false, {"0x3"}},
      {"todas, menos de media", linea("A", "0.4", L::kEtiquetaTodas), false, {}},
      {"solo una", linea("A", "12", L::kEtiquetaSoloUna), false, {"0x1"}},
      {"ninguna", linea("A", "12", L::kEtiquetaNinguna), false, {}},
      {"patron con tallas", conPatron(linea("A", "3", L::kEtiquetaTodas), {{3, 2}, {7, 1}}), true, {"3x2", "7x1"}},
      {"patron con tallas, solo una", conPatron(linea("A", "3", L::kEtiquetaSoloUna), {{3, 2}, {7, 1}}), true,
       {"3x2", "7x1"}},
      {"patron con tallas, ninguna", conPatron(linea("A", "3", L::kEtiquetaNinguna), {{3, 2}}), true, {}},
      {"patron sin tallas", conPatron(linea("A", "3", L::kEtiquetaTodas), {{3, 2}, {7, 1}}), false, {"0x3"}},
      {"patron sin tallas, solo una", conPatron(linea("A", "3", L::kEtiquetaSoloUna), {{3, 2}}), false, {"0x1"}},
  };
  for (const CasoEtiquetas& c : casos) {
    SCOPED_TRACE(c.nombre);
    ServiciosEtiquetas::Opciones o;
    // The price list and format are given recognisable values so that the checks in the loop show
    // them carried from the options into the requests.
    o.idListaPrecios = QStringLiteral("PVP");
    o.Formato = 3;
    o.ImprimirTallas = c.tallas;
    QStringList r;
    for (const auto& s : EtiquetasLoteMercancia::Solicitudes(c.linea, o)) {
      r << QStringLiteral("%1x%2").arg(s.CodigoPatron).arg(s.Repetir);
      EXPECT_EQ(s.idItem, QStringLiteral("A"));
      EXPECT_EQ(s.idListaPrecios, QStringLiteral("PVP"));
      EXPECT_EQ(s.Formato, 3);
    }
    // Compares whole lists, so order and number of requests count too. For the cases that expect
    // nothing this is the one check that runs, as the loop above has no request to visit.
    EXPECT_EQ(r, c.esperado);
  }
}

// The label shows the unit received, not the item's principal one; a line
// without a lot is labelled as the default lot.
TEST(EtiquetasLoteMercancia, LaUnidadYElLoteDeLaLinea) {
  ServiciosEtiquetas::Opciones o;
  auto s = EtiquetasLoteMercancia::Solicitudes(linea("A", "2", L::kEtiquetaSoloUna, "CJ"), o);
  // Stops the test here if the list is empty, because the next lines index its first element.
  ASSERT_EQ(s.size(), 1);
  EXPECT_EQ(s[0].idUnidad, QStringLiteral("CJ"));
  EXPECT_EQ(s[0].idCapa, QStringLiteral("DEF"));
  s = EtiquetasLoteMercancia::Solicitudes(linea("A", "2", L::kEtiquetaSoloUna, "UND", "L7"), o);
  EXPECT_EQ(s[0].idCapa, QStringLiteral("L7"));
  // These numbers are the values kept in ImprimirEtiqueta, on the line and in the database; the
  // tests below use them bare: 1 all, 2 just one, 0 none.
  EXPECT_EQ(EtiquetasLoteMercancia::TextoEleccion(1), QStringLiteral("Todas"));
  EXPECT_EQ(EtiquetasLoteMercancia::TextoEleccion(2), QStringLiteral("Sólo una"));
  EXPECT_EQ(EtiquetasLoteMercancia::TextoEleccion(0), QStringLiteral("Ninguna"));
}

// The label engine of a test: answers its dialog as told and keeps what is
// queued.
class MotorEtiquetasAnotado : public ServiciosEtiquetas {
 public:
  bool confirmar = true;
  // Tells a dialog that was cancelled from one that was not opened, since ImprimirEtiquetas
  // returns false in both cases.
  bool dialogoMostrado = false;
  QStringList cola;
  bool impreso = false;

  // Fills in the options whatever the answer is, so a cancelled dialog differs from an accepted
  // one just in the returned value.
  bool VentanaImprimirEtiquetas(QWidget*, Opciones& o, qint32, bool) override {
    dialogoMostrado = true;
    o.idListaPrecios = QStringLiteral("PVP");
    o.Formato = 1;
    return confirmar;
  }
  // Puts the prefix in front of the item code, which makes the prefix given to ImprimirEtiquetas
  // visible in the queued text.
  bool CompletarCamposEtiqueta(typeEtiquetasAImprimir& s, const QString& prefijo) override {
    s.Descripcion = prefijo + s.idItem;
    return true;
  }
  void Cola_AgregarEtiqueta(const typeEtiquetasAImprimir& s) override {
    // One text per request: description, unit, lot, then cell x copies. "E-15 A CJ DEF 0x1" is one
    // label of item A in unit CJ, default lot, no pattern cell.
    cola << QStringLiteral("%1 %2 %3 %4x%5").arg(s.Descripcion, s.idUnidad, s.idCapa).arg(s.CodigoPatron).arg(s.Repetir);
  }
  bool IniciarImpresion() override {
    impreso = true;
    return true;
  }
};

class EtiquetasLoteDB : public PruebaLotes {
 protected:
  // Lines keep the order of the list and are numbered from 1, which is how Linea and
  // CambiarImpresionEtiq address them.
  std::unique_ptr<clsRenglonESInventario> lineas(std::initializer_list<L> ls) {
    auto c = std::make_unique<clsRenglonESInventario>(nullptr, nullptr, QStringLiteral("DEF"));
    for (const L& l : ls) c->AgregarT(l);
    return c;
  }
  // Changes a row of inventory DEF that is already there. For a unit without a row the UPDATE
  // matches nothing, so a test that needs one inserts it first.
  void porDefecto(const char* item, const char* unidad, int eleccion) {
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET ImprimirEtiqueta = %1 WHERE idItem = '%2' AND idUnidad = '%3' AND "
                       "Inv = 'DEF'")
            .arg(eleccion)
            .arg(QString::fromLatin1(item), QString::fromLatin1(unidad)));
  }
  // A null value would read as 0, the same number as "Ninguna", so the absence of a row is checked
  // with cuantos instead.
  int guardado(const char* item, const char* unidad, const char* inv = "DEF") {
    return valor(QStringLiteral("SELECT ImprimirEtiqueta FROM ItemsUnidadesInv WHERE idItem = '%1' AND idUnidad = '%2' "
                                "AND Inv = '%3'")
                     .arg(QString::fromLatin1(item), QString::fromLatin1(unidad), QString::fromLatin1(inv)))
        .toInt();
  }
};

TEST_P(EtiquetasLoteDB, ElPredeterminadoDeLaUnidadEnElInventario) {
  EtiquetasLoteMercancia e(db_, QStringLiteral("DEF"), {});
  // A new unit row prints one label per unit.
  EXPECT_EQ(guardado("A", "UND"), 1);
  porDefecto("A", "CJ", 0);
  EXPECT_EQ(e.LeerImpresionEtiquetaUnidad(QStringLiteral("A"), QStringLiteral("CJ")), 0);
  EXPECT_EQ(e.LeerImpresionEtiquetaUnidad(QStringLiteral("A"), QStringLiteral("UND")), 1);
  // B has no row in the inventory.
  EXPECT_EQ(e.LeerImpresionEtiquetaUnidad(QStringLiteral("B"), QStringLiteral("UND")), 1);
  // The 0 stored above for A in CJ belongs to DEF. Asking for the same item and unit in INV2 must
  // give 1, which shows that the inventory is part of the key.
  EtiquetasLoteMercancia otro(db_, QStringLiteral("INV2"), {});
  EXPECT_EQ(otro.LeerImpresionEtiquetaUnidad(QStringLiteral("A"), QStringLiteral("CJ")), 1);
}

TEST_P(EtiquetasLoteDB, CambiarUnaLineaGuardaElPredeterminadoDeSuUnidad) {
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV2', 'A', 'CJ')"));
  auto c = lineas({linea("A", "2", 1, "CJ"), linea("B", "1", 1)});
  EtiquetasLoteMercancia e(db_, QStringLiteral("DEF"), {});
  EXPECT_TRUE(e.CambiarImpresionEtiq(*c, 1, L::kEtiquetaSoloUna));
  EXPECT_EQ(c->Linea(1).ImprimirEtiqueta, L::kEtiquetaSoloUna);
  EXPECT_EQ(guardado("A", "CJ"), 2);
  EXPECT_EQ(guardado("A", "UND"), 1);
  EXPECT_EQ(guardado("A", "CJ", "INV2"), 1);
  // A unit without a row keeps no default; the line changes all the same.
  EXPECT_TRUE(e.CambiarImpresionEtiq(*c, 2, L::kEtiquetaNinguna));
  EXPECT_EQ(c->Linea(2).ImprimirEtiqueta, L::kEtiquetaNinguna);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE idItem = 'B'")), 0);
  // The collection has two lines, so index 3 is refused.
  EXPECT_FALSE(e.CambiarImpresionEtiq(*c, 3, 0));
}

// Without right 554 nobody reviews, and the lines take their units'
// defaults, which a reviewer stored: they are not all reset to "Todas".
TEST_P(EtiquetasLoteDB, SinElDerecho554LasLineasTomanLosPredeterminados) {
  porDefecto("A", "CJ", 0);
  for (bool derecho : {false, true}) {
    SCOPED_TRACE(derecho);
    // The lines start with 1 and 0, the opposite of the stored defaults 0 and 1. The final checks
    // can therefore pass only if the defaults were loaded over them.
    auto c = lineas({linea("A", "2", 1, "CJ"), linea("A", "3", 0, "UND")});
    int revisiones = 0;
    EtiquetasLoteMercancia e(db_, QStringLiteral("DEF"), [derecho](qint32 p) {
      return derecho && p == EtiquetasLoteMercancia::kPermisoRevisar;
    });
    // The result says whether a review took place. The reviewer here just counts its calls and
    // changes nothing, so the lines end with the stored defaults in both rounds.
    EXPECT_EQ(e.ConfirmarEtiquetasLote(*c, [&](clsRenglonESInventario&, EtiquetasLoteMercancia&) { ++revisiones; }),
              derecho);
    EXPECT_EQ(revisiones, derecho ? 1 : 0);
    EXPECT_EQ(c->Linea(1).ImprimirEtiqueta, 0);
    EXPECT_EQ(c->Linea(2).ImprimirEtiqueta, 1);
  }
}

TEST_P(EtiquetasLoteDB, LoQueLlegaAlMotorDeEtiquetas) {
  porDefecto("A", "CJ", 2);
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, ImprimirEtiqueta) VALUES ('DEF', 'B', "
                     "'UND', 0)"));
  // All three lines start at 1 and take their units' defaults first: 1 for A in UND, 2 for A in
  // CJ, 0 for B. The review then turns the first into 2.
  auto c = lineas({linea("A", "2.5", 1, "UND"), linea("A", "4", 1, "CJ"), linea("B", "9", 1, "UND")});
  EtiquetasLoteMercancia e(db_, QStringLiteral("DEF"), [](qint32) { return true; });
  MotorEtiquetasAnotado motor;
  // The reviewer changes the first line to "Sólo una".
  auto revisar = [](clsRenglonESInventario& l, EtiquetasLoteMercancia& et) { et.CambiarImpresionEtiq(l, 1, 2); };
  EXPECT_TRUE(e.ImprimirEtiquetas(*c, nullptr, QStringLiteral("E-15 "), nullptr, revisar, motor));
  // Without the review the first line would have asked for 2 copies, 2.5 rounded to even. The
  // second has quantity 4 but a default of just one, and B's default of 0 keeps it out.
  EXPECT_EQ(motor.cola, QStringList({"E-15 A UND DEF 0x1", "E-15 A CJ DEF 0x1"}));
  EXPECT_TRUE(motor.impreso);
  EXPECT_EQ(guardado("A", "UND"), 2);
  // The lot rows of the lines printed are there; B, not printed, got none.
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idItem = 'A' AND ItemCapaCodigo = 'DEF'")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idItem = 'B'")), 0);
}

TEST_P(EtiquetasLoteDB, CancelarElDialogoNoImprimePeroLosCambiosQuedan) {
  auto c = lineas({linea("A", "2", 1, "UND")});
  EtiquetasLoteMercancia e(db_, QStringLiteral("DEF"), [](qint32) { return true; });
  MotorEtiquetasAnotado motor;
  motor.confirmar = false;
  auto revisar = [](clsRenglonESInventario& l, EtiquetasLoteMercancia& et) { et.CambiarImpresionEtiq(l, 1, 0); };
  EXPECT_FALSE(e.ImprimirEtiquetas(*c, nullptr, QString(), nullptr, revisar, motor));
  EXPECT_TRUE(motor.cola.isEmpty());
  EXPECT_FALSE(motor.impreso);
  // CambiarImpresionEtiq stores the default as soon as the reviewer makes the change, so a print
  // that does not go ahead leaves it in place.
  EXPECT_EQ(guardado("A", "UND"), 0);
  // Nothing to print: no dialog.
  auto vacia = lineas({});
  MotorEtiquetasAnotado otro;
  EXPECT_FALSE(e.ImprimirEtiquetas(*vacia, nullptr, QString(), nullptr, revisar, otro));
  EXPECT_FALSE(otro.dialogoMostrado);
}

TEST_P(EtiquetasLoteDB, SinImpresionDeEtiquetasInstaladaSeDiceAsi) {
  auto c = lineas({linea("A", "2", 1, "UND")});
  EtiquetasLoteMercancia e(db_, QStringLiteral("DEF"), {});
  // The base class used as it is, with none of the overrides of the test engine above.
  ServiciosEtiquetas porOmision;
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(e.ImprimirEtiquetas(*c, nullptr, QString(), nullptr, {}, porOmision));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La impresión de etiquetas no está disponible en esta instalación."));
  // The refusal comes before lot rows are created, so a failed attempt leaves no trace in the
  // table.
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idItem = 'A'")), 0);
}

VELMORA_EN_CADA_MOTOR(EtiquetasLoteDB);

}  // namespace
