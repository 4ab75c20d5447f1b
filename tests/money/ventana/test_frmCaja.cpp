// The register window as a cashier works it, on each engine: the register
// choice follows the rights, the buttons follow the choice and the
// handlers refuse on their own, the totals and their colour, the blind
// user, the shifts waiting for the banks and the operations installed by
// others.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

#include "../../sales/hub/DispositivosDePrueba.h"
#include "../caja/DialogosGrabados.h"
#include "FixtureVentanaCaja.h"
#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "ServiciosSeguridad.h"
#include "entorno/RegionalVelmora.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/ServiciosFichasFramework.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/RegistroCaja.h"
#include "ui/frmCaja.h"
#include "AyudaModal.h"
#include "caja/CacheCaja.h"
#include "caja/CajaVentas.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "movimientos/SalidaCaja.h"
#include "ui/RegistroFichasMovimientosCaja.h"
#include "ui/frmAgregarMovimientoCaja.h"
#include "IServicioReportes.h"
#include "ServicioPrestado.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/ReciboMovimientoCaja.h"
#include "ui/AccionesReportesCaja.h"
#include "caja/IReportesCierre.h"
#include "ventana/IContabilizacionBancosCaja.h"

namespace {

using Op = OperacionesVentanaCaja::Operacion;

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }

class Bancos : public IContabilizacionBancosCaja {
 public:
  explicit Bancos(Resultado r) : r_(r) {}
  std::vector<qint32> pedidas;
  Resultado Contabilizar(qint32 idJornada, const QString&) override {
    pedidas.push_back(idJornada);
    if (r_ == Resultado::Contabilizada) limpiar(idJornada);
    return r_;
  }
  std::function<void(qint32)> limpiar;

 private:
  Resultado r_;
};

class VentanaCaja : public PruebaVentanaCaja {
 protected:
  void SetUp() override {
    PruebaVentanaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dialogos = std::make_shared<DialogosGrabados>(db_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IContabilizacionBancosCaja>();
    for (Op op : {Op::Abono, Op::Transferir, Op::DepositoBancario, Op::AvanceEfectivo, Op::Entrada, Op::SalidaEfectivo})
      OperacionesVentanaCaja::Quitar(op);
    PruebaVentanaCaja::TearDown();
  }
  std::unique_ptr<frmCaja> abrir() {
    auto f = std::make_unique<frmCaja>(&db_, sesion_, dialogos);
    EXPECT_TRUE(f->LlenarCodigo());
    ArgumentosLlenarForm a;
    a.AvisarError = false;
    EXPECT_TRUE(f->Local_LlenarForm(a));
    return f;
  }
  static void elegir(frmCaja& f, int i) {
    f.cmbCaja()->setCurrentIndex(i);
    emit f.cmbCaja()->activated(i);
  }
  bool huboMensaje(int n) {
    for (const auto& m : dialogos->mensajes)
      if (m.texto == cadena(n)) return true;
    return false;
  }
  std::shared_ptr<DialogosGrabados> dialogos;
};

TEST_P(VentanaCaja, SinPermisoDeOtrasCajasSoloEstaCaja) {
  dialogos->negados = {frmCaja::kPermisoOtrasCajas};
  auto f = abrir();
  ASSERT_EQ(f->cmbCaja()->count(), 1);
  EXPECT_EQ(f->cmbCaja()->itemText(0), cadena(frmCaja::kEstaCaja) + QStringLiteral(" (C1)"));
}

TEST_P(VentanaCaja, LaEleccionDeCajaGobiernaLosBotones) {
  auto f = abrir();
  ASSERT_EQ(f->cmbCaja()->count(), 4);  // this one, all, C2 and the default register
  EXPECT_EQ(f->cmbCaja()->itemText(1), cadena(frmCaja::kTodos));
  EXPECT_EQ(f->cmbCaja()->itemText(2), QStringLiteral("C2"));
  struct Caso {
    int indice;
    const char* caja;
    bool aperturaCierre;
    bool entradaSalida;
  };
  for (const Caso& c : {Caso{1, "C1", false, false}, Caso{2, "C2", true, false}, Caso{0, "C1", true, true}}) {
    SCOPED_TRACE(c.indice);
    elegir(*f, c.indice);
    EXPECT_EQ(f->CajaActuada(), QString::fromLatin1(c.caja));
    EXPECT_EQ(f->boton("bApertura")->isEnabled(), c.aperturaCierre);
    EXPECT_EQ(f->boton("bCierre")->isEnabled(), c.aperturaCierre);
    EXPECT_EQ(f->boton("bEntrada")->isEnabled(), c.entradaSalida);
    EXPECT_EQ(f->boton("bSalida")->isEnabled(), c.entradaSalida);
  }
}

TEST_P(VentanaCaja, LaAperturaActuaSobreLaCajaElegida) {
  auto f = abrir();
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" -- CAJA C1 CERRADA")));
  elegir(*f, 2);
  dialogos->montos = {Monto()};
  f->bApertura_Click();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C2' AND "
                                 "idOperacionCaja = 'APERTURA'"))
                .toInt(),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C1'")).toInt(), 0);
  EXPECT_FALSE(dialogos->enTransaccion);
  // The caption follows the workstation's register, the list the chosen one.
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" -- CAJA C1 CERRADA")));
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 1);
  EXPECT_TRUE(f->StatusBar1()->findChildren<QLabel*>().first()->text().startsWith(QStringLiteral("Caja: C2, ")));
}

