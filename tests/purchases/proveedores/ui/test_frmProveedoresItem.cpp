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
#include "ServiciosFichas.h"
#include "proveedores/EnlacesProveedorItem.h"
#include "reportes/ListadoReport.h"
#include "ui/frmProveedoresItem.h"

namespace {

using C = frmProveedoresItem::Columna;

// The cards the window opens, recorded; `alAbrir` plays what the user does
// in the card opened.
class FichasAnotadas : public ServiciosFichas {
 public:
  QList<PeticionFicha> peticiones;
  std::function<QString()> alAbrir;
  // Stands in for the user's visit to a card: it records the request, runs alAbrir while the
  // window is still waiting, and passes back the code that alAbrir returns. With no alAbrir the
  // code is empty. The caller may pass a null devuelta, and the result is true in both cases.
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString* devuelta) override {
    peticiones << p;
    // Calling an empty std::function throws, hence the test before the call.
    const QString c = alAbrir ? alAbrir() : QString();
    if (devuelta) *devuelta = c;
    return true;
  }
};

// Adds a recording card service to the supplier fixture, so that a test can see which card the
// window asked for. Each test inserts its links first and calls abrir afterwards, because the list
// is filled when the item is entered.
class FichaProveedoresItem : public PruebaProveedores {
 protected:
  void SetUp() override {
    PruebaProveedores::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    // The fixture keeps its own shared pointer to read the requests and to set alAbrir after the
    // service is installed.
    fichas_ = std::make_shared<FichasAnotadas>();
    RegistroServicios::Instalar<ServiciosFichas>(fichas_);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the service, then Core, then the database.
    RegistroServicios::Retirar<ServiciosFichas>();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaProveedores::TearDown();
  }
  std::unique_ptr<frmProveedoresItem> abrir(const char* item = "I1") {
    auto f = std::make_unique<frmProveedoresItem>();
    // The inventory is set before the item is entered, since it decides which links are listed.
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
  // Selects by the code stored as item data and not by the visible text. An unknown code gives
  // index -1, which leaves the box with no selection and raises no failure here.
  void elegir(frmProveedoresItem& f, const char* proveedor) {
    f.cmbProveedor()->setCurrentIndex(f.cmbProveedor()->findData(QString::fromLatin1(proveedor)));
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  // Reads the links of every inventory, not just DEF, in a fixed order so that lists can be
  // compared directly.
  QStringList guardados() {
    return filas("SELECT idUnidad, idProveedor, Referencia FROM ProveedoresItem ORDER BY idProveedor, idUnidad");
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  std::shared_ptr<FichasAnotadas> fichas_;
};

TEST_P(FichaProveedoresItem, UnRenglonAbreSuEntradaYElCostoLlevaLaMascaraDeMoneda) {
  // These settings are shared by the whole program, so the old ones are kept and put back right
  // after the window opens. That comes before the first ASSERT, so a failed check cannot leave the
  // mask set for later tests.
  const AjustesCampos antes = ListadoReport::Ajustes();
  AjustesCampos a = antes;
  a.sDefaultMascaraMoneda = QStringLiteral("0.000");
  ListadoReport::EstablecerAjustes(a);
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, CostoActual, UltimaEntrada) VALUES ('DEF', "
      "'I1', 'CAJA', 'P1', 1234.5, 7)");
  // A link with neither cost nor entry, to compare with the one above.
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('DEF', 'I1', 'CAJA', 'DEF')");
  auto f = abrir();
  ListadoReport::EstablecerAjustes(antes);
  ASSERT_EQ(f->rpCantidad()->rowCount(), 2);
  // The order of the two rows is not assumed: conEntrada is 0 or 1, and 1 - conEntrada is the
  // other row.
  const int conEntrada = f->rpCantidad()->item(0, C::cCodigoProveedor)->text() == QLatin1String("P1") ? 0 : 1;
  // Three decimals, as the mask says, after the program's decimal sign.
  const QString costo = f->rpCantidad()->item(conEntrada, C::cCosto)->text();
  // Eight characters are four digits, one decimal sign and three decimals, such as 1234.500 or
  // 1234,500. A thousands separator would make nine.
  EXPECT_TRUE(costo.size() == 8 && costo.startsWith(QLatin1String("1234")) && costo.endsWith(QLatin1String("500")))
      << costo.toStdString();
  EXPECT_EQ(f->rpCantidad()->item(1 - conEntrada, C::cCosto)->text(), QString());
  f->AbrirEntrada(conEntrada);
  ASSERT_EQ(fichas_->peticiones.size(), 1);
  EXPECT_EQ(fichas_->peticiones[0].numero, 19);
  // The key is the UltimaEntrada inserted above, passed as text.
  EXPECT_EQ(fichas_->peticiones[0].clave, QStringLiteral("7"));
  mensajes_.limpiar();
  f->AbrirEntrada(1 - conEntrada);
  // Still one request: the row without an entry gives a message and opens no card.
  EXPECT_EQ(fichas_->peticiones.size(), 1);
  EXPECT_TRUE(hubo(QStringLiteral("Este renglón no tiene entrada de mercancía para mostrar")));
}

TEST_P(FichaProveedoresItem, ElBotonDelProveedorAbreSuFichaYReleeLaLista) {
  auto f = abrir();
  ASSERT_TRUE(f->bAbrirMarca()->isVisible());
  elegir(*f, "P1");
  // In the card the user adds a new supplier.
  fichas_->alAbrir = [this] {
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P9', 'NUEVO')");
    return QStringLiteral("P9");
  };
  QTest::mouseClick(f->bAbrirMarca(), Qt::LeftButton);
  ASSERT_EQ(fichas_->peticiones.size(), 1);
  EXPECT_EQ(fichas_->peticiones[0].numero, 1);
  EXPECT_EQ(fichas_->peticiones[0].clave, QStringLiteral("P1"));
  // P9 was not in the table when the box was filled, so it can be selected only if the list was
  // read again after the card closed.
  EXPECT_EQ(f->cmbProveedor()->currentData().toString(), QStringLiteral("P9"));
  // Space in the list opens the card too.
  fichas_->alAbrir = nullptr;
  f->cmbProveedor()->setFocus();
  QTest::keyClick(f->cmbProveedor(), Qt::Key_Space);
  EXPECT_EQ(fichas_->peticiones.size(), 2);
  // This time the card returned an empty code, and the supplier already selected stays.
  EXPECT_EQ(f->cmbProveedor()->currentData().toString(), QStringLiteral("P9"));
}

TEST_P(FichaProveedoresItem, AgregarEnlazaLaUnidadPrincipalConSuReferencia) {
  // The same item, unit and supplier in another inventory. It must neither show in the list nor
  // stop the same link from being added in DEF.
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('OTRO', 'I1', 'CAJA', 'P1')");
  auto f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("ITEM UNO"));
  EXPECT_TRUE(f->txtDescripcion()->isReadOnly());
  // Another inventory's link is not shown.
  EXPECT_EQ(f->rpCantidad()->rowCount(), 0);
  EXPECT_EQ(f->lblTotal()->text(), QStringLiteral("Total Renglones: 0"));
  elegir(*f, "P1");
  // Stored trimmed and in upper case, with the inner spaces turned into underscores.
  f->txtReferencia()->setText(QStringLiteral("  abc def 1234567890 "));
  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  EXPECT_EQ(filas("SELECT idUnidad, Referencia FROM ProveedoresItem WHERE Inv = 'DEF'"),
            QStringList{"CAJA|ABC_DEF_1234567890"});
  ASSERT_EQ(f->rpCantidad()->rowCount(), 1);
  EXPECT_EQ(f->rpCantidad()->item(0, C::cProveedor)->text(), QStringLiteral("UNO (P1)"));
  EXPECT_EQ(f->lblTotal()->text(), QStringLiteral("Total Renglones: 1"));
  // The same supplier again is refused with the card's warning.
  mensajes_.limpiar();
  // Selected again so that the test does not depend on what the box holds after an addition.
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
  // Setting the cell's text raises the table's change signal, as typing would. The text has 40
  // characters, so the last five, 67890, are cut, and both the row and the cell keep the same 35.
  f->rpCantidad()->item(0, C::cReferencia)->setText(QStringLiteral("x234567890123456789012345678901234567890"));
  EXPECT_EQ(guardados(), QStringList{"CAJA|P1|X2345678901234567890123456789012345"});
  EXPECT_EQ(f->rpCantidad()->item(0, C::cReferencia)->text(), QStringLiteral("X2345678901234567890123456789012345"));
  // Another station removes the link; the edit is not taken for done.
  sql("DELETE FROM ProveedoresItem");
  mensajes_.limpiar();
  f->rpCantidad()->item(0, C::cReferencia)->setText(QStringLiteral("OTRA"));
  EXPECT_TRUE(hubo(QStringLiteral("Este enlace ya no existe")));
  // The edit that found no link to update also takes the stale row off the list.
  EXPECT_EQ(f->rpCantidad()->rowCount(), 0);
  // Removing a link.
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('DEF', 'I1', 'CAJA', 'DEF')");
  QTest::keyClick(f->txtReferencia(), Qt::Key_Escape);
  // The new window is built before the assignment destroys the old one, so both exist for a
  // moment.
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
  // Denied before the window opens, so that it is already in force when the card sets up its
  // controls.
  seguridad_->negados.insert(EnlacesProveedorItem::kPermisoEdicion);
  auto f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_FALSE(f->marcoAgregar()->isVisible());
  EXPECT_FALSE(f->bElim()->isEnabled());
  EXPECT_EQ(f->rpCantidad()->editTriggers(), QAbstractItemView::NoEditTriggers);
  // Writing to the cell from code gets round the edit triggers, so this checks the second barrier:
  // nothing is stored and the cell goes back to R1.
  f->rpCantidad()->item(0, C::cReferencia)->setText(QStringLiteral("X"));
  EXPECT_EQ(guardados(), QStringList{"CAJA|P1|R1"});
  EXPECT_EQ(f->rpCantidad()->item(0, C::cReferencia)->text(), QStringLiteral("R1"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaProveedoresItem);
