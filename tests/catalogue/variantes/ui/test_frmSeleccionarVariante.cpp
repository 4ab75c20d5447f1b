// The sales variant picker over a small area: the variants of a button
// and of its folder, the area's main variant, toggling within a
// single-choice variant, and what the caller reads back.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "variantes/ui/frmSeleccionarVariante.h"

namespace {

// Loads a handful of buttons, variants and areas into the test schema, prepares a picker for an
// area with a folder and a button, and compares its buttons, its list of chosen remarks and its
// answer with what those rows imply. Preparation comes first: it decides which buttons exist and
// in what order, and the later clicks address them by that position. Buttons and chosen remarks
// are numbered from 1, while the list widget counts from 0.
class SelectorVariantes : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The inserts need the schema, so nothing is loaded when the base has skipped or failed.
    if (IsSkipped() || HasFatalFailure()) return;
    // The rows are picked for their edge cases: COCCION is inserted against its Orden, VACIA has
    // no remarks, "Picante" belongs to both SALSAS and NOTAS, TERRAZA has no main variant, and
    // SALON has one but no button with variants.
    for (const QString& s : {
             // The buttons the variants hang from (a button belongs to one
             // ambient).
             QStringLiteral("INSERT INTO Pos03Botones (idCategoria, idAmbiente) VALUES (10, 'BAR'), (11, 'BAR'), "
                            "(12, 'BAR'), (13, 'BAR'), (20, 'TERRAZA'), (21, 'TERRAZA')"),
             QStringLiteral("INSERT INTO VariantesVenta (idVariante, Modo) VALUES ('COCCION', 0), ('SALSAS', 1), "
                            "('NOTAS', 1), ('VACIA', 0)"),
             QStringLiteral("INSERT INTO VariantesVenta_Detalles (idVariante, Descripcion, Orden) VALUES "
                            "('COCCION', 'Bien cocido', 3), ('COCCION', 'Termino medio', 2), ('COCCION', 'Jugoso', 1), ('SALSAS', 'Ajo', 1), "
                            "('SALSAS', 'Tartara', 2), ('SALSAS', 'Rosada', 3), ('SALSAS', 'Picante', 4), "
                            "('NOTAS', 'Picante', 1), ('NOTAS', 'Para llevar', 2)"),
             QStringLiteral("INSERT INTO Pos03Botones_Variantes (idAmbiente, idCategoria, idVariante) VALUES ('BAR', 10, 'COCCION'), "
                            "('BAR', 11, 'SALSAS'), ('BAR', 12, 'NOTAS'), ('BAR', 13, 'VACIA'), "
                            "('TERRAZA', 20, 'SALSAS'), ('TERRAZA', 21, 'COCCION')"),
             QStringLiteral("INSERT INTO Ambientes (idAmbiente, VariantePrincipal) VALUES ('BAR', 'NOTAS'), "
                            "('TERRAZA', NULL), ('SALON', 'NOTAS')"),
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
  }
  static QStringList textos(const frmSeleccionarVariante& f) {
    QStringList r;
    for (int k = 1; k <= f.NumeroBotones(); ++k) r << f.B(k)->text();
    return r;
  }
  static QStringList lista(const frmSeleccionarVariante& f) {
    QStringList r;
    for (int i = 0; i < f.lSeleccionado()->count(); ++i) r << f.lSeleccionado()->item(i)->text();
    return r;
  }
  MensajesGuionados mensajes_;
};

TEST_P(SelectorVariantes, QueVariantesSeOfrecen) {
  struct Caso {
    const char* nombre;
    const char* area;
    // No row uses number 0, so a 0 here adds no variants.
    qint32 carpeta, boton;
    bool principal;  // only the area's main variant
    bool elementos;
    QStringList botones;
  };
  // In the first case folder 10 gives the three COCCION remarks by Orden, button 11 the four of
  // SALSAS, and the main variant NOTAS the last two, nine in all. VACIA shows no button of its
  // own, yet being linked is enough to bring in the main variant; SALON has no link for 10 or 11
  // and so gets nothing.
  const QList<Caso> casos = {
      {"a button and its folder, the main variant after them", "BAR", 10, 11, false, true,
       {"Jugoso", "Termino medio", "Bien cocido", "Ajo", "Tartara", "Rosada", "Picante", "Picante", "Para llevar"}},
      {"the main variant among the button's own comes once", "BAR", 12, 0, false, true, {"Picante", "Para llevar"}},
      {"a variant without remarks still counts", "BAR", 13, 0, false, true, {"Picante", "Para llevar"}},
      {"no variants of its own: no window, main variant or not", "SALON", 10, 11, false, false, {}},
      {"an area without main variant", "TERRAZA", 20, 0, false, true, {"Ajo", "Tartara", "Rosada", "Picante"}},
      {"the main variant alone", "BAR", 0, 0, true, true, {"Picante", "Para llevar"}},
      {"an area without main variant alone", "TERRAZA", 0, 0, true, false, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    frmSeleccionarVariante f(db_);
    if (k.principal)
      f.PrepararFormVariantePrincipal(QString::fromLatin1(k.area));
    else
      f.PrepararForm(QString::fromLatin1(k.area), k.carpeta, k.boton);
    // Finding nothing to offer still counts as prepared; only a failed look-up does not.
    EXPECT_TRUE(f.Preparado());
    EXPECT_EQ(f.TieneElementos(), k.elementos);
    EXPECT_EQ(textos(f), k.botones);
  }
  // A look-up that cannot run leaves the window unprepared.
  QSqlQuery(db()).exec(QStringLiteral("DROP TABLE Pos03Botones_Variantes"));
  frmSeleccionarVariante f(db_);
  f.PrepararForm(QStringLiteral("BAR"), 10, 11);
  EXPECT_FALSE(f.Preparado());
  EXPECT_FALSE(f.TieneElementos());
}

TEST_P(SelectorVariantes, LosBotonesSeAlternanYLaListaLosSigue) {
  frmSeleccionarVariante f(db_);
  f.PrepararForm(QStringLiteral("BAR"), 10, 11);
  f.show();
  // Jugoso, Termino medio, Bien cocido (one of them); Ajo ... Picante (any);
  // Picante, Para llevar of the main variant.
  const auto pulsar = [&f](int k) { f.B(k)->click(); };
  pulsar(1);
  pulsar(2);  // takes the place of Jugoso
  pulsar(4);
  pulsar(7);
  pulsar(6);
  // The list follows the order of the buttons, not of the clicks: Picante (7) was pressed before
  // Rosada (6) but comes after it.
  EXPECT_EQ(lista(f), (QStringList{"Termino medio", "Ajo", "Rosada", "Picante"}));
  EXPECT_FALSE(f.B(1)->isChecked());
  EXPECT_TRUE(f.B(2)->isChecked());
  // The same remark of another variant is another choice.
  pulsar(8);
  // Buttons 7 and 8 both read "Picante", from SALSAS and NOTAS, so a choice is told apart by its
  // button and not by its text.
  EXPECT_TRUE(f.B(7)->isChecked());
  EXPECT_TRUE(f.B(8)->isChecked());
  pulsar(2);  // a single choice may end with none
  pulsar(7);
  EXPECT_FALSE(f.B(2)->isChecked());
  // The Picante still listed is that of button 8, since 7 has just been released.
  EXPECT_EQ(lista(f), (QStringList{"Ajo", "Rosada", "Picante"}));
  f.cmdOK()->click();
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
  ASSERT_EQ(f.NumeroSeleccionados(), 3);
  EXPECT_EQ(f.Seleccionado(1), "Ajo");
  EXPECT_EQ(f.Seleccionado(3), "Picante");
}

TEST_P(SelectorVariantes, RejillaDeTresPorLinea) {
  frmSeleccionarVariante f(db_);
  // Seven remarks: lines of three, three and one, edge to edge.
  f.PrepararForm(QStringLiteral("TERRAZA"), 20, 21);
  // Four SALSAS and three COCCION remarks; TERRAZA has no main variant to add more.
  ASSERT_EQ(f.NumeroBotones(), 7);
  f.show();
  const int w = frmSeleccionarVariante::kAnchoBoton, h = frmSeleccionarVariante::kAltoBoton;
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f.B(k)->size(), QSize(w, h));
    // Button 5 falls in the second column of the second line, at (w, h), and button 7 starts the
    // third line at (0, 2h).
    EXPECT_EQ(f.B(k)->pos(), QPoint(((k - 1) % 3) * w, ((k - 1) / 3) * h));
    // The buttons must sit inside the scrolled widget, or they would not move with it.
    EXPECT_TRUE(f.zonaBotones()->widget()->isAncestorOf(f.B(k)));
  }
}

TEST_P(SelectorVariantes, CancelarYCerrarNoDanRespuesta) {
  for (int forma = 0; forma < 3; ++forma) {
    SCOPED_TRACE(forma);
    frmSeleccionarVariante f(db_);
    f.PrepararForm(QStringLiteral("BAR"), 10, 11);
    f.show();
    // A remark is chosen first, so that cancelling or closing has something to discard.
    f.B(4)->click();
    if (forma == 0) f.cmdCancelar()->click();
    if (forma == 1) f.close();
    if (forma == 2) {
      // Nothing chosen and "Listo" is an answer too.
      f.B(4)->click();
      f.cmdOK()->click();
    }
    // Only SeAcepto() tells an empty answer from no answer, as the number chosen is 0 in all three
    // rounds.
    EXPECT_EQ(f.SeAcepto(), forma == 2);
    EXPECT_EQ(f.NumeroSeleccionados(), 0);
    EXPECT_FALSE(f.isVisible());
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SelectorVariantes);
