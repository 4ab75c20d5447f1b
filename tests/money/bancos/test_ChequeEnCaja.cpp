// A cheque collected into a register and deposited from the bank movements
// window, on each engine: it leaves the register with the deposit, the
// shift's closing never deposits it again (the bank holds it once), the
// closing shows a cheque number the bank already has before depositing it,
// deposits that cannot take the cheque are refused before anything is
// written, a failure or a killed station at each step leaves nothing, two
// stations never take one cheque twice, and deleting the deposit puts the
// cheque back while its shift is open.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "BancosDePrueba.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "RegistroServicios.h"
#include "bancos/AltaMovimientoBancoCuenta.h"
#include "bancos/ConstructorMovimientoBanco.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/MovimientosBancoCuenta.h"
#include "bancos/PosteoBancosJornada.h"
#include "caja/AperturaCaja.h"
#include "caja/BloqueoCaja.h"
#include "caja/CierreCaja.h"
#include "caja/IVentanasCaja.h"
#include "caja/SaldoCaja.h"
#include "pagos/clsRenglonFormaDePago.h"

namespace {

Monto Dinero(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// The bank movement dialog as the office fills it for a cheque deposit:
// the number and the amount typed, nothing else asked.
class DialogoDeposito : public IDialogoMovimientoBanco {
 public:
  explicit DialogoDeposito(clsDB& db) : db_(db) {}
  QString documento = QStringLiteral("1234");
  Monto monto = Dinero("50");
  bool enTransaccion = false;
  int preguntas = 0;
  bool Disponible() const override { return true; }
  bool Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) override {
    ++preguntas;
    if (db_.NivelTransaccion() > 0) enTransaccion = true;
    r.idCB = p.idCB;
    r.Monto = p.PedirMonto ? monto : p.Monto;
    r.Documento = p.PedirDocumento ? documento : p.Documento;
    r.Concepto = QStringLiteral("DEPOSITO DEL DIA");
    return true;
  }

 private:
  clsDB& db_;
};

// The duplicate list as the cashier answers it.
class DuplicadosRespondidos : public IVentanasCaja {
 public:
  bool continuar = false;
  std::vector<QString> referencias;
  bool ConfirmarReferenciaDuplicada(QWidget*, const QString& referencia,
                                    const std::vector<MovimientoBanco>& encontrados) override {
    referencias.push_back(referencia + QLatin1Char('#') + QString::number(encontrados.size()));
    return continuar;
  }
  void MostrarPlanillaDeposito(QWidget*) override {}
  void MostrarPagosVenta(qint32, const Monto&) override {}
};

class ChequeDepositado : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<BitacoraBancos>());
    duplicados_ = std::make_shared<DuplicadosRespondidos>();
    RegistroServicios::Instalar<IVentanasCaja>(duplicados_);
    dialogo_ = std::make_shared<DialogoDeposito>(db_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasCaja>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }

  void abrir(clsDB& db) {
    DialogosGrabados a(db);
    a.montos = {Monto()};
    ASSERT_EQ(AperturaCaja(db, sesion_, a, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
  }
  void abrir() { abrir(db_); }
  // A payment collected as the till writes it: the cheque with its number,
  // bank and destination account, and cash.
  void cobrar(const char* numero = "1234", const char* cheque = "50", const char* efectivo = "10") {
    clsRenglonFormaDePago pagos;
    pagos.SetSesion(sesion_);
    pagos.SetCacheCaja(&cache_);
    LineaFormaDePago c;
    c.idFormaDePago = QStringLiteral("CHQ");
    c.RequiereBanco = c.RequiereNumero = true;
    c.idBanco = QStringLiteral("DEF");
    c.Numero = QString::fromLatin1(numero);
    c.idCBDestino = QStringLiteral("CB-1");
    c.Monto = Dinero(cheque);
    pagos.AgregarLinea(c);
    if (efectivo) {
      LineaFormaDePago e;
      e.idFormaDePago = QStringLiteral("EFECTIVO");
      e.Monto = Dinero(efectivo);
      pagos.AgregarLinea(e);
    }
    pagos.SetAPagar(Dinero(cheque) + (efectivo ? Dinero(efectivo) : Monto()));
    QString caja = QStringLiteral("C1");
    ASSERT_EQ(db_.EjecutarTransaccion([&] {
      return BloqueoCaja(db_, sesion_, cache_).Tomar(caja).isEmpty() &&
             pagos.AgregarRenglonesVenta(db_, 0, caja, false, true);
    }),
              clsDB::FinTransaccion::Confirmada)
        << pagos.UltimoMotivo().toStdString();
  }
  MovimientosBancoCuenta ventanaBancos(clsDB& db, std::shared_ptr<AltaMovimientoBancoCuenta> alta = {}) {
    if (!alta) alta = std::make_shared<AltaMovimientoBancoCuenta>(db, sesion_, dialogo_);
    return MovimientosBancoCuenta(db, sesion_, [](qint32) { return true; }, std::move(alta));
  }
  // "Depósito de cheques" recorded in the bank movements window on CB-1.
  qint32 depositar(std::shared_ptr<AltaMovimientoBancoCuenta> alta = {}) {
    return ventanaBancos(db_, std::move(alta)).Agregar(QStringLiteral("CB-1"), QStringLiteral("DEPCHQ"), 1);
  }
  std::shared_ptr<ConstructorMovimientoBanco> bancos() {
    return std::make_shared<ConstructorMovimientoBanco>([this] { return &db_; }, [this] { return sesion_; },
                                                        dialogo_);
  }
  qint32 cerrar() {
    DialogosGrabados c(db_);
    c.montos = {Monto()};
    CierreCaja cierre(db_, sesion_, c, {}, cache_);
    cierre.UsarBancos(bancos());
    EXPECT_EQ(cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Cerrada);
    EXPECT_FALSE(c.enTransaccion);
    return cierre.UltimaJornada().idJornada;
  }
  Monto totalBanco() {
    const auto c = ventanaBancos(db_).Cargar(QStringLiteral("CB-1"));
    EXPECT_TRUE(c);
    return c ? c->Total : Monto(-1);
  }
  Monto chequesEnCaja() {
    return SaldoCaja(db_, sesion_).SaldoFormaDePago(QStringLiteral("C1"), 0, QStringLiteral("CHQ")).value_or(Monto(-1));
  }
  qint32 depositosDelCheque() {
    return valor("SELECT COUNT(*) FROM MovimientoBancos WHERE idOperacionBanco = 'DEPCHQ' AND Documento = '1234'")
        .toInt();
  }
  // Everything a deposit could leave behind.
  QString huella() {
    return valor("SELECT COUNT(*) FROM MovimientoBancos").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoBanco IS NOT NULL").toString();
  }

  std::shared_ptr<DuplicadosRespondidos> duplicados_;
  std::shared_ptr<DialogoDeposito> dialogo_;
};

// The back office's day: 50 by cheque and 10 in cash, the cheque deposited
// from the bank window, the shift closed. The bank holds 60, not 110.
TEST_P(ChequeDepositado, ElChequeDepositadoDesdeElBancoSaleDeLaCajaYElCierreNoLoDepositaOtraVez) {
  abrir();
  cobrar();
  EXPECT_EQ(chequesEnCaja(), Dinero("50"));
  const qint32 deposito = depositar();
  ASSERT_GT(deposito, 0) << (guion_.preguntas().empty() ? std::string() : guion_.ultima().texto.toStdString());
  EXPECT_FALSE(dialogo_->enTransaccion);
  EXPECT_EQ(totalBanco(), Dinero("50"));
  // The cheque is out of the drawer, and its row points to the deposit.
  EXPECT_EQ(chequesEnCaja(), Monto());
  EXPECT_EQ(valor("SELECT idMovimientoBanco FROM MovimientoCaja WHERE idFormaDePago = 'CHQ' AND Monto > 0").toInt(),
            deposito);
  QSqlQuery s(db());
  ASSERT_TRUE(s.exec("SELECT idCaja, idOperacionCaja, Monto, Documento, idMovimientoBanco, Entrada FROM "
                     "MovimientoCaja WHERE idFormaDePago = 'CHQ' AND Monto < 0") &&
              s.next());
  EXPECT_EQ(s.value(0).toString(), QStringLiteral("C1"));
  EXPECT_EQ(s.value(1).toString(), QStringLiteral("BCODEP"));
  EXPECT_EQ(Monto::desdeVariant(s.value(2)), Dinero("-50"));
  EXPECT_EQ(s.value(3).toString(), QStringLiteral("1234"));
  EXPECT_EQ(s.value(4).toInt(), deposito);
  EXPECT_EQ(s.value(5).toInt(), 0);
  EXPECT_FALSE(s.next());

  const qint32 j = cerrar();
  EXPECT_EQ(valor("SELECT BancosPendiente FROM JornadaCaja WHERE idJornada = " + QString::number(j)).toInt(), 0);
  EXPECT_EQ(depositosDelCheque(), 1);
  EXPECT_EQ(totalBanco(), Dinero("60"));
  // The deposit belongs to the shift it took the cheque from.
  EXPECT_EQ(valor("SELECT idCaja FROM MovimientoBancos WHERE idMovimiento = " + QString::number(deposito)).toInt(), -j);
  EXPECT_TRUE(duplicados_->referencias.empty());
}

// A cheque the bank already has under its number (deposited before this
// version, or by hand with another text) is shown at the closing; the
// cashier who says it is in the bank keeps it out of the closing's
// deposits, one who goes on deposits it.
TEST_P(ChequeDepositado, ElCierreMuestraUnChequeQueElBancoYaTieneAntesDeDepositarlo) {
  for (const bool continuar : {false, true}) {
    SCOPED_TRACE(continuar);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM MovimientoBancos");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    duplicados_->referencias.clear();
    duplicados_->continuar = continuar;
    abrir();
    cobrar();
    sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, FechaLiberacion, Documento, "
        "Conciliado, DiferenciaConciliado, Ventana, idCompania, idSedeCompania, Anulado) VALUES ('CB-1', 'DEPCHQ', 1, "
        "50, '2026-05-02 09:00:00', '2026-05-02 09:00:00', '1234', 1, 0, 1, 'DEF', 'DEF', 0)");
    cerrar();
    EXPECT_EQ(duplicados_->referencias, std::vector<QString>{QStringLiteral("1234#1")});
    EXPECT_EQ(depositosDelCheque(), continuar ? 2 : 1);
    EXPECT_EQ(totalBanco(), continuar ? Dinero("110") : Dinero("60"));
    EXPECT_EQ(valor("SELECT SUM(BancosPendiente) FROM JornadaCaja").toInt(), 0);
  }
}

