// The components a composite line takes when it is added, with the
// cashier's choices scripted, on each engine: fixed components, one
// alternative of a group, units shared among several, a group of one taken
// without asking, an empty group or a cancelled choice falling back to the
// definition's own component, and the list rebuilt when the line is edited.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>

#include "PruebaItems.h"
#include "clsDB.h"
#include "compuestos/OpcionesCompuesto.h"
#include "lineas/clsRenglonFactura.h"
#include "preguntas/IDialogosVenta.h"

namespace {

// Answers in order; an empty code or no counts cancel. Records each
// dialog as "grupo:alternativas" (pick one) or "grupo*unidades" (share).
class DialogosGuionados : public IDialogosVenta {
 public:
  // Each pick-one dialog takes the front entry, and once the script runs out, further dialogs are
  // answered as cancelled too, so a test that forgets an answer sees the definition's own
  // component and not an error.
  std::deque<QString> unas;
  std::deque<std::optional<std::map<QString, qint32>>> varias;
  // Each entry is added before the answer is looked up, so cancelled dialogs are recorded as well.
  QStringList pedidos;

  // The scripted code is handed back without checking it against alternativas. That lets a case
  // answer "PAN" to the drinks group and see how the code under test treats a code from outside
  // the group. On a cancel idItem is left empty.
  bool ElegirOpcionCompuesto(const QString& grupo, const QList<OpcionGrupo>& alternativas, QString& idItem) override {
    pedidos << QStringLiteral("%1:%2").arg(grupo).arg(alternativas.size());
    idItem = unas.empty() ? QString() : unas.front();
    if (!unas.empty()) unas.pop_front();
    return !idItem.isEmpty();
  }
  // The scripted counts are keyed by item, so a row the script doesn't name gets 0. The result is
  // whatever Completa() says after the counts are placed, so a script that doesn't satisfy it
  // isn't accepted as an answer.
  bool ElegirOpcionesMultiplesCompuesto(SeleccionMultiple& s) override {
    pedidos << QStringLiteral("%1*%2").arg(s.Grupo()).arg(s.Requerido());
    if (varias.empty()) return false;
    const auto r = varias.front();
    varias.pop_front();
    if (!r) return false;
    // Rows are numbered from 1 up to and including NumeroRenglones().
    for (qint32 n = 1; n <= s.NumeroRenglones(); ++n) {
      const auto it = r->find(s.renglon(n).idItem);
      s.Poner(n, it == r->end() ? 0 : it->second);
    }
    return s.Completa();
  }
};

class OpcionesCompuestoPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before any row is inserted.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"R1", "R2", "R3", "R4", "R5", "COLA", "NARANJA", "TE", "KETCHUP", "MOSTAZA", "PAN"})
      item(QString::fromLatin1(i));
    item(QStringLiteral("COMBO"), 1);
    // VACIO is set up like COMBO but gets no definition rows, which makes it the composite with
    // nothing to load.
    item(QStringLiteral("VACIO"), 1);
    // A burger fixed, a drink, two sauces to share, a dessert of a group
    // with nothing in it and the bread of a group of one.
    definicion("R1", "1", nullptr, false);
    definicion("R2", "1", "Bebidas", false);
    definicion("R3", "2", "Salsas", true);
    definicion("R4", "1", "Postres", false);
    definicion("R5", "1", "Panes", false);
    opcion("Bebidas", "COLA", "Cola");
    opcion("Bebidas", "NARANJA", "Naranja");
    opcion("Bebidas", "TE", "Té frío");
    opcion("Salsas", "KETCHUP", "Ketchup");
    opcion("Salsas", "MOSTAZA", "Mostaza");
    opcion("Panes", "PAN", "Pan de la casa");
  }
  // Rows always belong to COMBO. A null grupo is written as SQL NULL, not as an empty text, which
  // marks a fixed component. The first arg call fills %1 to %3 in one pass, and the second fills
  // the remaining %4 with 1 or 0.
  void definicion(const char* renglon, const char* cant, const char* grupo, bool multiple) {
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant, Opcion, OpcionSeleccionMultiple) "
                       "VALUES ('COMBO', '%1', %2, %3, %4)")
            .arg(QString::fromLatin1(renglon), QString::fromLatin1(cant),
                 grupo ? QStringLiteral("'%1'").arg(QString::fromUtf8(grupo)) : QStringLiteral("NULL"))
            .arg(multiple ? 1 : 0));
  }
  // Group and button text are read as UTF-8 because "Té frío" has accents that fromLatin1 would
  // garble.
  void opcion(const char* grupo, const char* item, const char* texto) {
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalleOpciones (idOpcion, idItem, TextoBoton) VALUES ('%1', '%2', "
                       "'%3')")
            .arg(QString::fromUtf8(grupo), QString::fromLatin1(item), QString::fromUtf8(texto)));
  }
  // "item×cant[option]" for each component, in order.
  static QString lista(const LineaVenta& l) {
    // Flattens the components to one string so that order, quantity and option are compared
    // together: TE with quantity 1 and option "Té frío" becomes "TEx1[Té frío]", while a component
    // without an option stays "R1x1". Each call also checks the layer code and that
    // NumeroComponentes agrees with the list.
    QStringList t;
    for (const ComponenteCompuesto& c : l.Componentes) {
      EXPECT_EQ(c.ItemCapaCodigo, "DEF");
      t << QStringLiteral("%1x%2%3").arg(c.idItem, c.Cant.toString(),
                                        c.Opcion.isEmpty() ? QString() : QStringLiteral("[%1]").arg(c.Opcion));
    }
    EXPECT_EQ(l.NumeroComponentes, qint32(l.Componentes.size()));
    return t.join(QLatin1Char(' '));
  }
  // Adds a line of quantity 1 and returns the index that the tests pass on to Linea and
  // CargarComponentesCompuesto.
  qint32 lineaDe(clsRenglonFactura& r, const char* item) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Cant = Monto(1);
    bool condensar = false;
    return r.AgregarLinea(l, condensar);
  }
};

