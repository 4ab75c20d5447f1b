// The count window over the chosen register, on each engine: what it shows
// in each mode (no computed amount and no verdict before acceptance in
// restricted mode), how each row is declared, the acceptance and its
// question about short rows, the manual shortage, and the opener's use of
// it before a closing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "campos/AjustesCampos.h"
#include "conciliacion/ConciliacionCaja.h"
#include "formato/FormatoValores.h"
#include "ui/ConciliacionCajaVentana.h"
#include "ui/frmResumenMovimientoCaja.h"

namespace {

// Each literal must be a readable amount written with a point, such as "50.25", because the result
// is dereferenced straight away.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
// Expected texts go through the default currency mask instead of being spelled out, so the checks
// hold whatever symbol or separators that mask carries.
QString enMoneda(const char* texto) {
  return FormatoValores::formatear(M(texto), AjustesCampos().sDefaultMascaraMoneda);
}

// Fixture for the window tests. Register C2 holds three movements, each of which becomes one list
// row in insertion order: cash 500, TDEBITO at P1 100, TDEBITO at P2 50.25. The tests address rows
// as 0, 1 and 2 and expect 650.25 in total, so a movement added here shifts both.
class Ventana : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone. Without this
    // check the inserts below would run against a database that was never prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    // Each text is the tail of the VALUES list: payment form, point of sale, amount. The operation
    // stays NULL, so escritas() does not count these rows as shortages or surpluses.
    for (const char* f : {"'EFECTIVO', NULL, 500", "'TDEBITO', 'P1', 100", "'TDEBITO', 'P2', 50.25"})
      sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, "
                         "idFormaDePago, idPuntoVenta, Monto) VALUES ('C2', NULL, 'DEF', 'DEF', ") +
          QString::fromLatin1(f) + QStringLiteral(")"));
  }
  // Counts in the table and not in the window, so a test sees what was really written for C2 under
  // one operation.
  qint32 escritas(const char* operacion) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C2' AND idOperacionCaja = '%1'")
                     .arg(QLatin1String(operacion)))
        .toInt();
  }
  // Every text the window shows.
  static QStringList textos(frmResumenMovimientoCaja& v) {
    // Takes the total label plus the five columns of each row. The restricted-mode check relies on
    // this list, so an amount shown in some other widget has to be added here to be covered.
    QStringList t{v.findChild<QLabel*>(QStringLiteral("lblMonto"))->text()};
    for (int i = 0; i < v.Lista()->topLevelItemCount(); ++i)
      for (int c = 0; c < 5; ++c) t << v.Lista()->topLevelItem(i)->text(c);
    return t;
  }
  // The row must exist, since the item is dereferenced. As the tests read them, the columns are 0
  // form, 1 point of sale, 2 declared amount, 3 computed amount, 4 count or verdict.
  QString celda(frmResumenMovimientoCaja& v, int fila, int columna) {
    return v.Lista()->topLevelItem(fila)->text(columna);
  }
};

TEST_P(Ventana, EnModoNormalMuestraLoCalculado) {
  DialogosGrabados d(db_);
  ConciliacionCaja c(db_, sesion_, cache_);
  frmResumenMovimientoCaja v(c, d);
  ASSERT_TRUE(v.LlenarLista(QStringLiteral("C2")));
  ASSERT_EQ(v.Lista()->topLevelItemCount(), 3);
  EXPECT_EQ(celda(v, 0, 0), QStringLiteral("EFECTIVO"));
  EXPECT_EQ(celda(v, 0, 1), QString());
  // The declared column holds a single blank in this mode, whereas an undeclared row in restricted
  // mode reads as empty text. The two must not be compared with the same value.
  EXPECT_EQ(celda(v, 0, 2), QStringLiteral(" "));
  EXPECT_EQ(celda(v, 0, 3), enMoneda("500"));
  EXPECT_EQ(celda(v, 2, 1), QStringLiteral("P2"));
  EXPECT_EQ(celda(v, 2, 3), enMoneda("50.25"));
  // 500 + 100 + 50.25 = 650.25, the sum of the three fixture rows.
  EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("lblMonto"))->text(), enMoneda("650.25"));
  // The window is not shown in this test, so isVisible() would be false for any child.
  // isVisibleTo() asks whether the button would appear once its parent did.
  EXPECT_TRUE(v.BotonContarDinero()->isVisibleTo(&v));
  v.DeclararRenglon(1);  // nothing is declared in this mode
  EXPECT_TRUE(d.preguntasMonto.empty());
  v.BotonAceptar()->click();
  EXPECT_TRUE(v.Aceptar());
  // Accepting without a count has nothing to compare, so neither operation may appear.
  EXPECT_EQ(escritas("SOBRANTE") + escritas("FALTANTE"), 0);
}

