// The review list of posted adjustments, on each engine: a page of the
// size asked for at a time, newest first, the number in five digits, the
// date as the shop writes it; a page that cannot be read says why and
// leaves the adjustments already shown to be chosen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "PruebaItems.h"
#include "ajustes/AjustesGuardados.h"
#include "ajustes/ui/DialogoRevisionAjustes.h"

namespace {

// Each test writes rows straight into AjusteInventario with guardar, then builds an
// AjustesGuardados for the inventory in contexto_ and a DialogoRevisionAjustes on top of it with a
// page size of 3. The first page is read while the dialog is being built, and MasFilas asks for
// each later one. What the user would see is then compared: the rows of the tree, the status text,
// the error and whether Seleccionar can be pressed.
class RevisionAjustes : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so it has to
    // be asked about here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
  }
  // Both ends are included: guardar(1, 7, ...) stores seven rows. The first arg fills both %1
  // marks, the key and the text of Motivo, and the second fills %2. The rows share one Fecha, so
  // the date cannot tell them apart and the order expected below follows the number.
  void guardar(int desde, int hasta, const char* inv) {
    for (int id = desde; id <= hasta; ++id)
      sql(QStringLiteral("INSERT INTO AjusteInventario (idAjuste, idCompania, idSedeCompania, Inv, Estacion, "
                         "RealizadoPor, Fecha, Motivo, TotalCantidadFisica, TotalCantidadInventario, "
                         "TotalCostoFisico, TotalCostoInventario, AjusteRealizado, RenglonesArchivados, Sistema) "
                         "VALUES (%1, 'DEF', 'DEF', '%2', '{6F9619FF-8B86-D011-B42D-00C04FC90001}', 'ANA', "
                         "'2026-06-01 09:30:00', "
                         "'Ajuste número %1 del depósito principal', 0, 0, 0, 0, 1, 0, 0)")
              .arg(id)
              .arg(QLatin1String(inv)));
  }
  // Finds the button by its visible text, mnemonic mark included. It gives nullptr when no button
  // matches, which is why callers assert on it before using it.
  static QPushButton* seleccionar(const DialogoRevisionAjustes& d) {
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("&Seleccionar")) return b;
    return nullptr;
  }
  ContextoAjusteSistema contexto_;
};

TEST_P(RevisionAjustes, LeeLasPaginasDelTamanoPedidoDelMasNuevo) {
  guardar(1, 7, "DEF");
  // These two carry higher numbers than the rows of DEF, so a list that ignored the inventory
  // would begin with 00009 and end with nine rows.
  guardar(8, 9, "INV2");
  AjustesGuardados g(db_, contexto_, false);
  DialogoRevisionAjustes d(g, 3);
  // Seven rows in pages of three: 3, then 6, both with a plus sign because more may follow, then
  // 7, where the page of one row ends the list. The fourth step asks past the end: it gets false
  // and the seven rows stay.
  const struct {
    int filas;
    bool completa;
    bool mas;
    const char* estado;
  } pasos[] = {{3, false, true, "Elementos Encontrados: 3+"},
               {6, false, true, "Elementos Encontrados: 6+"},
               {7, true, true, "Elementos Encontrados: 7"},
               {7, true, false, "Elementos Encontrados: 7"}};
  for (size_t i = 0; i < std::size(pasos); ++i) {
    SCOPED_TRACE(i);
    // Step 0 looks at the page read on construction, so MasFilas is called from step 1 on and the
    // first value of mas is not compared.
    if (i > 0) {
      EXPECT_EQ(d.MasFilas(), pasos[i].mas);
    }
    EXPECT_EQ(d.Filas(), pasos[i].filas);
    EXPECT_EQ(d.Lista()->topLevelItemCount(), pasos[i].filas);
    EXPECT_EQ(d.Completa(), pasos[i].completa);
    EXPECT_EQ(d.Estado()->text(), QString::fromUtf8(pasos[i].estado));
  }
  const QTreeWidgetItem* primero = d.Lista()->topLevelItem(0);
  EXPECT_EQ(primero->text(0), QStringLiteral("00007"));
  EXPECT_EQ(primero->text(1).left(2), QStringLiteral("01"));
  // The year is looked for by its last two digits, so both a two-digit and a four-digit year pass.
  EXPECT_TRUE(primero->text(1).contains(QStringLiteral("26"))) << primero->text(1).toStdString();
  EXPECT_EQ(primero->text(2), QStringLiteral("ANA"));
  // The text is cut at 30 characters, which here falls after the first letter of "principal".
  EXPECT_EQ(primero->text(3), QStringLiteral("Ajuste número 7 del depósito p"));
  EXPECT_EQ(d.Lista()->topLevelItem(6)->text(0), QStringLiteral("00001"));
  // Adding pages must not move the choice away from the newest row.
  EXPECT_EQ(d.Lista()->currentItem(), primero);
}

TEST_P(RevisionAjustes, SinAjustesNoHayQueElegir) {
  guardar(1, 2, "INV2");
  AjustesGuardados g(db_, contexto_, false);
  DialogoRevisionAjustes d(g, 3);
  EXPECT_EQ(d.Filas(), 0);
  // An empty result counts as a list read to its end, not as an error.
  EXPECT_TRUE(d.Completa());
  EXPECT_TRUE(d.Error().isEmpty());
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("La búsqueda no arrojo resultados"));
  ASSERT_NE(seleccionar(d), nullptr);
  EXPECT_FALSE(seleccionar(d)->isEnabled());
}

TEST_P(RevisionAjustes, UnaPaginaIlegibleDejaElegirLasMostradas) {
  guardar(1, 5, "DEF");
  AjustesGuardados g(db_, contexto_, false);
  DialogoRevisionAjustes d(g, 3);
  ASSERT_EQ(d.Filas(), 3);
  // The table goes away after the first page is on screen, so it is the second read that fails,
  // while the three rows and the button must stay usable.
  sql(QStringLiteral("DROP TABLE AjusteInventario"));
  EXPECT_FALSE(d.MasFilas());
  EXPECT_FALSE(d.Error().isEmpty());
  EXPECT_TRUE(d.Estado()->text().startsWith(QStringLiteral("No se pudieron leer los ajustes de inventario")))
      << d.Estado()->text().toStdString();
  EXPECT_EQ(d.Filas(), 3);
  ASSERT_NE(seleccionar(d), nullptr);
  EXPECT_TRUE(seleccionar(d)->isEnabled());
}

VELMORA_EN_CADA_MOTOR(RevisionAjustes);

}  // namespace
