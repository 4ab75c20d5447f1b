// The code-table card as the program opens it, by card number: each number
// comes with its table, caption, rights and help topic; a number whose
// table is not in this build says so once; and what the set-up puts on the
// panels (the order areas' advice, the small buttons' pictures).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "PruebaFichaTipo2.h"
#include "ayuda/ui/modHHSubclass.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/AperturaFichas.h"
#include "tablas/ReglasAreasComanda.h"
#include "tablas/ReglasEstadosServicio.h"
#include "tablas/ui/PanelEstadosServicio.h"
#include "tablas/ui/PanelFichaTipo2.h"
#include "tablas/ui/PanelFormasDePago.h"

namespace {

struct CasoApertura {
  qint32 ficha;
  const char* tabla;
  const char* caption;
  qint32 abrir;   // right to open
  qint32 editar;  // right to change, add and delete
  qint32 ayuda;   // help topic
};

const CasoApertura kCasos[] = {
    {59, "PuntosDePago", "Puntos de Pago Bancarios", 26077, 26078, 103},
    {60, "CuentasBancos", "Cuentas Bancarias", 26082, 26083, 117},
    {64, "RolesServicio", "Roles y Parámetros Generales de Comisiones por Servicios", 26088, 26089, 0},
    {69, "Cajas", "Cajas", 26108, 26109, 0},
    {71, "Ambientes", "Ambientes del Restaurant", 26114, 26115, 0},
    {72, "AreasComanda", "Comanderas", 26116, 26117, 0},
    {73, "Mesas", "Mesas", 26118, 26119, 0},
    {82, "Puntos", "Puntos VelmoraWeb", 26132, 26133, 0},
    {85, "VariantesVenta", "Configurar Variantes", 26148, 26149, 103},
    {86, "TipoBonificacionPersonal", "Tipos de Bonificaciones", 26134, 26134, 0},
    {91, "Aseguradoras", "Aseguradoras y Planes de Seguros", 26168, 26169, 0},
    {95, "FormasDePago", "Configurar medios de pago", 26180, 26181, 0},
    {96, "RazonesQuitarRenglonVenta", "Razones de Cancelación", 26116, 26117, 0},
    {97, "OrdenServiciosStatus", "Estados de Servicio", 26086, 26087, 0},
};

class AperturaFichasTipo2 : public PruebaFichaTipo2 {
 protected:
  ResultadoAbrirFicha abrirPorNumero(qint32 ficha) {
    ArgumentosAbrirFicha a;
    a.Ficha = ficha;
    a.NoMostrar = true;
    return AperturaFichas::AbrirFichaPorNumero(a);
  }
  static frmFichasTipo2* tipo2(const ResultadoAbrirFicha& r) {
    return dynamic_cast<frmFichasTipo2*>(r.FormDevuelto.get());
  }
};

TEST_P(AperturaFichasTipo2, CadaNumeroAbreSuTablaConSuTituloSusDerechosYSuAyuda) {
  for (const CasoApertura& c : kCasos) {
    SCOPED_TRACE(c.ficha);
    {
      derechos_.todos = false;
      derechos_.concedidos = {c.abrir, c.editar};
      const ResultadoAbrirFicha r = abrirPorNumero(c.ficha);
      ASSERT_TRUE(r.Abierta);
      frmFichasTipo2* f = tipo2(r);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Ficha(), c.ficha);
      EXPECT_EQ(f->vNombreTabla().value_or(QString()), QString::fromUtf8(c.tabla));
      EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
      EXPECT_TRUE(f->PermisoOK());
      EXPECT_TRUE(f->PermitirEdicion());
      EXPECT_TRUE(f->PermitirAgregar());
      EXPECT_TRUE(f->PermitirEliminar());
      EXPECT_TRUE(f->bNuevo()->isEnabled());
      EXPECT_EQ(f->property(modHHSubclass::kPropiedadContexto).toInt(), c.ayuda);
    }
    if (c.abrir != c.editar) {
      // The right to open alone: the card is read-only.
      derechos_.concedidos = {c.abrir};
      const ResultadoAbrirFicha r = abrirPorNumero(c.ficha);
      ASSERT_TRUE(r.Abierta);
      frmFichasTipo2* f = tipo2(r);
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(f->PermisoOK());
      EXPECT_FALSE(f->PermitirEdicion());
      EXPECT_FALSE(f->PermitirAgregar());
      EXPECT_FALSE(f->PermitirEliminar());
      EXPECT_FALSE(f->bNuevo()->isEnabled());
      EXPECT_FALSE(f->bGuardar()->isEnabled());
      EXPECT_FALSE(f->bElim()->isEnabled());
      EXPECT_FALSE(f->Panel()->isEnabled());
    }
    {
      // Without it the card is refused.
      derechos_.concedidos = {c.editar == c.abrir ? 1 : c.editar};
      const ResultadoAbrirFicha r = abrirPorNumero(c.ficha);
      EXPECT_FALSE(r.Abierta);
      EXPECT_EQ(r.FormDevuelto, nullptr);
    }
  }
}