// What a deposit cannot take is refused, with its reason, before anything
// is written; a number no register holds is an ordinary deposit.
TEST_P(ChequeDepositado, UnDepositoQueNoPuedeTomarElChequeSeRechazaSinEscribirNada) {
  struct Caso {
    const char* nombre;
    const char* cheque;
    const char* documento;
    const char* monto;
    bool segundoCheque;
    const char* dice;
  };
  const Caso casos[] = {
      {"otro monto", "1234", "1234", "40", false, "El cheque 1234 está en la caja C1 por 50,00"},
      {"dos cheques del mismo número", "1234", "1234", "50", true, "Hay 2 cheques número 1234"},
      {"en minúsculas", "CH77", "ch77", "40", false, "El cheque CH77 está en la caja C1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM MovimientoBancos");
    sql("DELETE FROM CajasEstado");
    guion_.limpiar();
    abrir();
    cobrar(c.cheque);
    if (c.segundoCheque) cobrar(c.cheque, "50", nullptr);
    dialogo_->documento = QString::fromLatin1(c.documento);
    dialogo_->monto = Dinero(c.monto);
    const QString antes = huella();
    EXPECT_EQ(depositar(), 0);
    EXPECT_EQ(huella(), antes);
    ASSERT_FALSE(guion_.preguntas().empty());
    EXPECT_TRUE(guion_.ultima().texto.contains(QString::fromUtf8(c.dice))) << guion_.ultima().texto.toStdString();
  }

  sql("DELETE FROM MovimientoCaja");
  sql("DELETE FROM CajasEstado");
  abrir();
  cobrar();
  dialogo_->documento = QStringLiteral("9999");
  dialogo_->monto = Dinero("75");
  ASSERT_GT(depositar(), 0);
  EXPECT_EQ(chequesEnCaja(), Dinero("50"));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoBanco IS NOT NULL").toInt(), 0);
}