// With the amounts in view, money counted short is shown against its row
// before the close, asked about, and recorded with the shift; counted
// right, nothing is written.
TEST_P(Ventana, EnModoNormalElConteoMuestraYGrabaLaDiferencia) {
  struct Caso {
    const char* nombre;
    const char* contado;
    // 2 accepts the difference and 1 goes back to check. 0 also means that the question must not
    // come up, which the count of questions further down relies on.
    int respuesta;  // to the question about a shortage
    bool aceptada;
    const char* faltante;  // nullptr: none written
  };
  // The difference is counted minus computed: 499.78 - 500 = -0.22, so a shortage is stored as a
  // negative amount.
  const Caso casos[] = {{"short, accepted", "499.78", 2, true, "-0.22"},
                        {"short, to be checked", "499.78", 1, false, nullptr},
                        {"right", "500", 0, true, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one database. A shortage left by the first would break the second, which
    // expects none.
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idOperacionCaja IN ('FALTANTE', 'SOBRANTE')"));
    DialogosGrabados d(db_);
    ConciliacionCaja cc(db_, sesion_, cache_);
    frmResumenMovimientoCaja v(cc, d);
    // Stands in for the counting dialog and returns the case's amount, so the click below does not
    // wait for a user.
    v.ContarDinero = [&](QWidget*) { return M(c.contado); };
    int preguntas = 0;
    v.Opciones = [&](const QString&, const QString&, const QString&) {
      ++preguntas;
      return c.respuesta;
    };
    ASSERT_TRUE(v.LlenarLista(QStringLiteral("C2")));
    v.BotonContarDinero()->click();
    const Monto contado = M(c.contado);
    // This expectation comes from the window's own helper, so by itself it would accept a wrong
    // text produced on both sides. The next check looks for the formatted difference
    // independently.
    EXPECT_EQ(celda(v, 0, 4), frmResumenMovimientoCaja::TextoContado(contado, M("500")));
    if (c.faltante) {
      EXPECT_TRUE(celda(v, 0, 4).contains(enMoneda("-0.22"))) << celda(v, 0, 4).toStdString();
    }
    // The count and its difference are read whole, not cut short.
    v.show();
    EXPECT_LE(v.Lista()->fontMetrics().horizontalAdvance(celda(v, 0, 4)), v.Lista()->columnWidth(4));
    v.BotonAceptar()->click();
    EXPECT_EQ(v.Aceptar(), c.aceptada);
    EXPECT_EQ(preguntas, c.respuesta ? 1 : 0);
    EXPECT_EQ(escritas("FALTANTE"), c.faltante ? 1 : 0);
    if (c.faltante) {
      // Compared as Monto and not as text, so the way an engine renders the decimals plays no
      // part.
      EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM MovimientoCaja WHERE idOperacionCaja = 'FALTANTE'")),
                std::optional<Monto>(M(c.faltante)));
    }
    EXPECT_EQ(escritas("SOBRANTE"), 0);
    EXPECT_FALSE(d.enTransaccion);
  }
}

