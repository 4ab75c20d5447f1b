// Validating a goods entry on each engine while a line is still in the
// strip (typed and not added, or put back for editing and not replaced):
// the user is told and nothing is stored; once the line is added the
// document is stored with it.
#include "PruebaVentanaMercancia.h"

#include <QApplication>

#include "mercancia/ui/PanelLineaMercancia.h"

namespace {

using Modo = ModoFichaMercancia;

class ValidarConRenglonPendiente : public PruebaVentanaMercancia {};

TEST_P(ValidarConRenglonPendiente, ElRenglonDeLaFranjaNoSeQuedaFuera) {
  enum class Pendiente { Nuevo, Editado };
  struct Caso {
    const char* nombre;
    Pendiente pendiente;
    int renglones;         // lines of the document once the strip's one is added
    const char* cantidad;  // of item A's rows moved by the posting
  };
  const Caso casos[] = {
      {"un renglon tecleado sin agregar", Pendiente::Nuevo, 2, "5"},
      {"un renglon puesto a editar", Pendiente::Editado, 1, "4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM IngresoMercancia"));
    PosteoEntradaSalida posteo(entorno());
    e_.posteo = &posteo;
    auto f = abrir(Modo::Entrada);
    proveedor(*f, QStringLiteral("P01"));
    f->txtDoc(0)->setText(QStringLiteral("F-9"));
    renglon(*f, QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("10"));
    ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
    if (c.pendiente == Pendiente::Nuevo) {
      f->cmbItem()->setFocus();
      QTest::keyClicks(f->cmbItem(), QStringLiteral("A"));
      QTest::keyClick(f->cmbItem(), Qt::Key_Return);
      f->txtCantidad()->selectAll();
      QTest::keyClicks(f->txtCantidad(), QStringLiteral("2"));
    } else {
      f->rpIngreso()->setCurrentItem(f->rpIngreso()->topLevelItem(0));
      f->panelLinea()->EditarRenglonSeleccionado();
      f->txtCantidad()->selectAll();
      QTest::keyClicks(f->txtCantidad(), QStringLiteral("4"));
    }
    ASSERT_TRUE(f->bValidar()->isEnabled());

    vigilados_->limpiar();
    vigilados_->niveles.clear();
    vigilados_->responder(vb::OK).responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    EXPECT_TRUE(vigilados_->hubo(QStringLiteral("El renglón del artículo A aún no se ha agregado al documento.")));
    EXPECT_FALSE(vigilados_->hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 0);
    EXPECT_TRUE(f->Agregar());
    EXPECT_EQ(f->txtCantidad()->text(), QString::fromLatin1(c.pendiente == Pendiente::Nuevo ? "2" : "4"))
        << "what was typed stays in the strip";

    QTest::mouseClick(f->bAgregar(), Qt::LeftButton);
    ASSERT_EQ(f->RenglonesDocumento().Renglones(), c.renglones);
    vigilados_->limpiar();
    vigilados_->responder(vb::OK).responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    ASSERT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1) << vigilados_->ultima().texto.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), c.renglones);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cant) FROM MovimientoInventario_A WHERE idItem = 'A'"))
                         .toString()
                         .toDouble(),
                     QString::fromLatin1(c.cantidad).toDouble());
    EXPECT_FALSE(vigilados_->algunaEnTransaccion());
    vigilados_->responder(vb::Yes);
    f->reject();
  }
}

VELMORA_EN_CADA_MOTOR(ValidarConRenglonPendiente);

}  // namespace
