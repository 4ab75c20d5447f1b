// The bonus dialog and the supplies payment windows: Cancel and the
// title-bar close write nothing and report nothing saved; an empty
// quantity is refused with the dialog kept open; a payment to an unknown
// provider is refused; nothing ticked, a No, or a cancelled details dialog
// change nothing and keep the ticks; a payment takes the paid lines off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "../PruebaRoles.h"
#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "ServicioPrestado.h"
#include "EntornoTemporal.h"
#include "nucleo/Core.h"
#include "personal/ui/frmNuevaBonificacion.h"
#include "personal/ui/frmNuevoPagoInsumos.h"
#include "personal/ui/frmPagoInsumosServicios.h"

namespace {

class FichasAbiertas : public ServiciosFichas {
 public:
  std::vector<PeticionFicha> abiertas;
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    abiertas.push_back(p);
    return true;
  }
};

class DialogosPersonal : public PruebaRoles {
 protected:
  void SetUp() override {
    PruebaRoles::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&estacion_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaRoles::TearDown();
  }
  int bonos() { return valor("SELECT COUNT(*) FROM BonificacionesPersonal").toInt(); }
  int pagos() { return valor("SELECT COUNT(*) FROM PagoInsumosServicios").toInt(); }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  // Plays `jugada` on the details dialog once it is shown modally.
  static void alMostrarDetalles(std::function<void(frmNuevoPagoInsumos&)> jugada) {
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, [reloj, jugada] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmNuevoPagoInsumos*>(w); d && d->isVisible()) {
          reloj->stop();
          reloj->deleteLater();
          jugada(*d);
          return;
        }
    });
    reloj->start(10);
  }
  EntornoTemporal entorno_;
};

TEST_P(DialogosPersonal, LaBonificacionCanceladaOCerradaNoGuardaNada) {
  for (const bool porBarra : {false, true}) {
    SCOPED_TRACE(porBarra ? "title bar" : "Cancelar");
    frmNuevaBonificacion d;
    ASSERT_TRUE(d.PrepararForm(QStringLiteral("META"), QStringLiteral("P1")));
    EXPECT_EQ(d.lblConcepto()->text(), "META CUMPLIDA");
    EXPECT_EQ(d.dtFecha()->date(), QDate(2026, 12, 30));
    d.SeGuardoOK = true;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    if (porBarra)
      d.close();
    else
      QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.SeGuardoOK);
  }
  EXPECT_EQ(bonos(), 0);
}