// One window is taken through the whole blind count. Cash is counted at 500 and matches; row 1 is
// declared at 90 against 100; row 2 is cancelled first and then declared at its exact 50.25. The
// steps depend on each other, so their order matters.
TEST_P(Ventana, EnModoRestringidoNadaDelataLoCalculado) {
  DialogosGrabados d(db_);
  ConciliacionCaja c(db_, sesion_, cache_);
  frmResumenMovimientoCaja v(c, d);
  int contados = 0, opciones = 0;
  v.ContarDinero = [&](QWidget*) {
    ++contados;
    return M("500");
  };
  // Captured by reference: the first question gets 1, and changing it to 2 later makes the same
  // handler accept the difference.
  int respuesta = 1;
  v.Opciones = [&](const QString& titulo, const QString& uno, const QString& dos) {
    ++opciones;
    EXPECT_EQ(titulo, QStringLiteral("El monto introducido no cuadra"));
    EXPECT_EQ(uno, QStringLiteral("Revisar e introducir más tarde"));
    EXPECT_EQ(dos, QStringLiteral("Aceptar la diferencia"));
    return respuesta;
  };
  // Set before the list is filled, so the texts read next are those of a list loaded in restricted
  // mode.
  v.SetModoRestringido(true);
  ASSERT_TRUE(v.LlenarLista(QStringLiteral("C2")));
  EXPECT_FALSE(v.BotonContarDinero()->isVisibleTo(&v));
  // Searching for bare digits finds the cash amount and the total of 650.25 whatever symbol the
  // mask puts around them.
  for (const QString& t : textos(v)) {
    EXPECT_FALSE(t.contains(QStringLiteral("500")) || t.contains(QStringLiteral("650"))) << t.toStdString();
  }

  // The cash row is counted, not typed; the others are asked.
  v.DeclararRenglon(0);
  EXPECT_EQ(contados, 1);
  EXPECT_TRUE(d.preguntasMonto.empty());
  d.montos = {M("90")};
  v.DeclararRenglon(1);
  ASSERT_EQ(d.preguntasMonto.size(), 1u);
  EXPECT_EQ(d.preguntasMonto[0],
            QStringLiteral("Establezca el monto correspondiente a la forma de pago: \r\n\r\nTDEBITO\r\nP1"));
  EXPECT_EQ(celda(v, 1, 2), enMoneda("90"));
  // A short row says nothing before the acceptance.
  EXPECT_EQ(celda(v, 1, 4), QString());
  d.montos = {std::nullopt};  // cancelled: the row stays undeclared
  v.DeclararRenglon(2);
  EXPECT_EQ(celda(v, 2, 2), QString());

  v.BotonAceptar()->click();
  // Row 1 is already 10 short, but the missing declaration stops the acceptance first. The
  // question about differences is therefore not asked, and the user learns nothing about row 1.
  EXPECT_FALSE(v.Aceptar());
  EXPECT_TRUE(d.Dijo(QStringLiteral("Todavía falta por declarar algunos renglones")));
  EXPECT_EQ(opciones, 0);

  d.montos = {M("50.25")};
  v.DeclararRenglon(2);
  // With three rows declared the comparison runs and finds row 1 short. Answer 1 writes nothing,
  // yet the verdicts become visible from here on.
  v.BotonAceptar()->click();  // "Revisar e introducir mas tarde"
  EXPECT_EQ(opciones, 1);
  EXPECT_FALSE(v.Aceptar());
  EXPECT_EQ(escritas("FALTANTE"), 0);
  EXPECT_EQ(celda(v, 0, 4), QStringLiteral("Sí"));
  EXPECT_EQ(celda(v, 1, 4), QStringLiteral("No"));
  // With the verdicts known the rows are no longer asked.
  v.DeclararRenglon(1);
  // Three prompts so far: one for row 1 and two for row 2, since the cancelled one counts as well.
  // The call just above must not add a fourth.
  EXPECT_EQ(d.preguntasMonto.size(), 3u);

  respuesta = 2;
  v.BotonAceptar()->click();
  EXPECT_TRUE(v.Aceptar());
  EXPECT_EQ(escritas("FALTANTE"), 1);
  // 90 - 100 = -10. The other two rows match, hence a single shortage.
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM MovimientoCaja WHERE idOperacionCaja = 'FALTANTE'")),
            std::optional<Monto>(M("-10")));
  EXPECT_FALSE(d.enTransaccion);
}