// The handlers check the right and the choice themselves: a button left
// enabled, or a call from elsewhere, writes nothing.
TEST_P(VentanaCaja, SinDerechoOConTodasLasCajasNoSeAbreNiSeCierra) {
  {
    dialogos->negados = {frmCaja::kPermisoAbrirCerrar};
    auto f = abrir();
    EXPECT_FALSE(f->boton("bApertura")->isEnabled());
    f->boton("bApertura")->setEnabled(true);
    f->boton("bApertura")->click();
    f->bCierre_Click();
  }
  {
    dialogos->negados.clear();
    auto f = abrir();
    elegir(*f, 1);
    dialogos->montos = {Monto()};
    f->bApertura_Click();
    f->bCierre_Click();
    EXPECT_TRUE(dialogos->preguntasMonto.empty());
  }
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CajasEstado WHERE Abierta = 1")).toInt(), 0);
}

TEST_P(VentanaCaja, TotalesYSaldoNegativoEnRojo) {
  mov({.monto = "10"});
  mov({.operacion = "PAGOCTA", .monto = "-25.5"});
  auto f = abrir();
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 2);
  EXPECT_EQ(f->Saldo(), *Monto::leerInvariante(QStringLiteral("-15.5")));
  EXPECT_FALSE(f->lblSaldo()->text().isEmpty());
  EXPECT_EQ(f->lblSaldo()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // Zero shows empty in the money cells.
  EXPECT_EQ(f->rpCaja()->topLevelItem(0)->text(5), QString());
  mov({.monto = "100"});
  elegir(*f, 0);
  EXPECT_NE(f->lblSaldo()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// Dates and amounts in the Venezuelan form, whatever the process's own
// locale: the list, the totals and the shifts waiting for the banks.
TEST_P(VentanaCaja, FechasYMontosEnFormaVenezolana) {
  const QLocale antes = QLocale();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  mov({.monto = "21.14"});
  mov({.operacion = "PAGOCTA", .monto = "-1234.5"});
  jornada("C1", true);
  auto f = abrir();
  QLocale::setDefault(antes);
  ASSERT_EQ(f->rpCaja()->topLevelItemCount(), 2);
  EXPECT_EQ(f->rpCaja()->topLevelItem(1)->text(1), QStringLiteral("01/05/2026 08:00"));
  EXPECT_EQ(f->rpCaja()->topLevelItem(1)->text(5), QStringLiteral("21,14"));
  EXPECT_EQ(f->rpCaja()->topLevelItem(0)->text(4), QStringLiteral("1.234,50"));
  EXPECT_EQ(f->lblHaber()->text(), QStringLiteral("21,14"));
  EXPECT_EQ(f->lblSaldo()->text(), QStringLiteral("-1.213,36"));
  ASSERT_EQ(f->lstPendientes()->count(), 1);
  EXPECT_TRUE(f->lstPendientes()->item(0)->text().contains(QStringLiteral("01/05/2026 20:00")))
      << f->lstPendientes()->item(0)->text().toStdString();
  EXPECT_TRUE(f->lstPendientes()->item(0)->text().endsWith(QStringLiteral("150,00")));
  RegionalVelmora::restablecer();
}

TEST_P(VentanaCaja, ElUsuarioCiegoNoVeFilasNiTotalesPeroLaVentanaLosSuma) {
  mov({.monto = "40"});
  dialogos->negados = {frmCaja::kPermisoCiego};
  auto f = abrir();
  EXPECT_EQ(f->cmbCaja()->count(), 1);
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 0);
  EXPECT_TRUE(f->lblHaber()->text().isEmpty());
  EXPECT_EQ(f->TotalIngresos(), *Monto::leerInvariante(QStringLiteral("40")));
  EXPECT_FALSE(f->findChild<QAction*>(QStringLiteral("mnuR4"))->isEnabled());
}

TEST_P(VentanaCaja, JornadasPendientesSeMuestranYSeContabilizan) {
  const qint32 j = jornada("C1", true);
  jornada("C2", false);
  auto f = abrir();
  ASSERT_EQ(f->lstPendientes()->count(), 1);

  // Nobody installed the bank posting: told, still pending.
  f->boton("bContabilizar")->click();
  EXPECT_TRUE(huboMensaje(frmCaja::kContabilizacionNoDisponible));
  EXPECT_EQ(f->lstPendientes()->count(), 1);

  auto fallida = std::make_shared<Bancos>(IContabilizacionBancosCaja::Resultado::Fallida);
  RegistroServicios::Instalar<IContabilizacionBancosCaja>(fallida);
  f->boton("bContabilizar")->click();
  EXPECT_EQ(fallida->pedidas, std::vector<qint32>{j});
  EXPECT_TRUE(huboMensaje(frmCaja::kContabilizacionFallida));
  EXPECT_EQ(f->lstPendientes()->count(), 1);

  auto buena = std::make_shared<Bancos>(IContabilizacionBancosCaja::Resultado::Contabilizada);
  buena->limpiar = [this](qint32 id) {
    sql(QStringLiteral("UPDATE JornadaCaja SET BancosPendiente = 0 WHERE idJornada = %1").arg(id));
  };
  RegistroServicios::Instalar<IContabilizacionBancosCaja>(buena);
  f->boton("bContabilizar")->click();
  EXPECT_EQ(buena->pedidas, std::vector<qint32>{j});
  EXPECT_EQ(f->lstPendientes()->count(), 0);
}

TEST_P(VentanaCaja, LasOperacionesInstaladasRecibenLaCajaYRecarganLaLista) {
  auto f = abrir();
  f->boton("bAbonar")->click();
  EXPECT_TRUE(huboMensaje(frmCaja::kOperacionNoDisponible));

  elegir(*f, 2);
  QString caja;
  OperacionesVentanaCaja::Registrar(Op::Transferir, [&](const OperacionesVentanaCaja::Contexto& c) {
    caja = c.idCaja;
    mov({.caja = "C2", .monto = "12"});
    return true;
  });
  f->boton("bTransferirAOtraCaja")->click();
  EXPECT_EQ(caja, QStringLiteral("C2"));
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 1);
}