TEST_P(DialogosPersonal, LaBonificacionSinCantidadSeRechazaYSigueAbierta) {
  frmNuevaBonificacion d;
  ASSERT_TRUE(d.PrepararForm(QStringLiteral("META"), QStringLiteral("P1")));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.txtCant()->clear();
  EXPECT_EQ(d.lblTotal()->text(), QString());
  QTest::mouseClick(d.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Favor especifique la cantidad")));
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.SeGuardoOK);
  EXPECT_EQ(bonos(), 0);
  // With a quantity it is recorded and the dialog hides.
  d.txtCant()->setText(QStringLiteral("2"));
  d.txtDescripcion()->setText(QStringLiteral(" meta "));
  QTest::mouseClick(d.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(d.SeGuardoOK);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(filas("SELECT idPersonal, Detalles, TipoBonificacion, Cant FROM BonificacionesPersonal"),
            QStringList{"P1|META|META|2"});
}

TEST_P(DialogosPersonal, UnConceptoInexistenteNoAbreElDialogo) {
  EXPECT_FALSE(frmNuevaBonificacion::MostrarNuevaBonificacion(nullptr, QStringLiteral("OTRO"), QStringLiteral("P1")));
  EXPECT_TRUE(hubo(QStringLiteral("No se encuentra el tipo de bonificación OTRO")));
}

TEST_P(DialogosPersonal, LosDetallesDelPagoCanceladosOCerradosNoPaganNada) {
  const QList<qint32> ids = ordenesConInsumos();
  for (const bool porBarra : {false, true}) {
    frmNuevoPagoInsumos d({ids[0]});
    EXPECT_EQ(d.cmbProveedor()->currentText(), "DEF");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    if (porBarra)
      d.close();
    else
      QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.idPago(), 0);
  }
  EXPECT_EQ(pagos(), 0);
  // A provider that is not there is refused and the dialog stays.
  frmNuevoPagoInsumos d({ids[0]});
  d.show();
  d.cmbProveedor()->setEditable(true);
  d.cmbProveedor()->setEditText(QStringLiteral("NADIE"));
  QTest::mouseClick(d.bGenerarPago(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No se encontró el proveedor NADIE")));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.idPago(), 0);
  EXPECT_EQ(pagos(), 0);
}

TEST_P(DialogosPersonal, LaVentanaDeInsumosPagaLosTildados) {
  const QList<qint32> ids = ordenesConInsumos();
  frmPagoInsumosServicios v;
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  QTreeWidget* finales = v.lvInsumosPendientes(0);
  ASSERT_EQ(finales->topLevelItemCount(), 2);
  EXPECT_EQ(v.lvInsumosPendientes(1)->topLevelItemCount(), 1);
  EXPECT_EQ(v.Titulo(0)->text(), "Insumos con costos definidos (2):");
  EXPECT_EQ(v.Titulo(1)->text(), "Insumos con costos pendientes por definir (1):");
  // Nothing ticked.
  v.cmdMarcarComoPagado_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Favor tilde uno o más elementos de la lista")));
  // Ticked, then No; then the details dialog cancelled: ticks kept.
  finales->topLevelItem(0)->setCheckState(0, Qt::Checked);
  mensajes_.responder(vb::No);
  v.cmdMarcarComoPagado_Click();
  mensajes_.responder(vb::Yes);
  alMostrarDetalles([](frmNuevoPagoInsumos& d) { d.close(); });
  v.cmdMarcarComoPagado_Click();
  EXPECT_EQ(pagos(), 0);
  ASSERT_EQ(v.Tildados(), QList<qint32>{ids[0]});
  // Paid to the laboratory.
  mensajes_.responder(vb::Yes);
  alMostrarDetalles([](frmNuevoPagoInsumos& d) {
    d.cmbProveedor()->setCurrentText(QStringLiteral("LAB"));
    d.txtDescripcion()->setText(QStringLiteral("recibo 4"));
    d.bGenerarPago_Click();
  });
  v.cmdMarcarComoPagado_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Nuevo pago registrado con éxito")));
  EXPECT_EQ(filas("SELECT idProveedor, Detalles FROM PagoInsumosServicios"), QStringList{"LAB|RECIBO 4"});
  EXPECT_EQ(finales->topLevelItemCount(), 1);
  EXPECT_EQ(v.Titulo(0)->text(), "Insumos con costos definidos (1):");
}

// A double click opens the stored order of the line: the key of a stored
// record starts with a blank (a bare number would be a new order for the
// customer of that code).
TEST_P(DialogosPersonal, LaVentanaDeInsumosAbreLaOrdenGuardada) {
  ordenesConInsumos();
  FichasAbiertas fichas;
  PrestarServicio<ServiciosFichas>(&fichas);
  frmPagoInsumosServicios v;
  QTreeWidget* finales = v.lvInsumosPendientes(0);
  ASSERT_GT(finales->topLevelItemCount(), 0);
  finales->setCurrentItem(finales->topLevelItem(0));
  v.AbrirOrden(finales);
  RegistroServicios::Retirar<ServiciosFichas>();
  ASSERT_EQ(fichas.abiertas.size(), 1u);
  EXPECT_EQ(fichas.abiertas[0].numero, frmPagoInsumosServicios::kFichaOrden);
  EXPECT_EQ(fichas.abiertas[0].clave, QStringLiteral(" ") + finales->topLevelItem(0)->text(frmPagoInsumosServicios::cServicio));
  EXPECT_TRUE(fichas.abiertas[0].registroUnico);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DialogosPersonal);
