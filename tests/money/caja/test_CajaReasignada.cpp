// A workstation given another register while the program runs, on each
// engine: after its first register was opened, sold on and closed, the
// desks' card assigns it a second one and, with no restart, the till's
// check that the register is open, the opening it offers, the sale's
// payment and the closing all go to the new register; the old one gets
// nothing more. The assignment is refused while the current register is
// open.
#include <gtest/gtest.h>

#include <memory>

#include "../../sales/caja/FixtureCaja.h"
#include "DialogosGrabados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCaja.h"
#include "caja/CajaVentas.h"
#include "caja/CierreCaja.h"
#include "caja/ServiciosCajaApertura.h"
#include "caja/ServiciosCajaVentas.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "posteo/CobroPosteoVenta.h"
#include "servicios/ServiciosCajaNucleo.h"
#include "tablas/ReglasCajas.h"

namespace {

class CajaReasignada : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The second register takes cash too.
    sql("UPDATE Cajas SET RecibeEfectivo = 1 WHERE idCaja = 'C2'");
    estacion_ = std::make_unique<clsEstacionDeTrabajo>(db_, zel_);
    sesion_.idEstacion = estacion_->idWS();
    sql(QStringLiteral("UPDATE EstacionesDeTrabajo SET idCaja = 'C1' WHERE idEstacion = '%1'").arg(sesion_.idEstacion));
    ASSERT_EQ(valor(QStringLiteral("SELECT idCaja FROM EstacionesDeTrabajo WHERE idEstacion = '%1'")
                        .arg(sesion_.idEstacion))
                  .toString(),
              QStringLiteral("C1"));
    Core::EstablecerAplicacion(&db_, estacion_.get());
    CacheCaja::Proceso().Olvidar();
    // The cash services as the program stacks them: the core's reading of
    // the workstation, the sales' state of a box, the offered opening.
    dialogos_ = std::make_shared<DialogosGrabados>(db_);
    auto nucleo = std::make_shared<ServiciosCajaNucleo>();
    auto ventas = std::make_shared<ServiciosCajaVentas>(nucleo, [this] { return &db_; }, [this] { return sesion_; });
    RegistroServicios::Instalar<ServiciosCaja>(std::make_shared<ServiciosCajaApertura>(
        ventas, [this] { return &db_; }, [this] { return sesion_; }, dialogos_));
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosCaja>();
    Core::EstablecerAplicacion(nullptr, nullptr);
    CacheCaja::Proceso().Olvidar();
    estacion_.reset();
    PruebaCaja::TearDown();
  }

  // A sale as the till makes it: the register's state asked, its opening
  // offered (Yes, with the float given) when closed, the payment posted.
  void vender(int efectivo, int apertura = 300) {
    ServiciosCaja* caja = RegistroServicios::obtener<ServiciosCaja>().get();
    const std::optional<bool> abierta = caja->EstadoCaja(QString());
    ASSERT_TRUE(abierta.has_value());
    if (!*abierta) {
      guion_.responder(vb::Yes);
      dialogos_->montos = {Monto(apertura)};
      ASSERT_EQ(caja->OfrecerApertura(QStringLiteral("¿Desea realizar ahora la apertura de caja?"),
                                      QStringLiteral("Ventas")),
                std::optional<bool>(true));
    }
    EncabezadoVenta e;
    e.idVenta = ++venta_;
    e.GranTotal = Monto(efectivo);
    PagosVenta pagos;
    LineaFormaDePago l;
    l.idFormaDePago = CajaVentas::FormaDePagoEfectivo();
    l.Monto = Monto(efectivo);
    pagos.AgregarLinea(l);
    CobroPosteoVenta cobro([this] { return sesion_; });
    ASSERT_TRUE(db_.vBeginTrans());
    const ResultadoPasoVenta r = cobro.RegistrarPagos(db_, e, pagos, true);
    if (!r.Ok) db_.vRollBackTrans();
    ASSERT_TRUE(r.Ok) << r.Motivo.toStdString();
    ASSERT_TRUE(db_.vCommitTrans());
  }
  // The closing of this workstation's register, as the cash window runs it.
  void cerrar() {
    dialogos_->montos = {Monto()};
    const QString idCaja = CajaVentas(db_, sesion_).CajaEstacion(false);
    ASSERT_EQ(CierreCaja(db_, sesion_, *dialogos_).Cerrar(idCaja, QStringLiteral("Caja")),
              CierreCaja::Resultado::Cerrada);
  }
  // What the desks' card does on "Asignar esta caja a este equipo" once it
  // found the current register closed: the row, then the desk read again.
  void asignar(const char* caja) {
    sql(ReglasCajas::FijarCaja(db_.Sintaxis(), QString::fromLatin1(caja), estacion_->idWS()));
    EXPECT_EQ(RegistroServicios::obtener<ServiciosCaja>()->CajaEstacion(true), QString::fromLatin1(caja));
  }
  qint32 filas(const char* donde) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE ") + QLatin1String(donde)).toInt();
  }

  clsZelVuzazir zel_;
  std::unique_ptr<clsEstacionDeTrabajo> estacion_;
  std::shared_ptr<DialogosGrabados> dialogos_;
  qint32 venta_ = 0;
};

