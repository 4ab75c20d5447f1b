// The price choice window driven as a cashier drives it: the rows and the
// boxes of the one selected, the keypad plus key, a protected row refused
// and the close box, a price typed and stored, and the window opened by the
// price look-up of a sale line only when there is a choice.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "AyudaModal.h"
#include "PruebaPrecios.h"
#include "cambios/UsuarioActual.h"
#include "precios/PreparacionPrecios.h"
#include "precios/UbicacionPrecio.h"
#include "precios/ui/SelectorPrecioVentana.h"
#include "precios/ui/frmDlgSeleccionarPrecio.h"

namespace {

QString local(const char* invariante) { return M(invariante).aTextoLocal(); }

class VentanaPrecioPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    impuestos({{0, "0.16"}});
    if (entero("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'UND'") == 0)
      sql("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('UND', 'UNIDAD')");
    lista({.id = "DETAL", .orden = 2, .sugerirDescuento = "0.05"});
    lista({.id = "PROT", .orden = 3, .protegida = true});
    articulo("X");
    precio("DETAL", "X", "100");
    precio("PROT", "X", "50");
  }

  // The window made and shown with the item's rows (the built-in list left
  // out), manual entry as asked.
  std::unique_ptr<frmDlgSeleccionarPrecio> abrir(bool manual = true) {
    auto v = std::make_unique<frmDlgSeleccionarPrecio>(db_);
    PreparacionPrecios::Datos d;
    d.inventario = "DEF";
    d.idItem = "X";
    d.unidad = "UND";
    d.capa = "DEF";
    d.descripcion = "X: DEF ITEM X";
    d.permitirManual = manual;
    QList<ListaCandidata> listas;
    EXPECT_TRUE(UbicacionPrecio::LeerListas(PriceQuery(), QDate(2024, 1, 15), db_, listas));
    listas.removeIf([](const ListaCandidata& l) { return l.idLista == "DEF"; });
    EXPECT_TRUE(preparacion_.Preparar(d, listas));
    EXPECT_TRUE(v->Local_PrepararForm(preparacion_));
    v->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    return v;
  }
  static QStringList filas(const frmDlgSeleccionarPrecio& v) {
    QStringList r;
    for (int i = 0; i < v.lPrecios()->count(); ++i) r << v.lPrecios()->item(i)->text();
    return r;
  }

  PreparacionPrecios preparacion_{db_};
};

TEST_P(VentanaPrecioPrueba, FilasYCajasDeLaSeleccionada) {
  seguridadPrecios_.permisos = {510, 20032};
  auto v = abrir();
  EXPECT_EQ(v->windowTitle(), "Elegir Precio");
  EXPECT_EQ(v->txtDescripcionItem()->text(), "X: DEF ITEM X");
  EXPECT_EQ(filas(*v), QStringList({"[F] LISTA DETAL", "[F] LISTA PROT"}));
  EXPECT_EQ(v->lPrecios()->currentRow(), 0);
  EXPECT_EQ(*Monto::leer(v->txtMonto()->text()), Monto(100));
  EXPECT_EQ(*Monto::leer(v->txtMasImpuesto()->text()), Monto(116));
  EXPECT_EQ(v->txtDescuento()->text(), "5%");
  EXPECT_EQ(*Monto::leer(v->txtPrecioManual()->text()), Monto(116)) << "the price box starts with tax";
  EXPECT_TRUE(v->pbFijarPrecio()->isVisible());
  EXPECT_TRUE(v->chkGuardarPrecio()->isVisible());
  EXPECT_EQ(v->chkIvaIncluido()->text(), "IVA incluido");

  v->lPrecios()->setCurrentRow(1);
  EXPECT_EQ(*Monto::leer(v->txtMonto()->text()), Monto(50));
  EXPECT_EQ(v->txtDescuento()->text(), "0%");
  QTest::mouseClick(v->chkIvaIncluido(), Qt::LeftButton);
  EXPECT_EQ(*Monto::leer(v->txtPrecioManual()->text()), Monto(50)) << "without tax the net price";
  EXPECT_TRUE(v->seleccion().precioManualIntroducido());

  // Without manual entry or the right to store, neither is offered.
  seguridadPrecios_.permisos = {};
  auto sinManual = abrir(false);
  EXPECT_FALSE(sinManual->pbFijarPrecio()->isVisible());
  EXPECT_TRUE(sinManual->chkGuardarPrecio()->isHidden());
}