TEST_P(AperturaFichasTipo2, UnaTablaQueNoEstaEnEstaInstalacionLoDiceUnaSolaVez) {
  PanelesFichaTipo2::Quitar(73);
  mensajes_.limpiar();
  const ResultadoAbrirFicha r = abrirPorNumero(73);
  EXPECT_FALSE(r.Abierta);
  EXPECT_EQ(r.FormDevuelto, nullptr);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No implementado para esta ficha"));
}

TEST_P(AperturaFichasTipo2, LaComanderaMuestraSuConsejoYLosBotonesPequenosSusImagenes) {
  auto comanderas = abrir(72);
  auto* nota = comanderas->Panel()->findChild<QLabel*>(QStringLiteral("Label3"));
  ASSERT_NE(nota, nullptr);
  EXPECT_EQ(nota->text(), ReglasAreasComanda::TextoNotaImpresora().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

  const struct {
    qint32 ficha;
    QStringList botones;
  } casos[] = {
      {60, {"bAbrir7"}},
      {72, {"bAbrirImpresora", "bAbrirRutaPlantillaComanda"}},
      {82, {"bAbrirClienteSedePuntoVWeb", "bAbrirCompaniaGrupoVWeb", "bVWEBAbrirClienteVincular"}},
      {85, {"bListaVariantes2", "bListaVariantes3"}},
      {91, {"bAbrirAseguradoraCliente", "bAseguradoraQuitarPlan", "bAseguradoraAgregarPlan"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ficha);
    auto f = abrir(c.ficha);
    for (const QString& nombre : c.botones) {
      auto* b = f->Panel()->findChild<QAbstractButton*>(nombre);
      ASSERT_NE(b, nullptr) << nombre.toStdString();
      EXPECT_FALSE(b->icon().isNull()) << nombre.toStdString();
      EXPECT_TRUE(b->text().isEmpty()) << nombre.toStdString();
    }
  }
}

// The payment forms card opened from the ribbon starts on its list, no
// form on screen: a code the user types there picks from the list and
// never lands in the first form's fields (it used to open on CHQ with the
// code box locked, and the code typed became CHQ's name). A form chosen
// with the mouse is shown for editing; a card form can be let take more
// than the bill, as a card tip needs.
TEST_P(AperturaFichasTipo2, LasFormasDePagoAbrenEnSuListaYUnaTarjetaPuedeTomarLaPropina) {
  const QString antes = fila(QStringLiteral("SELECT Descripcion, PermiteVuelto FROM FormasDePago WHERE "
                                            "idFormaDePago = 'CHQ'"));
  const ResultadoAbrirFicha r = abrirPorNumero(95);
  ASSERT_TRUE(r.Abierta);
  frmFichasTipo2* f = tipo2(r);
  ASSERT_NE(f, nullptr);
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QListWidget* lista = f->cmbCodigos();
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(lista->selectedItems().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), lista);

  // The cashier types a code and Enter, as on a card with a code box.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("TDEBITO"));
  auto* panel = static_cast<PanelFormasDePago*>(f->Panel());
  ASSERT_NE(lista->currentItem(), nullptr);
  EXPECT_EQ(lista->currentItem()->text(), QStringLiteral("TDEBITO"));
  EXPECT_EQ(QApplication::focusWidget(), lista);
  EXPECT_EQ(panel->txtDescripcion()->text(), QStringLiteral("TARJETA DE DEBITO"));
  EXPECT_EQ(fila(QStringLiteral("SELECT Descripcion, PermiteVuelto FROM FormasDePago WHERE idFormaDePago = 'CHQ'")),
            antes);

  // Chosen with the mouse: the form to edit. The tip is let through and
  // saved.
  QListWidgetItem* tdebito = lista->findItems(QStringLiteral("TDEBITO"), Qt::MatchExactly).value(0);
  ASSERT_NE(tdebito, nullptr);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(tdebito).center());
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(QApplication::focusWidget(), panel->txtDescripcion());
  ASSERT_TRUE(panel->chkPermiteExceder()->isEnabled());
  EXPECT_FALSE(panel->chkPermiteExceder()->isChecked());
  QTest::mouseClick(panel->chkPermiteExceder(), Qt::LeftButton);
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(fila(QStringLiteral("SELECT PermiteVuelto FROM FormasDePago WHERE idFormaDePago = 'TDEBITO'")),
            QStringLiteral("1"));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  EXPECT_EQ(fila(QStringLiteral("SELECT Descripcion, PermiteVuelto FROM FormasDePago WHERE idFormaDePago = 'CHQ'")),
            antes);
}

