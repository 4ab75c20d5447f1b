// The item prices card's price test, general price and point selector, on
// each engine: the test asks the price engine for a unit the item may be
// sold in, and warns when there is none; the general price opens the window
// installed for it (or says it is not available); the minimum base price
// ends with the point selector and the menu boards' mark.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "PruebaPrecios.h"
#include "ServiciosServidorWeb.h"
#include "nucleo/Core.h"
#include "precios/PrecioOfrecido.h"
#include "precios/PreciosItem.h"
#include "precios/PublicacionMenuboard.h"
#include "precios/ui/AperturaPlantillaFinanciamiento.h"
#include "precios/ui/AperturaPrecioGeneral.h"
#include "precios/ui/frmPrecios.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"

namespace {

class ServidorWebAnotado : public ServiciosServidorWeb {
 public:
  QStringList items;
  bool SeleccionarPuntosItem(const QString& idItem, QWidget*) override {
    items << idItem;
    return true;
  }
};

class BotonesPrecios : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridadPrecios_.permisos = {PreciosItem::kPermiso, PreciosItem::kPermisoEditar, PreciosItem::kPermisoReducir,
                                  PreciosItem::kPermisoNuevo};
    impuestos({{0, "0.16"}});
    lista({.id = "BASE"});
    lista({.id = "DETAL", .orden = 2});
    sql("UPDATE ListaDePrecios SET VWEBListaBase = 1 WHERE idLista = 'BASE'");
    articulo("S");
    precio("DETAL", "S", "10");
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    AperturaPrecioGeneral::Instalar({});
    AperturaPlantillaFinanciamiento::Instalar({});
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPrecios::TearDown();
  }
  std::unique_ptr<frmPrecios> abrir(const QString& codigo) {
    auto f = std::make_unique<frmPrecios>();
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    EXPECT_TRUE(f->CampoMostrar());
    return f;
  }
};

TEST_P(BotonesPrecios, ProbarPrecios) {
  struct Caso {
    const char* nombre;
    int disponibleVenta;
    const char* titulo;
    QString texto;
  };
  const std::vector<Caso> casos = {
      // The stored price is a fixed one; no tax engine here, so no initials.
      {"una unidad de venta: sin ventana", 1, "Resultado",
       frmPrecios::TextoPrecioProbado(QString(PrecioOfrecido::kFijo), "", M("10"), "DETAL")},
      {"ninguna unidad de venta", 0, "No se puede seleccionar este Item",
       "Este Item no tiene unidades o presentaciones autorizadas para este tipo de transacción"},
  };
  for (const Caso& c : casos) {
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleVenta = %1").arg(c.disponibleVenta));
    auto f = abrir("S");
    mensajes_.limpiar();
    QTest::mouseClick(f->bProbarPrecios(), Qt::LeftButton);
    ASSERT_FALSE(mensajes_.preguntas().empty()) << c.nombre;
    EXPECT_EQ(mensajes_.ultima().titulo, QString::fromUtf8(c.titulo)) << c.nombre;
    EXPECT_EQ(mensajes_.ultima().texto, c.texto) << c.nombre;
  }
  EXPECT_TRUE(frmPrecios::TextoPrecioProbado("Detal", "IVA", M("10"), "DETAL").startsWith("Precio Final Detal sin IVA: "));
  EXPECT_TRUE(frmPrecios::TextoPrecioProbado("Detal", "IVA", M("10"), "DETAL").endsWith("\nLista: DETAL"));
}

TEST_P(BotonesPrecios, PrecioGeneral) {
  auto f = abrir("S");
  // Not installed: the user is told, and nothing else happens.
  f->bEstablecerPrecioLote_Click();
  EXPECT_NE(mensajes_.ultima().texto.indexOf("no está disponible"), -1);

  // Installed: opened for the card's item, and the grid shows what it wrote.
  QString abierto;
  AperturaPrecioGeneral::Instalar([&](const QString& item, QWidget*) {
    abierto = item;
    sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES ('DEF', 'BASE', 'S', 'UND', 12)");
    return true;
  });
  f->bEstablecerPrecioLote_Click();
  EXPECT_EQ(abierto, "S");
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 2);
}

TEST_P(BotonesPrecios, FinanciamientoDelPrecioSeleccionado) {
  auto f = abrir("S");
  ListadoReport::SeleccionarFila(*f->Modelo(), 0, true);
  // Not installed: the user is told, and nothing else happens.
  f->bFinanciamiento()->click();
  EXPECT_NE(mensajes_.ultima().texto.indexOf("no están disponibles"), -1);

  // Installed: opened for the selected row's whole key, and the grid shows
  // the mark the window left.
  std::optional<ClavePrecioItem> abierta;
  AperturaPlantillaFinanciamiento::Instalar([&](const ClavePrecioItem& k, QWidget*) {
    abierta = k;
    sql("UPDATE Precios SET TipoFinanciamiento = 1 WHERE idItem = 'S'");
    return true;
  });
  f->bFinanciamiento()->click();
  ASSERT_TRUE(abierta);
  EXPECT_EQ(abierta->idItem, "S");
  EXPECT_EQ(abierta->idLista, "DETAL");
  EXPECT_EQ(abierta->idUnidad, "UND");
  EXPECT_EQ(abierta->Inv, "DEF");
  EXPECT_EQ(f->Modelo()->TextoCelda(0, frmPrecios::kFinanciamiento), QStringLiteral("☑"));
}

TEST_P(BotonesPrecios, PrecioMinimoBaseTerminaEnLosPuntos) {
  ServidorWebAnotado web;
  PrestarServicio<ServiciosServidorWeb>(&web);
  auto f = abrir("S");
  f->EstablecerPedirMonto([](const QString&) { return std::optional<Monto>(M("11.60")); });
  f->bBase_Click();
  EXPECT_EQ(web.items, QStringList{"S"});
  qint32 tipo = 0, largo = 0;
  QString valor;
  ASSERT_TRUE(db_.Get_Variable(PublicacionMenuboard::kVariable, tipo, valor, largo));
  EXPECT_EQ(valor, "202401151030") << "the server's time of the change";

  // A minimum price that is not set neither opens the points nor marks.
  web.items.clear();
  f->EstablecerPedirMonto([](const QString&) { return std::optional<Monto>(); });
  f->bBase_Click();
  EXPECT_TRUE(web.items.isEmpty());
  RegistroServicios::Retirar<ServiciosServidorWeb>();
}

VELMORA_EN_CADA_MOTOR(BotonesPrecios);

}  // namespace