TEST_P(OpcionesCompuestoPrueba, ComponentesSegunLoQueSeElige) {
  using Varias = std::optional<std::map<QString, qint32>>;
  struct Caso {
    const char* caso;
    const char* cantSalsas;  // units of the sauce row
    std::deque<QString> unas;
    std::deque<Varias> varias;
    const char* componentes;
    const char* pedidos;
  };
  // In the expected dialogs the number after ":" counts alternatives and the one after "*" counts
  // units. Two sauce units give "Salsas*2", but with one unit the same group gives "Salsas:2", its
  // two alternatives. Postres and Panes never appear, since an empty group and a group of one open
  // no dialog.
  const std::vector<Caso> casos = {
      {"one drink, two of one sauce", "2", {"COLA"}, {Varias{{{"KETCHUP", 2}}}},
       "R1x1 COLAx1[Cola] KETCHUPx2[Ketchup] R4x1 PANx1[Pan de la casa]", "Bebidas:3 Salsas*2"},
      {"the sauces shared, side by side", "2", {"TE"}, {Varias{{{"KETCHUP", 1}, {"MOSTAZA", 1}}}},
       "R1x1 TEx1[Té frío] KETCHUPx1[Ketchup] MOSTAZAx1[Mostaza] R4x1 PANx1[Pan de la casa]", "Bebidas:3 Salsas*2"},
      {"cancelled choices keep the definition's own", "2", {""}, {Varias{}},
       "R1x1 R2x1 R3x2 R4x1 PANx1[Pan de la casa]", "Bebidas:3 Salsas*2"},
      {"one unit to share is a plain choice", "1", {"NARANJA", "MOSTAZA"}, {},
       "R1x1 NARANJAx1[Naranja] MOSTAZAx1[Mostaza] R4x1 PANx1[Pan de la casa]", "Bebidas:3 Salsas:2"},
      {"an answer that is not of the group", "2", {"PAN"}, {Varias{{{"KETCHUP", 2}}}},
       "R1x1 R2x1 KETCHUPx2[Ketchup] R4x1 PANx1[Pan de la casa]", "Bebidas:3 Salsas*2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // The definition row is shared by all the cases of the loop, so each one sets its own quantity
    // and doesn't inherit the previous one's.
    sql(QStringLiteral("UPDATE ItemCompuestoDetalle SET Cant = %1 WHERE idRenglon = 'R3'")
            .arg(QString::fromLatin1(c.cantSalsas)));
    DialogosGuionados d;
    d.unas = c.unas;
    d.varias = c.varias;
    clsRenglonFactura r;
    const qint32 i = lineaDe(r, "COMBO");
    ASSERT_TRUE(OpcionesCompuesto(r, db_, &d).CargarComponentesCompuesto(i));
    EXPECT_EQ(lista(r.Linea(i)), QString::fromUtf8(c.componentes));
    // Checking the dialogs as well as the components catches a needless question whose answer
    // happens to leave the right list.
    EXPECT_EQ(d.pedidos.join(QLatin1Char(' ')), QString::fromUtf8(c.pedidos));
  }
}

TEST_P(OpcionesCompuestoPrueba, SinComponentes) {
  DialogosGuionados d;
  clsRenglonFactura r;
  const qint32 simple = lineaDe(r, "COLA");
  const qint32 vacio = lineaDe(r, "VACIO");
  // Two leftover components are planted on the plain item's line, so the check below proves that
  // loading clears the old list and doesn't merely add nothing.
  r.LineaEditable(simple).Componentes.resize(2);
  OpcionesCompuesto o(r, db_, &d);
  EXPECT_TRUE(o.CargarComponentesCompuesto(simple));
  EXPECT_TRUE(o.CargarComponentesCompuesto(vacio));
  EXPECT_TRUE(r.Linea(simple).Componentes.empty());
  EXPECT_TRUE(r.Linea(vacio).Componentes.empty());
  EXPECT_TRUE(d.pedidos.isEmpty());
}

TEST_P(OpcionesCompuestoPrueba, AlEditarSeVuelveAPreguntar) {
  DialogosGuionados d;
  // The answers differ between the two loads: the first takes COLA and KETCHUP, the second TE and
  // MOSTAZA. Only the second set may remain, five components and not ten, which shows that the
  // list is replaced.
  d.unas = {"COLA", "TE"};
  using Varias = std::optional<std::map<QString, qint32>>;
  d.varias = {Varias{{{"KETCHUP", 2}}}, Varias{{{"MOSTAZA", 2}}}};
  clsRenglonFactura r;
  const qint32 i = lineaDe(r, "COMBO");
  OpcionesCompuesto o(r, db_, &d);
  ASSERT_TRUE(o.CargarComponentesCompuesto(i));
  ASSERT_TRUE(o.CargarComponentesCompuesto(i));
  EXPECT_EQ(lista(r.Linea(i)), QString::fromUtf8("R1x1 TEx1[Té frío] MOSTAZAx2[Mostaza] R4x1 PANx1[Pan de la casa]"));
}

TEST_P(OpcionesCompuestoPrueba, TextoBotonOpcion) {
  clsRenglonFactura r;
  DialogosGuionados d;
  OpcionesCompuesto o(r, db_, &d);
  // The group matches regardless of case and surrounding blanks, as "  bebidas " shows. An item
  // that belongs to another group, or to none, gives an empty text.
  const struct {
    const char* item;
    const char* grupo;
    const char* texto;
  } casos[] = {{"COLA", "Bebidas", "Cola"}, {"COLA", "  bebidas ", "Cola"}, {"COLA", "Salsas", ""}, {"X", "Bebidas", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(o.TextoBotonOpcion(QString::fromLatin1(c.item), QString::fromLatin1(c.grupo)), QString::fromUtf8(c.texto))
        << c.item << " " << c.grupo;
}

}  // namespace

VELMORA_EN_CADA_MOTOR(OpcionesCompuestoPrueba);
