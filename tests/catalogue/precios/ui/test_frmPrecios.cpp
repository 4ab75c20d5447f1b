// The item prices card driven as a user drives it, on each engine: an item's
// prices with cost, price with tax (exempt and without an active rate) and
// margin; a delete that logs its event and is refused without its right;
// and the minimum base price, which needs the delete right and removes the
// lower prices of its level in one transaction.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "PruebaPrecios.h"
#include "nucleo/Core.h"
#include "precios/PreciosItem.h"
#include "AyudaModal.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/AperturaFichas.h"
#include "precios/ui/RegistroFichaEditarPrecio.h"
#include "precios/ui/RegistroFichasPrecios.h"
#include "precios/ui/frmEditarPrecio.h"
#include "precios/ui/frmPrecios.h"
#include "reportes/ModeloReport.h"
#include "ui/EnterEnBotones.h"

namespace {

class FichaPrecios : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridadPrecios_.permisos = {PreciosItem::kPermiso, PreciosItem::kPermisoEditar, PreciosItem::kPermisoReducir,
                                  PreciosItem::kPermisoNuevo};
    if (entero("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'UND'") == 0)
      sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('UND', 'UNIDAD', "
          "'UNIDAD', 'Und.')");
    impuestos({{0, "0.16"}});
    lista({.id = "BASE"});
    lista({.id = "DETAL", .orden = 2});
    lista({.id = "MAYOR", .orden = 3});
    sql("UPDATE ListaDePrecios SET VWEBListaBase = 1 WHERE idLista = 'BASE'");
    sql("UPDATE ListaDePrecios SET NivelComercializacion = 1 WHERE idLista = 'MAYOR'");
    articulo("A");
    articulo("E", {{"DEF", "0"}}, 0, true);
    articulo("S", {{"DEF", "0"}}, 3);
    sql("UPDATE ItemsUnidadesInv SET CostoActual = 80");
    precio("DETAL", "A", "100");
    precio("MAYOR", "A", "90");
    precio("DETAL", "E", "50", "DEF", true);
    precio("DETAL", "S", "10");
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPrecios::TearDown();
  }
  std::unique_ptr<frmPrecios> abrir(const QString& codigo) {
    auto f = std::make_unique<frmPrecios>();
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  static QString fila(const frmPrecios& f, int r) {
    QStringList c;
    for (int i = 0; i < f.Modelo()->columnCount(); ++i) c << f.Modelo()->TextoCelda(r, i).trimmed();
    return c.join(u'|');
  }
  static QString m(const char* t) { return M(t).aTextoLocal(); }
};

TEST_P(FichaPrecios, ListaLosPreciosDelItem) {
  struct Caso {
    const char* item;
    QStringList filas;
  };
  const std::vector<Caso> casos = {
      {"A", {"DEF|DETAL|UND|DEF|80,00|100,00|116,00|20,00|25,00|☐", "DEF|MAYOR|UND|DEF|80,00|90,00|104,40|10,00|12,50|☐"}},
      {"E", {"DEF|DETAL|UND|DEF|80,00|50,00|*50,00|-30,00|-37,50|☐"}},
      {"S", {"DEF|DETAL|UND|DEF|80,00|10,00||-70,00|-87,50|☐"}},
  };
  for (const Caso& c : casos) {
    auto f = abrir(QString::fromLatin1(c.item));
    ASSERT_TRUE(f->CampoMostrar()) << c.item;
    QStringList filas;
    for (int i = 0; i < f->Modelo()->CantidadFilas(); ++i) filas << fila(*f, i);
    filas.sort();
    EXPECT_EQ(filas, c.filas) << c.item;
    EXPECT_EQ(f->lblTotal()->text(), QStringLiteral("Total Items: ") + QString::number(c.filas.size()));
  }
  EXPECT_EQ(frmPrecios::PorcentajeMargen(Monto(), M("10")), " ") << "no margin over a cost of 0";
}

TEST_P(FichaPrecios, EliminarConSuDerechoYSuEvento) {
  auto f = abrir("A");
  ASSERT_EQ(f->Modelo()->CantidadFilas(), 2);
  f->Modelo()->SeleccionarFila(0);
  const QString lista = f->Modelo()->TextoCelda(0, frmPrecios::kLista);
  mensajes_.responder(vb::Yes);
  f->bElim_Click();
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 1);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Precios WHERE idItem = 'A' AND idLista = '%1'").arg(lista)), 0);
  ASSERT_EQ(seguridadPrecios_.eventos.size(), 1u);
  EXPECT_EQ(seguridadPrecios_.eventos[0].nombreCorto, "EPREC");
  EXPECT_EQ(seguridadPrecios_.eventos[0].descripcion, QString::fromUtf8("Código: A, (Eliminación Precio)"));

  // A price another station removed meanwhile is no success and no event.
  PreciosItem p(db_);
  EXPECT_EQ(p.Eliminar({"DEF", lista, "A", "UND", ""}).estado, ResultadoPreciosItem::Estado::NoEncontrado);
  EXPECT_EQ(seguridadPrecios_.eventos.size(), 1u);

  // Without the right to lower prices the delete is neither offered nor done.
  seguridadPrecios_.permisos.erase(PreciosItem::kPermisoReducir);
  auto g = abrir("A");
  EXPECT_FALSE(g->bElim()->isEnabled());
  g->Modelo()->SeleccionarFila(0);
  g->bElim_Click();
  EXPECT_EQ(g->Modelo()->CantidadFilas(), 1);
}

