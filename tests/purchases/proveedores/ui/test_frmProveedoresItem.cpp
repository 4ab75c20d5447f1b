// The item's suppliers card: a supplier linked to the item's main unit with
// its reference in stored form, a reference edited in the list kept up to
// 35 characters, a link removed with "&Eliminar", an edit over a link
// another station removed not taken for done, and a user without the edit
// right who only looks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "../PruebaProveedores.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "nucleo/Core.h"
#include "proveedores/EnlacesProveedorItem.h"
#include "ui/frmProveedoresItem.h"

namespace {

using C = frmProveedoresItem::Columna;

class FichaProveedoresItem : public PruebaProveedores {
 protected:
  void SetUp() override {
    PruebaProveedores::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaProveedores::TearDown();
  }
  std::unique_ptr<frmProveedoresItem> abrir(const char* item = "I1") {
    auto f = std::make_unique<frmProveedoresItem>();
    f->Inventario = QStringLiteral("DEF");
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    f->cmbCodigo()->setFocus();
    QTest::keyClicks(f->cmbCodigo(), QString::fromLatin1(item));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  void elegir(frmProveedoresItem& f, const char* proveedor) {
    f.cmbProveedor()->setCurrentIndex(f.cmbProveedor()->findData(QString::fromLatin1(proveedor)));
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  QStringList guardados() {
    return filas("SELECT idUnidad, idProveedor, Referencia FROM ProveedoresItem ORDER BY idProveedor, idUnidad");
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
};

TEST_P(FichaProveedoresItem, AgregarEnlazaLaUnidadPrincipalConSuReferencia) {
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('OTRO', 'I1', 'CAJA', 'P1')");
  auto f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("ITEM UNO"));
  EXPECT_TRUE(f->txtDescripcion()->isReadOnly());
  // Another inventory's link is not shown.
  EXPECT_EQ(f->rpCantidad()->rowCount(), 0);
  EXPECT_EQ(f->lblTotal()->text(), QStringLiteral("Total Renglones: 0"));
  elegir(*f, "P1");
  f->txtReferencia()->setText(QStringLiteral("  abc def 1234567890 "));
  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  EXPECT_EQ(filas("SELECT idUnidad, Referencia FROM ProveedoresItem WHERE Inv = 'DEF'"),
            QStringList{"CAJA|ABC_DEF_1234567890"});
  ASSERT_EQ(f->rpCantidad()->rowCount(), 1);
  EXPECT_EQ(f->rpCantidad()->item(0, C::cProveedor)->text(), QStringLiteral("UNO (P1)"));
  EXPECT_EQ(f->lblTotal()->text(), QStringLiteral("Total Renglones: 1"));
  // The same supplier again is refused with the card's warning.
  mensajes_.limpiar();
  elegir(*f, "P1");
  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No se pudo agregar este renglón. Verifique si el proveedor ya aparece en esta "
                                  "lista")));
  EXPECT_EQ(f->rpCantidad()->rowCount(), 1);
}

TEST_P(FichaProveedoresItem, LaReferenciaEditadaGuardaHasta35YEliminarQuitaElEnlace) {
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES ('DEF', 'I1', 'CAJA', "
      "'P1', 'R1')");
  auto f = abrir();
  ASSERT_EQ(f->rpCantidad()->rowCount(), 1);
  f->rpCantidad()->item(0, C::cReferencia)->setText(QStringLiteral("x234567890123456789012345678901234567890"));
  EXPECT_EQ(guardados(), QStringList{"CAJA|P1|X2345678901234567890123456789012345"});
  EXPECT_EQ(f->rpCantidad()->item(0, C::cReferencia)->text(), QStringLiteral("X2345678901234567890123456789012345"));
  // Another station removes the link; the edit is not taken for done.
  sql("DELETE FROM ProveedoresItem");
  mensajes_.limpiar();
  f->rpCantidad()->item(0, C::cReferencia)->setText(QStringLiteral("OTRA"));
  EXPECT_TRUE(hubo(QStringLiteral("Este enlace ya no existe")));
  EXPECT_EQ(f->rpCantidad()->rowCount(), 0);
  // Removing a link.
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('DEF', 'I1', 'CAJA', 'DEF')");
  QTest::keyClick(f->txtReferencia(), Qt::Key_Escape);
  f = abrir();
  ASSERT_EQ(f->rpCantidad()->rowCount(), 1);
  f->rpCantidad()->selectRow(0);
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bElim(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("¿Seguro desea eliminar este elemento?")));
  EXPECT_TRUE(guardados().isEmpty());
  EXPECT_EQ(f->rpCantidad()->rowCount(), 0);
}

TEST_P(FichaProveedoresItem, SinElDerechoDeEdicionSoloSeMira) {
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES ('DEF', 'I1', 'CAJA', "
      "'P1', 'R1')");
  seguridad_->negados.insert(EnlacesProveedorItem::kPermisoEdicion);
  auto f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_FALSE(f->marcoAgregar()->isVisible());
  EXPECT_FALSE(f->bElim()->isEnabled());
  EXPECT_EQ(f->rpCantidad()->editTriggers(), QAbstractItemView::NoEditTriggers);
  f->rpCantidad()->item(0, C::cReferencia)->setText(QStringLiteral("X"));
  EXPECT_EQ(guardados(), QStringList{"CAJA|P1|R1"});
  EXPECT_EQ(f->rpCantidad()->item(0, C::cReferencia)->text(), QStringLiteral("R1"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaProveedoresItem);