// A cheque whose shift was closed but not yet posted to the banks is no
// longer in the drawer: the deposit takes it from the posting only.
TEST_P(ChequeDepositado, UnChequeDeUnaJornadaCerradaSinPostearSoloSeQuitaDelPosteo) {
  abrir();
  cobrar();
  {
    auto sinBancos = std::make_shared<BancosDePrueba>(db_);
    sinBancos->rechazarPreparar = 1;
    DialogosGrabados c(db_);
    c.montos = {Monto()};
    CierreCaja cierre(db_, sesion_, c, {}, cache_);
    cierre.UsarBancos(sinBancos);
    ASSERT_EQ(cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Cerrada);
  }
  const qint32 j = valor("SELECT MAX(idJornada) FROM JornadaCaja").toInt();
  ASSERT_EQ(valor("SELECT BancosPendiente FROM JornadaCaja").toInt(), 1);
  const qint32 filas = cuenta(QStringLiteral("MovimientoCaja"));
  ASSERT_GT(depositar(), 0);
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), filas);
  ASSERT_EQ(PosteoBancosJornada(db_, sesion_, bancos()).Postear(j), PosteoBancosJornada::Resultado::Posteada);
  EXPECT_EQ(depositosDelCheque(), 1);
  EXPECT_EQ(totalBanco(), Dinero("60"));
}

