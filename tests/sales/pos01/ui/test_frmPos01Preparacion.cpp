// The keyboard point of sale's preparation (offscreen, each engine): who
// may use it, what it reads at set-up and how a sale opens for a customer
// code.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "PruebaPos01.h"

class frmPos01Preparacion : public PruebaPos01 {};

TEST_P(frmPos01Preparacion, WithoutTheRightOrASellingWorkstationNothingIsPrepared) {
  const struct {
    const char* caso;
    bool derecho, hv, usuarioDEF;
    bool permiso;
  } casos[] = {{"right, selling workstation", true, true, true, true},
               {"no right 20033", false, true, true, false},
               {"workstation does not sell", true, false, true, false},
               {"the default user declined", true, true, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    entorno_->permisos.clear();
    if (c.derecho) entorno_->permisos.insert(frmPos01::kPermisoVentana);
    entorno_->hv = c.hv;
    entorno_->usuarioDEFConfirmado = c.usuarioDEF;
    entorno_->pedidosConAviso = 0;
    frmPos01 f(entorno_, &db_);
    EXPECT_EQ(f.PermisoOK(), c.permiso);
    EXPECT_EQ(f.TieneVenta(), c.permiso);
    // The right is asked silently: no authorisation prompt, no refusal.
    EXPECT_EQ(entorno_->pedidosConAviso, 0);
    EXPECT_TRUE(f.PermitirEdicion());
    EXPECT_TRUE(f.PermitirEliminar());
    EXPECT_FALSE(f.PermitirAgregar());
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - Punto de Ventas Tienda")));
  }
}

TEST_P(frmPos01Preparacion, LineGroupingFollowsOption64EveryTimeItIsReRead) {
  const struct {
    std::optional<const char*> valor;
    bool agrupar;
  // Never set, the shop groups: the same code scanned again adds to its line.
  } casos[] = {{"1", true}, {"0", false}, {"2", false}, {std::nullopt, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor.value_or("none"));
    entorno_->opciones.erase(frmPos01::kOpcionAgruparRenglones);
    if (c.valor) entorno_->opciones[frmPos01::kOpcionAgruparRenglones] = QString::fromLatin1(*c.valor);
    frmPos01 f(entorno_, &db_);
    EXPECT_EQ(f.AgruparRenglon(), c.agrupar);
    // The hub shows a hidden slot window again after re-reading it.
    entorno_->opciones[frmPos01::kOpcionAgruparRenglones] = c.agrupar ? QStringLiteral("0") : QStringLiteral("1");
    f.ValoresAgruparOrdenar();
    EXPECT_EQ(f.AgruparRenglon(), !c.agrupar);
  }
}

TEST_P(frmPos01Preparacion, LlenarCodigoOffersTheListsAndWaitsForACustomer) {
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES "
                     "('ANA', 'Ana', 'Ana', 1)"));
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta, Oculto) VALUES "
                     "('OCULTO', 'Oculto', 'Oculto', 1, 1)"));
  frmPos01& f = ventana();
  EXPECT_EQ(f.cmbVendedor_->findText(QStringLiteral("ANA")) >= 0, true);
  EXPECT_EQ(f.cmbVendedor_->findText(QStringLiteral("OCULTO")), -1);
  EXPECT_EQ(f.cmbVendedor_->currentIndex(), 0);
  EXPECT_GE(f.cmbDeposito_->findText(QStringLiteral("DEF")), 0);
  EXPECT_EQ(f.cmbCodigo_->currentText(), "DEF");
  EXPECT_EQ(f.cmbCodigo_->lineEdit()->selectedText(), "DEF");
  // Waiting for a customer: the intro panel instead of the sale fields.
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_FALSE(f.Agregar());
  EXPECT_TRUE(f.lbIntro_->isVisible());
  EXPECT_FALSE(f.rpVenta_->isVisible());
  EXPECT_TRUE(f.lbIntro_->text().contains(QStringLiteral("<b>DEF</b>")));

  // A user bound to a salesperson sells only as that one.
  entorno_->vendedorAsignado = QStringLiteral("ANA");
  frmPos01& g = ventana();
  ASSERT_EQ(g.cmbVendedor_->count(), 2);  // the bound one and "DEF", as every list
  EXPECT_EQ(g.cmbVendedor_->itemText(0), "ANA");
}

