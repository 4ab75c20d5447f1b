// The layaway window on each engine: a customer's rows listed, and the
// removal of the selected one asked for, refused without the right or a
// selection, and told when another station took the row first.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosCuentas.h"
#include "PruebaAperturaOficina.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "backoffice/ui/frmApartado.h"

namespace {

// Every test starts with two layaway rows for C1 and one for C2, the latter there to show that
// nothing done for C1 touches another customer.
class VentanaApartado : public PruebaAperturaOficina {
 protected:
  void SetUp() override {
    PruebaAperturaOficina::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it is checked here
    // before any row is inserted.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("TV"));
    for (const char* c : {"C1", "C1", "C2"})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idCliente, Cant, PrecioTotalNeto, Impuesto, "
                         "Fecha) VALUES ('TV', '%1', 1, 100, 16, '2026-03-01 09:00:00')")
              .arg(QLatin1String(c)));
  }
  std::unique_ptr<frmApartado> abrir(bool permiso) {
    // The right is granted for number 26047 alone: a window asking for another number is refused
    // even when permiso is true.
    auto f = std::make_unique<frmApartado>(&db_, [permiso](qint32 p) { return permiso && p == 26047; });
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("C1");
    // EXPECT and not ASSERT, since the ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(f->Local_LlenarForm(a));
    return f;
  }
  int filas(const char* cliente) {
    return cuantos(QStringLiteral("MovimientoInventario_A WHERE idCliente = '%1'").arg(QLatin1String(cliente)));
  }
  MensajesGuionados mensajes;
};

TEST_P(VentanaApartado, TheCustomersRowsAreListedWithTheirCount) {
  auto f = abrir(true);
  EXPECT_EQ(f->lvAA()->topLevelItemCount(), 2);
  EXPECT_EQ(f->lblCuenta()->text(), QStringLiteral("Total Items: 2"));
  EXPECT_TRUE(f->bElim()->isEnabled());
}

// A deposit goes to the accounts' payment window for the customer shown,
// with no proposed amount, the layaway concept and no owner.
TEST_P(VentanaApartado, ADepositGoesToTheAccountsForTheCustomer) {
  struct Cuentas : ServiciosCuentas {
    AdelantoCuenta AdelantoCliente(const QString& c, const Monto& m, const QString& t, QWidget* d) override {
      cliente = c;
      monto = m;
      concepto = t;
      dueno = d;
      ++veces;
      return {};
    }
    // The starting values differ from the expected ones, an amount of 1 and a non-null owner, so a
    // zero amount and a null owner can only come from the call. The made-up pointer is compared
    // and not dereferenced.
    QString cliente, concepto;
    Monto monto{1};
    QWidget* dueno = reinterpret_cast<QWidget*>(1);
    int veces = 0;
  };
  auto cuentas = std::make_shared<Cuentas>();
  RegistroServicios::Instalar<ServiciosCuentas>(cuentas);
  auto f = abrir(true);
  mensajes.limpiar();
  f->bAbono_Click();
  // Withdrawn before the checks so the registry does not keep it for later tests; the local shared
  // pointer still holds what was recorded.
  RegistroServicios::Retirar<ServiciosCuentas>();
  EXPECT_EQ(cuentas->veces, 1);
  EXPECT_EQ(cuentas->cliente, QStringLiteral("C1"));
  EXPECT_EQ(cuentas->monto, Monto());
  EXPECT_EQ(cuentas->concepto, QStringLiteral("ABONO A CUENTA POR APARTADO"));
  EXPECT_EQ(cuentas->dueno, nullptr);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(VentanaApartado, ARemovalIsAskedAndTakesOnlyTheSelectedRow) {
  struct Caso {
    const char* nombre;
    bool permiso;
    bool seleccion;
    int respuesta;
    int quedan;
  } const casos[] = {
      {"without the right", false, true, vb::Yes, 2},
      {"nothing selected", true, false, vb::Yes, 2},
      {"the user says no", true, true, vb::No, 2},
      {"the user says yes", true, true, vb::Yes, 1},
  };
  // The cases share the same stored rows and the order counts: the one that removes a row goes
  // last, because the others expect both C1 rows still there.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = abrir(c.permiso);
    if (c.seleccion) f->lvAA()->setCurrentItem(f->lvAA()->topLevelItem(0));
    mensajes.limpiar();
    mensajes.responder(c.respuesta);
    f->bElim_Click();
    EXPECT_EQ(filas("C1"), c.quedan);
    EXPECT_EQ(f->lvAA()->topLevelItemCount(), c.quedan);
    EXPECT_EQ(filas("C2"), 1);
    // The count is not recomputed until the customer is loaded again.
    EXPECT_EQ(f->lblCuenta()->text(), QStringLiteral("Total Items: 2"));
  }
}

TEST_P(VentanaApartado, ARowTakenMeanwhileIsToldAndStaysListed) {
  auto f = abrir(true);
  f->lvAA()->setCurrentItem(f->lvAA()->topLevelItem(0));
  // The item's data holds one character ahead of the row's id. Without mid(1) the text might not
  // convert, and toInt gives 0 for text that is no number.
  const qint32 id = f->lvAA()->currentItem()->data(0, Qt::UserRole).toString().mid(1).toInt();
  // Deleted behind the window's back, after the selection, as another station would do it.
  sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(id));
  mensajes.limpiar();
  mensajes.responder(vb::Yes);
  f->bElim_Click();
  // Two messages: the question answered with yes, then the notice that the row was gone.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.ultima().texto, Core::CargarTextoRecurso(64507));
  EXPECT_EQ(f->lvAA()->topLevelItemCount(), 2);
}

VELMORA_EN_CADA_MOTOR(VentanaApartado);

}  // namespace