// Whatever stops the deposit, neither the bank movement nor the cheque's
// rows change; the deposit can then be made.
TEST_P(ChequeDepositado, UnFalloEnCadaPasoNoDejaNadaYElDepositoSeRepite) {
  abrir();
  cobrar();
  const QString antes = huella();
  for (const auto p : {AltaMovimientoBancoCuenta::Paso::Inicio, AltaMovimientoBancoCuenta::Paso::Banco, AltaMovimientoBancoCuenta::Paso::Cheque,
                       AltaMovimientoBancoCuenta::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(p));
    auto alta = std::make_shared<AltaMovimientoBancoCuenta>(db_, sesion_, dialogo_);
    alta->AlPaso = [p](AltaMovimientoBancoCuenta::Paso x) { return x != p; };
    guion_.limpiar();
    EXPECT_EQ(depositar(alta), 0);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    ASSERT_FALSE(guion_.preguntas().empty());
    EXPECT_TRUE(guion_.ultima().texto.startsWith(QStringLiteral("No se pudo registrar el movimiento bancario")));
  }
  ASSERT_GT(depositar(), 0);
  EXPECT_EQ(chequesEnCaja(), Monto());
}

TEST_P(ChequeDepositado, UnaEstacionMuertaAMitadDelDepositoNoDejaNada) {
  abrir();
  cobrar();
  const QString antes = huella();
  for (const auto donde : {AltaMovimientoBancoCuenta::Paso::Cheque, AltaMovimientoBancoCuenta::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(donde));
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto alta = std::make_shared<AltaMovimientoBancoCuenta>(db, sesion_, std::make_shared<DialogoDeposito>(db));
      alta->AlPaso = [&](AltaMovimientoBancoCuenta::Paso x) {
        // At Confirmacion the cheque's rows are written too.
        if (x == donde) detenerse();
        return true;
      };
      ventanaBancos(db, alta).Agregar(QStringLiteral("CB-1"), QStringLiteral("DEPCHQ"), 1);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
  ASSERT_GT(depositar(), 0);
  EXPECT_EQ(chequesEnCaja(), Monto());
}

// Two offices deposit the one cheque at once: the first takes it, the
// second is told and leaves no bank movement. A closing between the
// dialog and the deposit leaves it to the posting instead.
TEST_P(ChequeDepositado, DosEstacionesNoTomanElMismoChequeDosVeces) {
  abrir();
  cobrar();
  // The other station works once this one found the cheque and before it
  // begins writing.
  std::function<void()> otraEstacion;
  const auto alta = [&] {
    auto a = std::make_shared<AltaMovimientoBancoCuenta>(db_, sesion_, dialogo_);
    a->AlPaso = [&](AltaMovimientoBancoCuenta::Paso x) {
      if (x == AltaMovimientoBancoCuenta::Paso::Inicio && otraEstacion) std::exchange(otraEstacion, nullptr)();
      return true;
    };
    return a;
  };
  qint32 otra = 0;
  otraEstacion = [&] {
    EnConexionPropia(base(), [&](clsDB& db) {
      auto a = std::make_shared<AltaMovimientoBancoCuenta>(db, sesion_, std::make_shared<DialogoDeposito>(db));
      otra = ventanaBancos(db, a).Agregar(QStringLiteral("CB-1"), QStringLiteral("DEPCHQ"), 1);
    });
  };
  guion_.limpiar();
  EXPECT_EQ(depositar(alta()), 0);
  EXPECT_GT(otra, 0);
  ASSERT_FALSE(guion_.preguntas().empty());
  EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("otra estación lo depositó")))
      << guion_.ultima().texto.toStdString();
  EXPECT_EQ(depositosDelCheque(), 1);
  EXPECT_EQ(chequesEnCaja(), Monto());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'BCODEP'").toInt(), 1);

  // The register closed by another station meanwhile: the deposit fails as
  // a whole and, tried again, takes the cheque from the closed shift's
  // posting.
  sql("DELETE FROM MovimientoCaja");
  sql("DELETE FROM MovimientoBancos");
  sql("DELETE FROM JornadaCaja");
  sql("DELETE FROM CajasEstado");
  cache_.Olvidar(QStringLiteral("C1"));
  abrir();
  cobrar();
  otraEstacion = [&] {
    EnConexionPropia(base(), [&](clsDB& db) {
      DialogosGrabados c(db);
      c.montos = {Monto()};
      CacheCaja cache;
      auto sinBancos = std::make_shared<BancosDePrueba>(db);
      sinBancos->rechazarPreparar = 1;
      CierreCaja cierre(db, sesion_, c, {}, cache);
      cierre.UsarBancos(sinBancos);
      EXPECT_EQ(cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Cerrada);
    });
  };
  guion_.limpiar();
  EXPECT_EQ(depositar(alta()), 0);
  ASSERT_FALSE(guion_.preguntas().empty());
  EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("Caja Cerrada"))) << guion_.ultima().texto.toStdString();
  EXPECT_EQ(depositosDelCheque(), 0);
  const qint32 deposito = depositar();
  ASSERT_GT(deposito, 0);
  EXPECT_EQ(valor("SELECT idMovimientoBanco FROM MovimientoCaja WHERE idFormaDePago = 'CHQ' AND Monto > 0").toInt(),
            deposito);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'BCODEP'").toInt(), 0);
}