// A second warehouse created later, sorting before DEF, does not become the
// till's while the station names none: the list still starts on DEF, and a
// sale opens there.
TEST_P(frmPos01Preparacion, ANewWarehouseDoesNotTakeTheTillsPlace) {
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'ALM2', 'Segundo')"));
  frmPos01& f = ventana();
  ASSERT_GE(f.cmbDeposito_->findText(QStringLiteral("ALM2")), 0);
  EXPECT_EQ(f.cmbDeposito_->currentText(), "DEF");
  f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
  bool cancelar = true;
  f.cmbCodigo_Validate(cancelar);
  EXPECT_FALSE(cancelar);
  EXPECT_EQ(f.cmbDeposito_->currentText(), "DEF");
  // The one the station was given is kept over DEF.
  entorno_->opciones[frmPos01::kOpcionDepositoPredeterminado] = QStringLiteral("ALM2");
  frmPos01& g = ventana();
  g.cmbCodigo_->setEditText(QStringLiteral("DEF"));
  g.cmbCodigo_Validate(cancelar);
  EXPECT_EQ(g.cmbDeposito_->currentText(), "ALM2");
}

TEST_P(frmPos01Preparacion, DEFOpensASaleLaidOutForEntry) {
  entorno_->opciones[frmPos01::kOpcionDepositoPredeterminado] = QStringLiteral("DEF");
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'B', 'Segundo')"));
  frmPos01& f = ventana();
  f.cmbDeposito_->setCurrentIndex(f.cmbDeposito_->findText(QStringLiteral("B")));
  f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
  bool cancelar = true;
  f.cmbCodigo_Validate(cancelar);
  EXPECT_FALSE(cancelar);
  EXPECT_TRUE(f.Agregar());
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_FALSE(f.cmbCodigo_->isEnabled());
  EXPECT_TRUE(f.bAbrirCliente_->isEnabled());
  EXPECT_FALSE(f.lbIntro_->isVisible());
  EXPECT_TRUE(f.rpVenta_->isVisible());
  EXPECT_EQ(f.cmbDeposito_->currentText(), "DEF");
  EXPECT_EQ(f.cmbVendedor_->currentText(), "DEF");
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Open for entry: a short list, the entry panel under it, the totals 120
  // twips (8 pixels) below the list.
  EXPECT_EQ(f.rpVenta_->height(), 2175 / 15);
  EXPECT_TRUE(f.pbPanel_[0]->isVisible());
  EXPECT_FALSE(f.pbPanel_[1]->isVisible());
  EXPECT_EQ(f.pbTotales_->y(), f.rpVenta_->y() + f.rpVenta_->height() + 8);
  f.Agregar(false);
  EXPECT_EQ(f.rpVenta_->height(), 3315 / 15);
  EXPECT_FALSE(f.pbPanel_[0]->isVisible());
  EXPECT_EQ(f.pbTotales_->y(), f.rpVenta_->y() + f.rpVenta_->height() + 8);
}

TEST_P(frmPos01Preparacion, AnUnknownCustomerOpensNothingAndSaysSoOnce) {
  entorno_->opciones[frmPos01::kOpcionDepositoPredeterminado] = QStringLiteral("NO-EXISTE");
  frmPos01& f = ventana();
  // A quote in the code is part of the text, not of the query.
  for (const char* codigo : {"NADIE", "O'BRIEN"}) {
    SCOPED_TRACE(codigo);
    mensajes_.limpiar();
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(codigo);
    EXPECT_FALSE(f.Local_LlenarForm(a));
    EXPECT_FALSE(a.ErrorAlAbrir);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, "Error al intentar mostrar registro");
    EXPECT_FALSE(f.Agregar());
    EXPECT_FALSE(f.CampoMostrar());
  }
  // Without AvisarError nothing is shown.
  mensajes_.limpiar();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("NADIE");
  a.AvisarError = false;
  EXPECT_FALSE(f.Local_LlenarForm(a));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // A default warehouse the box does not offer is skipped silently.
  const QString antes = f.cmbDeposito_->currentText();
  a.id = QStringLiteral("DEF");
  EXPECT_TRUE(f.Local_LlenarForm(a));
  EXPECT_EQ(f.cmbDeposito_->currentText(), antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(frmPos01Preparacion);