TEST_P(FichaPrecios, PrecioMinimoBase) {
  precio("DETAL", "A", "99", "L1");
  precio("BASE", "A", "95");
  auto f = abrir("A");
  f->EstablecerPedirMonto([](const QString&) { return std::optional<Monto>(M("116")); });
  mensajes_.responder(vb::OK);
  ASSERT_TRUE(f->FijarPrecioMinimoBase());
  // 116 with 16 % is 100 in the base list; DETAL's prices not above it go
  // (one event each), MAYOR is of another level and stays.
  EXPECT_EQ(texto("SELECT Precio FROM Precios WHERE idLista = 'BASE' AND idItem = 'A'").left(3), "100");
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE idLista = 'DETAL' AND idItem = 'A'"), 0);
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE idLista = 'MAYOR' AND idItem = 'A'"), 1);
  EXPECT_EQ(seguridadPrecios_.eventos.size(), 2u);

  // Without the delete right nothing is changed.
  seguridadPrecios_.permisos.erase(PreciosItem::kPermisoNuevo);
  auto g = abrir("A");
  g->EstablecerPedirMonto([](const QString&) { return std::optional<Monto>(M("232")); });
  EXPECT_FALSE(g->FijarPrecioMinimoBase());
  EXPECT_EQ(texto("SELECT Precio FROM Precios WHERE idLista = 'BASE' AND idItem = 'A'").left(3), "100");

  // An installation without rates takes the amount as the price.
  PreciosItem p(db_);
  precio("DETAL", "A", "10");
  sql("DELETE FROM Impuestos");
  EXPECT_EQ(p.FijarPrecioMinimoBase("A", "DEF", M("50"), true, true).estado, ResultadoPreciosItem::Estado::Hecho);
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE idLista = 'DETAL' AND idItem = 'A'"), 0);
}

// A new item's prices, opened by its card on the item alone: the first
// price is asked at once, and once that window is closed the card stands
// on "Cancelar". A button is pressed by Enter only when it has the focus:
// Enter on "Nuevo Precio" opens the price window as a click does, it never
// closes the prices (the card used to show "Nuevo Precio" as ready while
// the focus was on "Cancelar").
TEST_P(FichaPrecios, UnItemSinPreciosPideElPrimeroYEnterEnNuevoPrecioLoAbre) {
  articulo("N");
  // As the program has it: Enter presses the focused button.
  EnterEnBotones::Instalar();
  RegistrarFichasPrecios();
  RegistrarFichaEditarPrecio();
  QWidget dueno;
  dueno.resize(700, 500);
  dueno.show();
  int editores = 0;
  bool cancelarConFoco = false, nuevoComoListo = true, siguioAbierta = false;
  auto editorInicial = alAbrir<frmEditarPrecio>([&](frmEditarPrecio* e) {
    ++editores;
    e->hide();
  });
  auto precios = alAbrir<frmPrecios>([&](frmPrecios* p) {
    // The first price's window opens by itself and is closed.
    for (int i = 0; i < 100 && editores == 0; ++i) QTest::qWait(10);
    QTest::qWait(20);
    // The card the price window leaves, back in front.
    p->activateWindow();
    QTest::qWaitForWindowActive(p);
    cancelarConFoco = p->focusWidget() == p->bCancelar();
    QPushButton* nuevo = p->findChild<QPushButton*>(QStringLiteral("bNuevo"));
    ASSERT_NE(nuevo, nullptr);
    nuevoComoListo = nuevo->isDefault();
    nuevo->setFocus(Qt::TabFocusReason);
    auto otro = alAbrir<frmEditarPrecio>([&](frmEditarPrecio* e) {
      ++editores;
      e->hide();
    });
    QTest::keyClick(nuevo, Qt::Key_Return);
    QTest::qWait(20);
    siguioAbierta = p->isVisible();
    p->hide();
  });
  ArgumentosAbrirFicha a;
  a.Ficha = frmPrecios::kFicha;
  a.Clave = QStringLiteral("N");
  a.FPadre = &dueno;
  a.RegistroUnico = true;
  EXPECT_TRUE(AperturaFichas::AbrirFichaPorNumero(a).Abierta);
  EXPECT_EQ(editores, 2);
  EXPECT_TRUE(cancelarConFoco);
  EXPECT_FALSE(nuevoComoListo);
  EXPECT_TRUE(siguioAbierta);
}

// The window opens where the user left it, at the size he gave it, the next
// time it is opened (from the item card or the ribbon alike).
TEST_P(FichaPrecios, SeAbreDondeSeDejo) {
  QRect dejada;
  {
    auto f = abrir(QStringLiteral("A"));
    // Within the test's screen, so that nothing has to bring it back into view.
    f->resize(f->size() - QSize(60, 40));
    f->move(QPoint(20, 30));
    QTest::qWait(20);
    dejada = f->geometry();
    f->close();
  }
  auto f = std::make_unique<frmPrecios>();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  EXPECT_EQ(f->geometry(), dejada);
  f->close();

  // Opened by number over its owner, as the item card and the ribbon open it.
  RegistrarFichasPrecios();
  QWidget dueno;
  dueno.resize(700, 500);
  dueno.show();
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    QRect vista;
    auto espera = alAbrir<frmPrecios>([&](frmPrecios* p) {
      vista = p->geometry();
      if (vez == 0) {
        p->move(QPoint(25, 35));
        dejada = p->geometry();
      }
      p->close();
    });
    ArgumentosAbrirFicha a;
    a.Ficha = frmPrecios::kFicha;
    a.Clave = QStringLiteral("A");
    a.FPadre = &dueno;
    // The item card opens it on its item alone.
    a.RegistroUnico = true;
    EXPECT_TRUE(AperturaFichas::AbrirFichaPorNumero(a).Abierta);
    if (vez == 1) EXPECT_EQ(vista, dejada);
  }
}

VELMORA_EN_CADA_MOTOR(FichaPrecios);

}  // namespace