// The deposit deleted in the bank window gives the cheque back to its
// register while the shift is open, and the closing then deposits it;
// once the shift is closed the deposit is no longer deleted.
TEST_P(ChequeDepositado, EliminarElDepositoDevuelveElChequeALaCajaMientrasLaJornadaSigaAbierta) {
  abrir();
  cobrar();
  const qint32 deposito = depositar();
  ASSERT_GT(deposito, 0);
  EXPECT_EQ(ventanaBancos(db_).Eliminar(deposito), MovimientosBancoCuenta::Eliminacion::Eliminado);
  EXPECT_EQ(chequesEnCaja(), Dinero("50"));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoBanco IS NOT NULL AND Anulado = 0").toInt(), 0);
  cerrar();
  EXPECT_EQ(depositosDelCheque(), 1);
  EXPECT_EQ(totalBanco(), Dinero("60"));

  sql("DELETE FROM MovimientoCaja");
  sql("DELETE FROM MovimientoBancos");
  sql("DELETE FROM JornadaCaja");
  sql("DELETE FROM CajasEstado");
  abrir();
  cobrar();
  const qint32 otro = depositar();
  ASSERT_GT(otro, 0);
  cerrar();
  const QString antes = huella();
  EXPECT_EQ(ventanaBancos(db_).Eliminar(otro), MovimientosBancoCuenta::Eliminacion::Rechazado);
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(totalBanco(), Dinero("60"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ChequeDepositado);