TEST_P(VentanaCaja, CerrarLaVentanaLaOculta) {
  auto f = abrir();
  f->show();
  QPointer<frmCaja> vigilada(f.get());
  f->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(vigilada.isNull());
  f->boton("bCancelar")->click();
  f->show();
  f->boton("bCancelar")->click();
  EXPECT_FALSE(f->isVisible());
}

// Hidden between uses, the window comes back on the register this
// workstation was given meanwhile: its caption, its choices, its list and
// its opening are the new register's, and the old one gets nothing.
TEST_P(VentanaCaja, OcultaVuelveConLaCajaAsignadaMientrasTanto) {
  mov({.caja = "C1", .operacion = "APERTURA", .monto = "10"});
  mov({.caja = "C1", .operacion = "CIERRE", .monto = "-10"});
  auto f = abrir();
  f->show();
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" -- CAJA C1 CERRADA")));
  f->close();
  sql(QStringLiteral("UPDATE EstacionesDeTrabajo SET idCaja = 'C2' WHERE idEstacion = '%1'").arg(sesion_.idEstacion));
  f->show();
  EXPECT_EQ(f->CajaEstacion(), QStringLiteral("C2"));
  EXPECT_EQ(f->CajaActuada(), QStringLiteral("C2"));
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" -- CAJA C2 CERRADA"))) << f->windowTitle().toStdString();
  ASSERT_EQ(f->cmbCaja()->count(), 4);
  EXPECT_EQ(f->cmbCaja()->itemText(0), cadena(frmCaja::kEstaCaja) + QStringLiteral(" (C2)"));
  EXPECT_EQ(f->cmbCaja()->itemText(2), QStringLiteral("C1"));
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 0);
  dialogos->montos = {Monto()};
  f->bApertura_Click();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C2' AND "
                                 "idOperacionCaja = 'APERTURA'"))
                .toInt(),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C1'")).toInt(), 2);
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" -- CAJA C2 ABIERTA"))) << f->windowTitle().toStdString();
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 1);
  f->close();
}