// A code-table card opened on its list: the first entry the user clicks
// is the record shown, whichever row it stands on (the click makes the row
// current before it chooses it, and the record waited for a choice that
// came after).
TEST_P(AperturaFichasTipo2, LaPrimeraEntradaTocadaConElRatonMuestraSuRegistro) {
  struct EntradaTocada {
    const char* codigo;
    const char* descripcion;
  };
  const EntradaTocada casos[] = {{"TDEBITO", "TARJETA DE DEBITO"}, {"CHQ", "CHEQUE"}};
  for (const EntradaTocada& c : casos) {
    SCOPED_TRACE(c.codigo);
    const ResultadoAbrirFicha r = abrirPorNumero(95);
    ASSERT_TRUE(r.Abierta);
    frmFichasTipo2* f = tipo2(r);
    ASSERT_NE(f, nullptr);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QListWidget* lista = f->cmbCodigos();
    ASSERT_FALSE(f->CampoMostrar());
    QListWidgetItem* item = lista->findItems(QString::fromUtf8(c.codigo), Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(item).center());
    auto* panel = static_cast<PanelFormasDePago*>(f->Panel());
    EXPECT_TRUE(f->CampoMostrar());
    EXPECT_EQ(panel->txtDescripcion()->text(), QString::fromUtf8(c.descripcion));
    EXPECT_EQ(QApplication::focusWidget(), panel->txtDescripcion());
    f->close();
  }
}

// The service states are numbers: their list shows each one's title
// beside it, a title changed or a state added as saved, and an entry
// still opens its state.
TEST_P(AperturaFichasTipo2, LosEstadosDeServicioSeListanConSuTitulo) {
  ejecutar("INSERT INTO OrdenServiciosStatus (idEstado, Titulo) VALUES (2, 'LISTO'), (1, 'EN TALLER')");
  const ResultadoAbrirFicha r = abrirPorNumero(ReglasEstadosServicio::kFicha);
  ASSERT_TRUE(r.Abierta);
  frmFichasTipo2* f = tipo2(r);
  ASSERT_NE(f, nullptr);
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QListWidget* lista = f->cmbCodigos();
  const auto textos = [lista] {
    QStringList t;
    for (int i = 0; i < lista->count(); ++i) t << lista->item(i)->text();
    return t;
  };
  EXPECT_EQ(textos(), (QStringList{"1 - EN TALLER", "2 - LISTO"}));
  auto* panel = static_cast<PanelEstadosServicio*>(f->Panel());

  QListWidgetItem* listo = lista->item(1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(listo).center());
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->CodigoActual(), QStringLiteral("2"));
  EXPECT_EQ(panel->Titulo()->text(), QStringLiteral("LISTO"));
  panel->Titulo()->setText(QStringLiteral("LISTO PARA ENTREGA"));
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(fila(QStringLiteral("SELECT Titulo FROM OrdenServiciosStatus WHERE idEstado = 2")),
            QStringLiteral("LISTO PARA ENTREGA"));
  EXPECT_EQ(textos(), (QStringList{"1 - EN TALLER", "2 - LISTO PARA ENTREGA"}));
  ASSERT_NE(lista->currentItem(), nullptr);
  EXPECT_EQ(lista->currentItem()->text(), QStringLiteral("2 - LISTO PARA ENTREGA"));

  QTest::mouseClick(f->bNuevo(), Qt::LeftButton);
  ASSERT_TRUE(f->Agregar());
  f->cmbCodigo()->setEditText(QStringLiteral("3"));
  panel->Titulo()->setText(QStringLiteral("ENTREGADO"));
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(textos(), (QStringList{"1 - EN TALLER", "2 - LISTO PARA ENTREGA", "3 - ENTREGADO"}));
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->CodigoActual(), QStringLiteral("3"));
  EXPECT_EQ(f->lblRegistros()->text(), QStringLiteral("Registros: 3"));
  f->close();
}

}  // namespace

VELMORA_EN_CADA_MOTOR(AperturaFichasTipo2);