TEST_P(VentanaPrecioPrueba, MasDelTecladoNumericoAceptaSinDescuento) {
  auto v = abrir();
  v->lPrecios()->setFocus();
  // The main keyboard's plus key does nothing.
  QTest::keyClick(v->lPrecios(), Qt::Key_Plus);
  EXPECT_TRUE(v->isVisible());
  QTest::keyClick(v->txtPrecioManual(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(v->Aceptar());
  EXPECT_EQ(v->result(), QDialog::Accepted);
  const EleccionPrecio e = v->seleccion().Eleccion();
  EXPECT_EQ(e.fila, 0);
  EXPECT_TRUE(e.sinDescuento);
  EXPECT_FALSE(e.precioManualIntroducido) << "the keypad plus typed nothing into the box";
  EXPECT_TRUE(v->txtMonto()->text().isEmpty()) << "the amounts are cleared on acceptance";
}

TEST_P(VentanaPrecioPrueba, FilaProtegidaRehusadaYCierre) {
  auto v = abrir();
  v->lPrecios()->setCurrentRow(1);
  v->bAceptar()->click();
  EXPECT_TRUE(v->isVisible()) << "refused: the window stays open with its selection";
  EXPECT_EQ(v->lPrecios()->currentRow(), 1);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, "No se tiene acceso a este precio");
  EXPECT_EQ(seguridadPrecios_.pedidos, std::vector<qint32>({402}));
  // The close box hands back no protected row either.
  v->close();
  EXPECT_FALSE(v->Aceptar());
  EXPECT_EQ(v->seleccion().Eleccion().fila, -1);
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
}

TEST_P(VentanaPrecioPrueba, PrecioTecleadoYGuardado) {
  seguridadPrecios_.permisos = {510, 20032};
  UsuarioActual::establecer("ANA");
  auto v = abrir();
  v->txtPrecioManual()->setFocus();
  v->txtPrecioManual()->selectAll();
  QTest::keyClicks(v->txtPrecioManual(), local("127.6"));
  EXPECT_TRUE(v->seleccion().precioManualIntroducido());
  v->chkGuardarPrecio()->setChecked(true);
  v->bAceptar()->click();
  EXPECT_FALSE(v->isVisible());
  const EleccionPrecio e = v->seleccion().Eleccion();
  EXPECT_TRUE(e.precioManualIntroducido);
  EXPECT_EQ(e.precioManual, M("110"));
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT Precio FROM Precios WHERE idLista = 'DETAL' AND idItem = 'X'")),
            M("110"));
  EXPECT_EQ(entero("SELECT Operacion FROM CambiosDB WHERE Tabla = 'Precios'"), 0);
  EXPECT_EQ(mensajes_.ultima().texto, "Nuevo precio guardado con éxito");
  // The store box keeps its state for the next item.
  EXPECT_TRUE(v->chkGuardarPrecio()->isChecked());
  UsuarioActual::establecer(QString());
}

// The look-up of a sale line opens the window only when there is a choice,
// and never for an unattended caller.
TEST_P(VentanaPrecioPrueba, LaConsultaDePrecioAbreLaVentana) {
  seguridadPrecios_.permisos = {401};
  auto selector = std::make_shared<SelectorPrecioVentana>(&db_);
  ASSERT_TRUE(selector->Atendido());
  PriceQuery q;
  q.idItem = "X";
  q.AvisarErrorNoPrecio = false;
  q.FormSel = selector;
  q.Desatendido = true;
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(selector->ventana(), nullptr) << "unattended: never shown";
  EXPECT_EQ(q.idLista, "DETAL") << "the preselected row, the first list";

  q = PriceQuery();
  q.idItem = "X";
  q.AvisarErrorNoPrecio = false;
  q.FormSel = selector;
  QStringList vistas;
  auto modal = alAbrir<frmDlgSeleccionarPrecio>([&](frmDlgSeleccionarPrecio* v) {
    vistas = filas(*v);
    v->lPrecios()->setCurrentRow(1);
    v->bAceptar()->click();
  });
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(vistas, QStringList({"[F] [DEF] LISTA DETAL", "[F] [DEF] LISTA PROT"})) << "every lot offered";
  EXPECT_EQ(q.idLista, "PROT");
  EXPECT_EQ(q.Precio, Monto(50));
  EXPECT_TRUE(seguridadPrecios_.pedidos.empty()) << "401 held: nobody asked";

  // One row only: the window stays shut and the look-up itself asks for
  // the protected row's right.
  seguridadPrecios_.permisos = {};
  q = PriceQuery();
  q.idItem = "X";
  q.AvisarErrorNoPrecio = false;
  q.FormSel = selector;
  q.ForzarLista = true;
  q.idLista = "PROT";
  bool abierta = false;
  auto otra = alAbrir<frmDlgSeleccionarPrecio>([&](frmDlgSeleccionarPrecio* v) {
    abierta = true;
    v->close();
  });
  EXPECT_FALSE(UbicacionPrecio::UbicarPrecio(q, db_));
  QTest::qWait(50);
  EXPECT_FALSE(abierta);
  EXPECT_EQ(seguridadPrecios_.pedidos, std::vector<qint32>({402}));
}

VELMORA_EN_CADA_MOTOR(VentanaPrecioPrueba);

}  // namespace