// The plain cash-out is the fifth kind of exit, after the four that keep
// their numbers; like its context menu it waits for the workstation's
// register to be open.
TEST_P(VentanaCaja, LaSalidaPreguntaElTipoYLlamaASuOperacion) {
  std::vector<Op> llamadas;
  for (Op op : {Op::DepositoBancario, Op::AvanceEfectivo, Op::SalidaEfectivo})
    OperacionesVentanaCaja::Registrar(op, [&llamadas, op](const OperacionesVentanaCaja::Contexto& c) {
      EXPECT_EQ(c.idCaja, QStringLiteral("C1"));
      llamadas.push_back(op);
      return false;
    });
  auto f = abrir();
  int preguntas = 0;
  qint32 respuesta = 0;
  QStringList opciones;
  f->EstablecerPromptOpciones([&](const QString& titulo, const QStringList& o) {
    EXPECT_EQ(titulo, QStringLiteral("Favor selecciona el tipo de salida"));
    opciones = o;
    ++preguntas;
    return respuesta;
  });
  struct Caso {
    qint32 respuesta;
    bool abierta;
    std::vector<Op> llamadas;
    bool noDisponible;
  };
  const Caso casos[] = {{1, false, {Op::DepositoBancario}, false},
                        {4, false, {Op::AvanceEfectivo}, false},
                        {0, false, {}, false},
                        // The purchases card is not installed here.
                        {3, false, {}, true},
                        // The register is still closed: nothing is paid out.
                        {5, false, {}, false},
                        {5, true, {Op::SalidaEfectivo}, false}};
  bool abierta = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    if (c.abierta && !abierta) {
      dialogos->montos = {Monto()};
      f->bApertura_Click();
      abierta = true;
    }
    llamadas.clear();
    dialogos->mensajes.clear();
    respuesta = c.respuesta;
    f->boton("bSalida")->click();
    EXPECT_EQ(llamadas, c.llamadas);
    EXPECT_EQ(huboMensaje(frmCaja::kOperacionNoDisponible), c.noDisponible);
  }
  EXPECT_EQ(opciones, QStringList({QStringLiteral("Realizar depósito bancario"),
                                   QStringLiteral("Registrar número de planilla de depósito"),
                                   QStringLiteral("Compra o gasto"), QStringLiteral("Avance de efectivo"),
                                   QStringLiteral("Salida o pago en Efectivo")}));
  // Another register chosen: nothing asked, even through the handler.
  preguntas = 0;
  elegir(*f, 2);
  f->bSalida_Click();
  EXPECT_EQ(preguntas, 0);
}

// The rights and the company of the cashier who pays out of the register.
class CajeroDeLaEstacion : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso == SalidaCaja::kPermiso;
  }
  QString CodigoCompania() const override { return QStringLiteral("DEF"); }
  QString SedeCompania() const override { return QStringLiteral("DEF"); }
};

// "Salida o pago en Efectivo" chosen under "Salida" opens the program's
// cash-out card over the window: a payment within the drawer's cash is
// stored, listed and taken from the drawer; one above what is left is
// refused at the card, with nothing written and the drawer as it was.
TEST_P(VentanaCaja, LaSalidaEnEfectivoPagaDesdeLaCajaConSuFicha) {
  sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema, Usuario, RequiereInfo) VALUES "
      "('SALGASTO', 'GASTO', 0, 0, 1, 0)");
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel);
  // The program's workstation is the one of register C1.
  sql(QStringLiteral("UPDATE EstacionesDeTrabajo SET idCaja = 'C1' WHERE idEstacion = '%1'").arg(estacion.idWS()));
  Core::EstablecerAplicacion(&db_, &estacion);
  CajeroDeLaEstacion cajero;
  PrestarServicio<ServiciosSeguridad>(&cajero);
  GavetaDePrueba gaveta;
  ServiciosFichasFramework::Instalar();
  RegistrarFichasMovimientosCaja();
  auto f = abrir();
  f->EstablecerPromptOpciones([](const QString&, const QStringList& o) {
    EXPECT_EQ(o.value(4), QStringLiteral("Salida o pago en Efectivo"));
    return 5;
  });
  dialogos->montos = {Monto(100)};
  f->bApertura_Click();
  CacheCaja cache;
  const auto efectivo = [&] { return CajaVentas(db_, sesion_, cache).EfectivoEnCaja(QStringLiteral("C1")); };
  ASSERT_EQ(efectivo(), Monto(100));
  const auto filas = [this] {
    return cuenta(QStringLiteral("MovimientoCaja WHERE idOperacionCaja = 'SALGASTO' AND idCaja = 'C1'"));
  };
  struct Caso {
    const char* monto;
    bool guardado;
    const char* efectivo;  // in the drawer afterwards
  } casos[] = {{"30", true, "70"}, {"80", false, "70"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.monto);
    guion_.limpiar();
    gaveta.aperturas = 0;
    const int antes = f->rpCaja()->topLevelItemCount();
    bool vista = false;
    auto ficha = alAbrir<frmAgregarMovimientoCaja>([&](frmAgregarMovimientoCaja* d) {
      vista = true;
      d->cmbCodigo()->setFocus();
      d->cmbCodigo()->setEditText(QStringLiteral("SALGASTO"));
      QTest::keyClick(d->cmbCodigo(), Qt::Key_Return);
      d->txtMontoAPagar()->setText(Monto::leerInvariante(QString::fromLatin1(c.monto))->aTextoLocal());
      d->bGuardar_Click();
      if (d->isVisible()) d->hide();
    });
    f->boton("bSalida")->click();
    ficha.reset();
    EXPECT_TRUE(vista);
    EXPECT_EQ(filas(), 1);  // the first payment alone
    EXPECT_EQ(efectivo(), *Monto::leerInvariante(QString::fromLatin1(c.efectivo)));
    EXPECT_EQ(f->rpCaja()->topLevelItemCount(), antes + (c.guardado ? 1 : 0));
    const bool rechazo = std::any_of(guion_.preguntas().begin(), guion_.preguntas().end(), [](const auto& q) {
      return q.texto.startsWith(QStringLiteral("El efectivo en caja (70,00) no alcanza para pagar 80,00"));
    });
    EXPECT_EQ(rechazo, !c.guardado);
    // The drawer opens for the cash that goes out, never for a refusal.
    EXPECT_EQ(gaveta.aperturas, c.guardado ? 1 : 0);
  }
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral(
                "SELECT SUM(Monto) FROM MovimientoCaja WHERE idOperacionCaja = 'SALGASTO'"))),
            Monto(-30));
  ServiciosFichasFramework::Desinstalar();
  RegistroServicios::Retirar<ServiciosSeguridad>();
  Core::EstablecerAplicacion(nullptr, nullptr);
}