// A manual shortage passes a notice, an amount and a confirmation. Each case but the last stops at
// one of these, and stopping must leave the table untouched and the window open.
TEST_P(Ventana, ElFaltanteAManoPreguntaAntesDeEscribir) {
  struct Caso {
    const char* nombre;
    // Answers to the yes/no questions in the order they come: first the notice, then the
    // confirmation.
    std::deque<bool> respuestas;
    std::optional<Monto> monto;
    bool escrito;
  };
  // The case that writes has to stay last: rows are not cleared between cases, and the earlier
  // ones expect a count of zero.
  const std::vector<Caso> casos{{"aviso cancelado", {false}, M("5"), false},
                                {"monto cancelado", {true}, std::nullopt, false},
                                {"monto cero", {true}, Monto(), false},
                                {"no confirmado", {true, false}, M("5"), false},
                                {"confirmado", {true, true}, M("35.5"), true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DialogosGrabados d(db_);
    d.respuestas = k.respuestas;
    d.montos = {k.monto};
    ConciliacionCaja c(db_, sesion_, cache_);
    frmResumenMovimientoCaja v(c, d);
    ASSERT_TRUE(v.LlenarLista(QStringLiteral("C2")));
    // Shown first, so that isHidden() afterwards means the window closed itself and not that it
    // was never opened.
    v.show();
    v.BotonFaltante()->click();
    EXPECT_EQ(escritas("FALTANTE"), k.escrito ? 1 : 0);
    EXPECT_EQ(v.isHidden(), k.escrito);
    EXPECT_EQ(v.MontoFaltanteDeclaradoManual(), k.escrito ? M("35.5") : Monto());
    // False even after writing: a manual shortage closes the window without standing for an
    // accepted count.
    EXPECT_FALSE(v.Aceptar());
    EXPECT_FALSE(d.enTransaccion);
    ASSERT_FALSE(d.mensajes.empty());
    EXPECT_EQ(d.mensajes[0].titulo, QStringLiteral("FAVOR LEA ANTES DE CONTINUAR"));
    if (k.escrito) {
      EXPECT_TRUE(d.Dijo(QStringLiteral("¿Seguro desea declarar este monto ") + enMoneda("35.5") +
                         QStringLiteral(" como faltante en efectivo?")));
    }
  }
}

TEST_P(Ventana, ElCierrePreguntaPorLaCajaElegida) {
  DialogosGrabados d(db_);
  struct Caso {
    bool modoCierre;
    bool aceptar;
  };
  // Accepting outside a closing is left out because the accept button is not offered there.
  for (const Caso& k : {Caso{true, true}, Caso{true, false}, Caso{false, false}}) {
    // The trace reads as two digits, closing mode then acceptance: 11, 10 and 0.
    SCOPED_TRACE(k.modoCierre * 10 + k.aceptar);
    ConciliacionCajaVentana conteo(db_, sesion_, d, false, nullptr, cache_);
    // Replaces the display of the window: the handler checks it and clicks one button, and
    // Conciliar() then reports the outcome of that click.
    conteo.Mostrar = [&](frmResumenMovimientoCaja& v) {
      EXPECT_EQ(v.Lista()->topLevelItemCount(), 3);
      EXPECT_EQ(v.BotonAceptar()->isVisibleTo(&v), k.modoCierre);
      EXPECT_EQ(v.BotonFaltante()->isVisibleTo(&v), k.modoCierre);
      EXPECT_EQ(v.BotonCerrar()->text(), k.modoCierre ? QStringLiteral("&Cancelar") : QStringLiteral("&Cerrar"));
      (k.aceptar ? v.BotonAceptar() : v.BotonCerrar())->click();
    };
    const IConciliacionCaja::Resultado r = conteo.Conciliar(QStringLiteral("C2"), k.modoCierre, k.modoCierre);
    EXPECT_EQ(r.Aceptada, k.aceptar);
  }
}

TEST_P(Ventana, SinElDerechoAlConteoCompletoSeDeclaraACiegas) {
  for (const bool derecho : {true, false}) {
    SCOPED_TRACE(derecho);
    DialogosGrabados d(db_);
    if (!derecho) d.negados.insert(ConciliacionCajaVentana::kPermisoConciliacionCompleta);
    // No bool is passed here, unlike in the closing test, and the restricted mode is expected to
    // follow the permission.
    ConciliacionCajaVentana conteo(db_, sesion_, d, nullptr, cache_);
    bool visto = false;
    conteo.Mostrar = [&](frmResumenMovimientoCaja& v) {
      visto = true;
      EXPECT_EQ(v.ModoRestringido(), !derecho);
      EXPECT_EQ(v.BotonFaltante()->isVisibleTo(&v), derecho);
      EXPECT_EQ(v.Lista()->topLevelItem(0)->text(3), derecho ? enMoneda("500") : QString());
      v.BotonCerrar()->click();
    };
    EXPECT_FALSE(conteo.Conciliar(QStringLiteral("C2"), true, true).Aceptada);
    // Without this, a Conciliar() that never reached the window would pass, since it would also
    // report no acceptance.
    EXPECT_TRUE(visto);
  }
}

}  // namespace

// TEST_P bodies need an instantiation to run, and this line supplies the parameters for the suite.
VELMORA_EN_CADA_MOTOR(Ventana);
