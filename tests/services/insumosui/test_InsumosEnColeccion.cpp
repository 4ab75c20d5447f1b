// The supplies of a stored service line edited through the real window on
// each engine: the collection opens it with the line's supplies, the user
// changes one and removes another, and what the list held when the window
// hid is stored in place, the changed supply in its own row with what was
// marked on it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../renglones/PruebaInsumos.h"
#include "ServiciosCompania.h"
#include "UnidadesDePrueba.h"
#include "entorno/RegionalVelmora.h"
#include "renglones/ui/EditorInsumosServicioQt.h"
#include "renglones/ui/frmAgregarServicioInsumos.h"

namespace {

// Stands in for the company data and fills in just the inventory, DEF, the one under which the
// fixture stores its costs.
class CompaniaInventarioDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// Adds to the base fixture what the real window needs to look items up: units, costs in DEF and
// the company's inventory. The service is registered outside the fixture object, so TearDown has
// to withdraw it.
class InsumosEnColeccion : public PruebaInsumos {
 protected:
  void SetUp() override {
    PruebaInsumos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    // Each entry is item:cost, split at the colon; the cost goes into the SQL text as it stands
    // and so needs a decimal point.
    for (const char* par : {"TORNILLO:2.5", "PULIDO:40", "GRASA:7"}) {
      const QStringList p = QString::fromLatin1(par).split(u':');
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'UND', 1)").arg(p[0]));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', '%1', "
                         "'UND', %2)")
              .arg(p[0], p[1]));
    }
    // Not kept in stock, which makes PULIDO labour: its cost belongs to CostoLab and not to
    // CostoInsumos.
    sql("UPDATE Items SET Inventariar = 0 WHERE idItem = 'PULIDO'");
    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaInventarioDEF>());
    // The real window instead of the fixture's.
    EditorInsumosServicioQt::Instalar();
  }
  // Runs even when SetUp was skipped or failed, so the withdrawal may find nothing installed.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaInsumos::TearDown();
  }
};

// One edit covers the three cases of saving: a row updated in place, a row deleted and a row
// inserted.
TEST_P(InsumosEnColeccion, LoQueLaVentanaTieneAlOcultarseSeGuardaEnSuSitio) {
  auto d = ordenCargada();
  const typeLineaServicio antes = d->DevolverLineaServicioT(1);
  ASSERT_EQ(antes.Insumos.size(), 2u);
  // Kept to prove at the end that the changed supply is still the same row and was not deleted and
  // inserted again.
  const qint32 tornillo = antes.Insumos[0].id;
  // The payment mark is written behind the collection's back, so the lines have to be loaded again
  // for the supplies in memory to carry it.
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idPagoInsumo = 77 WHERE id = %1").arg(tornillo));
  ASSERT_TRUE(d->CargarRenglones(encabezado()));

  QStringList vistas;
  // EditarInsumos blocks while the modal window is open, so the steps are queued beforehand and
  // run inside the window's own event loop.
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<frmAgregarServicioInsumos*>(QApplication::activeModalWidget());
    // If another window is in front, vistas stays empty and the comparison after the edit fails.
    if (!v) return;
    QTreeWidget* lv = v->lvInsumosServicios();
    for (int i = 0; i < lv->topLevelItemCount(); ++i) vistas << lv->topLevelItem(i)->text(0);
    // The screws: six now, at the cost they had.
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->topLevelItem(0)).center());
    // Clears the quantity that the click on the row loaded; otherwise the 6 would be typed next to
    // it.
    v->txtCantidad()->selectAll();
    QTest::keyClick(v->txtCantidad(), Qt::Key_Backspace);
    QTest::keyClicks(v->txtCantidad(), QStringLiteral("6"));
    QTest::mouseClick(v->bAgregar(), Qt::LeftButton);
    // The labour goes.
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->topLevelItem(1)).center());
    // PULIDO is still the second row because saving the screws replaced them where they were.
    QTest::mouseClick(v->bQuitar(), Qt::LeftButton);
    // Grease, typed in.
    v->cmbItem()->setFocus();
    QTest::keyClicks(v->cmbItem()->lineEdit(), QStringLiteral("GRASA"));
    QTest::keyClick(v->cmbItem()->lineEdit(), Qt::Key_Return);
    // Neither quantity nor cost was typed for the grease: it goes in as one unit at the 7 stored
    // for it in DEF.
    QTest::mouseClick(v->bAgregar(), Qt::LeftButton);
    QTest::mouseClick(v->bCerrar(), Qt::LeftButton);
  });
  ASSERT_TRUE(d->EditarInsumos(1)) << d->Motivo().toStdString();
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("TORNILLO"), QStringLiteral("PULIDO")}));

  const QString condicion =
      QStringLiteral(" FROM OrdenServiciosDetalleInsumos WHERE idOrdenServicioDetalle = %1 ORDER BY id")
          .arg(antes.idOrdenServicioDetalle);
  // Ordered by id, the screws come first because they kept their old row, and the grease follows
  // with a newer one.
  EXPECT_EQ(filas(QStringLiteral("SELECT idItem") + condicion),
            (QStringList{QStringLiteral("TORNILLO"), QStringLiteral("GRASA")}));
  // The 77 survived the change of quantity, while the new supply has no payment and holds NULL.
  EXPECT_EQ(filasCuatro(QStringLiteral("SELECT Cant, CostoUnitario, idPagoInsumo, EsInsumo") + condicion),
            (QStringList{QStringLiteral("6.0000|2.5000|77.0000|1.0000"), QStringLiteral("1.0000|7.0000|NULL|1.0000")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT id FROM OrdenServiciosDetalleInsumos WHERE idItem = 'TORNILLO'")).toInt(),
            tornillo);
  const typeLineaServicio l = d->DevolverLineaServicioT(1);
  // 6 at 2.5 is 15, plus 1 at 7 for the grease: 22. The labour cost drops to zero with PULIDO
  // gone.
  EXPECT_EQ(l.CostoInsumos, Monto(22));
  EXPECT_EQ(l.CostoLab, Monto());
  // The same totals must also be in the stored line, not just in the collection's memory.
  EXPECT_EQ(filasCuatro(QStringLiteral("SELECT CostoInsumos, CostoLab FROM OrdenServiciosDetalle WHERE "
                                       "idOrdenServicioDetalle = %1")
                            .arg(antes.idOrdenServicioDetalle)),
            QStringList{QStringLiteral("22.0000|0.0000")});
  // One event in all, although the edit changed, removed and added supplies.
  EXPECT_EQ(bitacora_->eventos.size(), 1u);
}

VELMORA_EN_CADA_MOTOR(InsumosEnColeccion);

}  // namespace