TEST_P(VentanaCaja, LaEntradaEsperaQueLaCajaDeLaEstacionEsteAbierta) {
  int entradas = 0;
  OperacionesVentanaCaja::Registrar(Op::Entrada, [&](const OperacionesVentanaCaja::Contexto&) {
    ++entradas;
    return true;
  });
  auto f = abrir();
  f->bEntrada_Click();
  EXPECT_EQ(entradas, 0);
  dialogos->montos = {Monto()};
  f->bApertura_Click();
  f->bEntrada_Click();
  EXPECT_EQ(entradas, 1);
}

TEST_P(VentanaCaja, ElRenglonElegidoMuestraSusDetallesYElRecibo) {
  mov({.operacion = "APERTURA", .monto = "10"});
  mov({.operacion = "PAGOCTA", .monto = "-4"});
  auto f = abrir();
  ASSERT_EQ(f->rpCaja()->topLevelItemCount(), 2);
  struct Caso {
    int fila;
    bool recibo;
  };
  for (const Caso& c : {Caso{0, true}, Caso{1, false}}) {
    SCOPED_TRACE(c.fila);
    f->rpCaja()->setCurrentItem(f->rpCaja()->topLevelItem(c.fila));
    EXPECT_EQ(f->boton("bImprimirRecibo")->isEnabled(), c.recibo);
    EXPECT_FALSE(f->boton("bAnularAdelanto")->isEnabled());
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblFormaDePago"))->text(), QStringLiteral("N/A"));
  }
}

// The payment-form correction gets the chosen movement with the form and
// point its detail labels show (the correction records them as the old
// values).
TEST_P(VentanaCaja, LaCorreccionRecibeElMovimientoConSuFormaYPunto) {
  const qint32 id = mov({.operacion = "APERTURA", .monto = "10"});
  sql(QStringLiteral("UPDATE MovimientoCaja SET idFormaDePago = 'EFECTIVO', idPuntoVenta = 'P1' WHERE idMovimiento = %1")
          .arg(id));
  std::vector<OperacionesVentanaCaja::Contexto> vistos;
  OperacionesVentanaCaja::Registrar(Op::CorregirFormaDePago, [&](const OperacionesVentanaCaja::Contexto& c) {
    vistos.push_back(c);
    return false;
  });
  auto f = abrir();
  f->boton("bCorregirFP")->click();  // nothing chosen: nothing asked
  EXPECT_TRUE(vistos.empty());
  f->rpCaja()->setCurrentItem(f->rpCaja()->topLevelItem(0));
  f->boton("bCorregirFP")->click();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].idMovimiento, id);
  EXPECT_EQ(vistos[0].formaDePago, QStringLiteral("EFECTIVO"));
  EXPECT_EQ(vistos[0].puntoDePago, QStringLiteral("P1"));
  OperacionesVentanaCaja::Quitar(Op::CorregirFormaDePago);
}

// Opened without a key the card is only asked for its codes before it is
// shown: the list must be there already.
TEST_P(VentanaCaja, LlenarLasCajasYaMuestraLaLista) {
  mov({.monto = "10"});
  frmCaja f(&db_, sesion_, dialogos);
  ASSERT_TRUE(f.LlenarCodigo());
  EXPECT_EQ(f.rpCaja()->topLevelItemCount(), 1);
  EXPECT_EQ(f.CajaActuada(), QStringLiteral("C1"));
}