TEST_P(CajaReasignada, TrasAsignarOtraCajaLaVentaSuAperturaYSuCierreVanALaNueva) {
  // The first register used through a whole shift.
  vender(25);
  cerrar();
  const qint32 deC1 = filas("idCaja = 'C1'");
  ASSERT_GT(deC1, 0);
  ASSERT_EQ(filas("idCaja = 'C1' AND idOperacionCaja = 'APERTURA'"), 1);
  const qint32 ultima = valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
  ASSERT_FALSE(CajaVentas(db_, sesion_).EstadoCaja(QStringLiteral("C1"), false, false));

  asignar("C2");
  // The till's next check asks about the new register: it is closed.
  EXPECT_EQ(RegistroServicios::obtener<ServiciosCaja>()->EstadoCaja(QString()), std::optional<bool>(false));
  vender(40);
  EXPECT_TRUE(CajaVentas(db_, sesion_).EstadoCaja(QStringLiteral("C2"), false, false));
  vender(15);
  cerrar();

  // Every row written after the assignment is the new register's; the old
  // one kept what it had and stays closed.
  const QString nuevas = QStringLiteral("idMovimiento > %1").arg(ultima);
  EXPECT_EQ(filas(qPrintable(nuevas + QStringLiteral(" AND idCaja <> 'C2'"))), 0);
  EXPECT_EQ(filas(qPrintable(nuevas + QStringLiteral(" AND idCaja = 'C2' AND idOperacionCaja = 'APERTURA'"))), 1);
  EXPECT_EQ(filas(qPrintable(nuevas + QStringLiteral(" AND idCaja = 'C2' AND idOperacionCaja = 'CIERRE'"))), 1);
  EXPECT_EQ(filas(qPrintable(nuevas + QStringLiteral(" AND idCaja = 'C2' AND idVenta IN (2, 3)"))), 2);
  EXPECT_EQ(filas("idCaja = 'C1'"), deC1);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM CajasEstado WHERE idCaja = 'C1' AND Abierta = 1").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM CajasEstado WHERE idCaja = 'C2' AND Abierta = 0").toInt(), 1);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja WHERE idCaja = 'C2'").toInt(), 1);
  EXPECT_FALSE(dialogos_->enTransaccion);
}

// The card asks whether the workstation's register is open right after
// reading the workstation again: the answer is about the register its row
// names now (here C2, which another station opened), not the one read
// before (C1, closed), so that the assignment is refused.
TEST_P(CajaReasignada, LaCajaAbiertaQueImpideAsignarEsLaQueLaEstacionTieneAhora) {
  vender(10);
  cerrar();
  movimiento("C2", "APERTURA");
  sql(QStringLiteral("UPDATE EstacionesDeTrabajo SET idCaja = 'C2' WHERE idEstacion = '%1'").arg(sesion_.idEstacion));
  ServiciosCaja* caja = RegistroServicios::obtener<ServiciosCaja>().get();
  EXPECT_EQ(caja->CajaEstacion(true), QStringLiteral("C2"));
  EXPECT_EQ(caja->EstadoCaja(QString()), std::optional<bool>(true));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CajaReasignada);