// A closing from the window leaves its shift pending and tries the posting
// at once; with no bank posting installed the cashier is told and the
// shift stays in the list.
// The closing itself tries the banks after its commit and says why the
// shift stays pending; the window does not ask them a second time, and
// keeps the shift chosen in its pending list.
TEST_P(VentanaCaja, ElCierreDejaLaJornadaPendienteYElegidaSinPreguntarDosVeces) {
  auto f = abrir();
  dialogos->montos = {Monto(100)};
  f->bApertura_Click();
  ASSERT_EQ(f->rpCaja()->topLevelItemCount(), 1);
  EXPECT_EQ(f->Saldo(), Monto(100));
  dialogos->montos = {Monto(0)};
  f->bCierre_Click();
  EXPECT_FALSE(dialogos->enTransaccion);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM JornadaCaja WHERE BancosPendiente = 1")).toInt(), 1);
  ASSERT_EQ(f->lstPendientes()->count(), 1);
  EXPECT_EQ(f->lstPendientes()->currentRow(), 0);
  EXPECT_FALSE(huboMensaje(frmCaja::kContabilizacionNoDisponible));
  // The new shift starts empty.
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 0);
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" CERRADA")));
}

// The message that the shift was opened or closed is shown over a window
// whose caption already tells the register's new state.
TEST_P(VentanaCaja, ElTituloDiceElEstadoNuevoAntesDelMensaje) {
  class DialogosConTitulo : public DialogosGrabados {
   public:
    using DialogosGrabados::DialogosGrabados;
    void Informar(const QString& texto, const QString& titulo) override {
      DialogosGrabados::Informar(texto, titulo);
      if (ventana) titulos.push_back(ventana->windowTitle());
    }
    QWidget* ventana = nullptr;
    std::vector<QString> titulos;
  };
  auto propios = std::make_shared<DialogosConTitulo>(db_);
  dialogos = propios;
  auto f = abrir();
  propios->ventana = f.get();
  ASSERT_TRUE(f->windowTitle().endsWith(QStringLiteral(" -- CAJA C1 CERRADA")));
  propios->montos = {Monto(50)};
  f->bApertura_Click();
  ASSERT_FALSE(propios->titulos.empty());
  EXPECT_TRUE(propios->titulos.back().endsWith(QStringLiteral(" -- CAJA C1 ABIERTA"))) << propios->titulos.back().toStdString();
  propios->titulos.clear();
  propios->montos = {Monto(0)};
  f->bCierre_Click();
  ASSERT_FALSE(propios->titulos.empty());
  for (const QString& t : propios->titulos)
    EXPECT_TRUE(t.endsWith(QStringLiteral(" -- CAJA C1 CERRADA"))) << t.toStdString();
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" -- CAJA C1 CERRADA")));
}

// A restaurant's day: a sale, its refund in cash, a cash-out. Everything
// the closing shows once it has committed (the bank posting's word, the
// printed shift, the message that the shift is closed) sits over a window
// that already lists the new, empty shift, not the day just closed.
TEST_P(VentanaCaja, TrasElCierreLaListaYaEsLaDeLaJornadaNueva) {
  class ListaAlImprimir : public IReportesCierre {
   public:
    void TrasCerrar(const QString&, qint32) override {
      filas.push_back(ventana->rpCaja()->topLevelItemCount());
      ingresos.push_back(ventana->TotalIngresos());
    }
    frmCaja* ventana = nullptr;
    std::vector<int> filas;
    std::vector<Monto> ingresos;
  };
  sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)");
  auto f = abrir();
  dialogos->montos = {Monto()};
  f->bApertura_Click();
  for (const char* v : {"'EFECTIVO', 90.25, 1, NULL", "'EFECTIVO', -46.93, 0, NULL", "'EFECTIVO', -12, 0, 'GASTO'"})
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, Entrada, idOperacionCaja, Fecha, "
                       "idCompania, idSedeCompania) VALUES ('C1', %1, '2026-05-02 10:00:00', 'DEF', 'DEF')")
            .arg(QLatin1String(v)));
  elegir(*f, 0);
  ASSERT_EQ(f->rpCaja()->topLevelItemCount(), 4);
  auto reportes = std::make_shared<ListaAlImprimir>();
  reportes->ventana = f.get();
  RegistroServicios::Instalar<IReportesCierre>(reportes);
  dialogos->montos = {Monto()};
  f->bCierre_Click();
  RegistroServicios::Retirar<IReportesCierre>();
  ASSERT_EQ(cuenta(QStringLiteral("JornadaCaja")), 1);
  EXPECT_EQ(reportes->filas, std::vector<int>{0});
  EXPECT_EQ(reportes->ingresos, std::vector<Monto>{Monto()});
  EXPECT_EQ(f->rpCaja()->topLevelItemCount(), 0);
  EXPECT_EQ(f->Saldo(), Monto());
}

// The shop's day through the window: what its totals say before the close
// is what the shift row keeps, and the float it leaves is the next
// opening's balance.
TEST_P(VentanaCaja, LaFilaDelCierreGuardaLosTotalesDeLaVentana) {
  const auto M = [](const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); };
  auto f = abrir();
  dialogos->montos = {M("100")};
  f->bApertura_Click();
  for (const char* v : {"'EFECTIVO', 30, 1", "'TDEBITO', 21.14, 1", "'TCREDITO', 6.54, 1", "'EFECTIVO', -15.66, 0"})
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, Entrada, Fecha, idCompania, "
                       "idSedeCompania) VALUES ('C1', %1, '2026-05-02 10:00:00', 'DEF', 'DEF')")
            .arg(QLatin1String(v)));
  elegir(*f, 0);
  const Monto ingresos = f->TotalIngresos(), egresos = f->TotalEgresos(), saldo = f->Saldo();
  EXPECT_EQ(ingresos, M("157.68"));
  EXPECT_EQ(egresos, M("15.66"));
  EXPECT_EQ(saldo, M("142.02"));
  dialogos->montos = {M("100")};
  f->bCierre_Click();
  ASSERT_EQ(cuenta(QStringLiteral("JornadaCaja")), 1);
  const auto columna = [this](const char* c) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT %1 FROM JornadaCaja").arg(QLatin1String(c))));
  };
  EXPECT_EQ(columna("Ingresos"), std::optional<Monto>(ingresos));
  EXPECT_EQ(columna("Egresos"), std::optional<Monto>(egresos));
  EXPECT_EQ(columna("MontoCierre"), std::optional<Monto>(saldo));
  EXPECT_EQ(columna("SaldoRestante"), std::optional<Monto>(M("100")));
  dialogos->montos = {Monto()};
  f->bApertura_Click();
  ASSERT_EQ(f->rpCaja()->topLevelItemCount(), 1);
  EXPECT_EQ(f->Saldo(), M("100"));
}

class Conteo : public ServiciosCaja {
 public:
  std::vector<QWidget*> duenos;
  Monto ContarDinero(QWidget* dueno) override {
    duenos.push_back(dueno);
    return Monto(5);
  }
};

// The installation opens card 22 as this window and gives its count and
// fiscal printer buttons their services, leaving alone what the program
// installed before.
TEST_P(VentanaCaja, LaInstalacionDaLaFicha22YLasOperacionesPredeterminadas) {
  int fiscal = 0;
  OperacionesVentanaCaja::Registrar(Op::ImpresoraFiscal, [&](const OperacionesVentanaCaja::Contexto&) {
    ++fiscal;
    return false;
  });
  OperacionesVentanaCaja::Quitar(Op::ContarDinero);
  RegistrarCaja();
  EXPECT_TRUE(FabricaFichas::Registrada(frmCaja::kFicha));
  auto conteo = std::make_shared<Conteo>();
  RegistroServicios::Instalar<ServiciosCaja>(conteo);
  auto f = abrir();
  f->boton("bContarDinero")->click();
  f->boton("bFiscal")->click();
  RegistroServicios::Retirar<ServiciosCaja>();
  OperacionesVentanaCaja::Quitar(Op::ImpresoraFiscal);
  OperacionesVentanaCaja::Quitar(Op::ContarDinero);
  EXPECT_EQ(conteo->duenos, std::vector<QWidget*>{f.get()});
  EXPECT_EQ(fiscal, 1);
  EXPECT_FALSE(huboMensaje(frmCaja::kOperacionNoDisponible));
}

// A cashier refused the register window is told which right opens it,
// where the rights window shows it; with no tree row, the plain refusal.
TEST_P(VentanaCaja, LaNegativaDeLaVentanaNombraSuDerecho) {
  dialogos->negados = {frmCaja::kPermiso};
  auto f = abrir();
  EXPECT_FALSE(f->PermisoOK());
  const qint32 permiso = f->property(AperturaFichas::kPropiedadPermiso).toInt();
  EXPECT_EQ(permiso, frmCaja::kPermiso);
  const QString negativa =
      QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema.");
  Core::EstablecerAplicacion(&db_, nullptr);
  EXPECT_EQ(AperturaFichas::TextoSinAcceso(permiso),
            negativa + QStringLiteral("\r\n\r\nPermiso requerido: Caja y Bancos \\ Operaciones \\ Movimiento de Caja"));
  sql("DELETE FROM DetalleArbol WHERE idCategoria = 20045");
  EXPECT_EQ(AperturaFichas::TextoSinAcceso(permiso), negativa);
  EXPECT_EQ(AperturaFichas::TextoSinAcceso(0), negativa);
  Core::EstablecerAplicacion(nullptr, nullptr);
}

class ReportesVistos : public IServicioReportes {
 public:
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
  std::vector<Solicitud> pedidos;
};

// Every item of the report menu reaches its report through the window's
// operation, with the register acted on and the window's caption; the
// movements since the latest closing go back to this workstation's
// register first. The search window and the interval dialog are stand-ins
// that choose shift 3 and the second of May.
TEST_P(VentanaCaja, CadaOpcionDelMenuDeReportesLlegaASuReporte) {
  const qint32 j = jornada("C1", false);
  mov({.operacion = "APERTURA", .monto = "10", .jornada = j});
  mov({.caja = "C2", .operacion = "APERTURA", .monto = "5"});
  ReportesVistos reportes;
  IImpresoraNoFiscalCaja sinFiscal;
  std::vector<OperacionesVentanaCaja::Contexto> vistos;
  OperacionesVentanaCaja::Registrar(Op::Reporte, [&](const OperacionesVentanaCaja::Contexto& c) {
    vistos.push_back(c);
    MenuReportesCaja::Entorno e;
    e.servicio = &reportes;
    e.fiscal = &sinFiscal;
    e.elegirJornada = [j](const QString&, const QString&) { return QString::number(j); };
    e.pedirIntervalo = [](const QString&, QDateTime& desde, QDateTime& hasta, QString& descriptor) {
      desde = QDateTime(QDate(2026, 5, 1), QTime(0, 0));
      hasta = QDateTime(QDate(2026, 5, 31), QTime(0, 0));
      descriptor = QStringLiteral("Mayo");
      return true;
    };
    AccionesReportesCaja::Reporte(db_, sesion_, *dialogos, c, e);
    return false;
  });
  auto f = abrir();
  struct Caso {
    int item;
    int eleccion;  // the register choice before the item
    qint16 numero;
    const char* caja;
    const char* nombre;
  } casos[] = {{0, 2, 3, "C1", "C1"},   {1, 0, 3, "C1", "C1"},   {2, 2, 3, "C2", "C2"},
               {3, 0, 113, "C1", ""},  {4, 2, 113, "C2", ""},   {5, 0, 5, "C1", ""},
               {6, 0, 102, "C1", ""},  {7, 0, 47, "C1", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    elegir(*f, c.eleccion);
    ASSERT_EQ(f->CajaActuada(), c.eleccion == 2 ? QStringLiteral("C2") : QStringLiteral("C1"));
    reportes.pedidos.clear();
    vistos.clear();
    f->findChild<QAction*>(QStringLiteral("mnuR%1").arg(c.item))->trigger();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].opcion, c.item);
    EXPECT_EQ(vistos[0].idCaja, QLatin1String(c.caja));
    ASSERT_EQ(reportes.pedidos.size(), 1u);
    EXPECT_EQ(reportes.pedidos[0].Numero, c.numero);
    if (c.numero == 3) {
      EXPECT_EQ(reportes.pedidos[0].Titulo, f->windowTitle());
      EXPECT_EQ(reportes.pedidos[0].Parametros.LeerTextoMostrado(QStringLiteral("Descripcion1")), QLatin1String(c.nombre));
    }
  }
  EXPECT_FALSE(huboMensaje(frmCaja::kOperacionNoDisponible));
  OperacionesVentanaCaja::Quitar(Op::Reporte);
}

// "Imprimir Recibo" prints the chosen movement's voucher with its kind's
// description and the company's name for money in.
TEST_P(VentanaCaja, ElReciboDelMovimientoElegidoSeImprime) {
  sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('VALEDEP', 'VALE', 1, 0)");
  const qint32 id = mov({.operacion = "VALEDEP", .monto = "12"});
  sql(QStringLiteral("UPDATE MovimientoCaja SET Entrada = 1, Beneficiario = 'ANA', InfoAdic = 'PRESTAMO' WHERE "
                     "idMovimiento = %1").arg(id));
  ReportesVistos reportes;
  PrestarServicio<IServicioReportes>(&reportes);
  OperacionesVentanaCaja::Registrar(Op::ImprimirRecibo, [&](const OperacionesVentanaCaja::Contexto& c) {
    ReciboMovimientoCaja::Imprimir(db_, sesion_, c.idMovimiento, QStringLiteral("MI EMPRESA"), QStringLiteral("Bs"));
    return false;
  });
  auto f = abrir();
  f->rpCaja()->setCurrentItem(f->rpCaja()->topLevelItem(0));
  guion_.responder(vb::OK);
  f->boton("bImprimirRecibo")->click();
  RegistroServicios::Retirar<IServicioReportes>();
  OperacionesVentanaCaja::Quitar(Op::ImprimirRecibo);
  ASSERT_EQ(reportes.pedidos.size(), 1u);
  EXPECT_EQ(reportes.pedidos[0].Numero, 21);
  QVariantMap q;
  for (const auto& [alias, valor] : reportes.pedidos[0].Parametros.ColumnasConstantes()) q.insert(alias, valor);
  EXPECT_EQ(q.value(QStringLiteral("cpoConcepto")).toString(), QStringLiteral("VALE: PRESTAMO (ANA)"));
  EXPECT_EQ(q.value(QStringLiteral("cpoBeneficiario")).toString(), QStringLiteral("MI EMPRESA"));
  EXPECT_TRUE(q.value(QStringLiteral("cpoMontoEnNumeros")).toString().endsWith(QStringLiteral(" Bs")));
}

VELMORA_EN_CADA_MOTOR(VentanaCaja);

}  // namespace
