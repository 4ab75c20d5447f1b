// A closed shift's money posted to the banks on each engine: the bank
// movements it makes and the cash rows each one stands for, annulled rows
// left out, sums of nothing posted as nothing, a refusal or a failure at
// each step leaving the shift pending and untouched, a station killed in
// the middle, two stations at once, and a re-run that posts nothing twice.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>

#include "../../sales/caja/FixtureCaja.h"
#include "BancosDePrueba.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "bancos/PosteoBancosJornada.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class Posteo : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(BancosDePrueba::Tabla());
    // The transfer form and an expense kind of the examples.
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion, RequiereNumero) VALUES ('TRANSF', 'TRANSFERENCIA', 1)");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)");
    bitacora_ = std::make_shared<BitacoraBancos>();
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
    bancos_ = std::make_shared<BancosDePrueba>(db_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }

  qint32 jornada(const char* caja = "C1") {
    sql(QStringLiteral("INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania, BancosPendiente) VALUES ('%1', "
                       "'DEF', 'DEF', 1)")
            .arg(QLatin1String(caja)));
    return valor("SELECT MAX(idJornada) FROM JornadaCaja").toInt();
  }
  // A movement of shift j; its key.
  struct Fila {
    const char* forma;
    const char* operacion;
    const char* monto;
    const char* punto = nullptr;
    const char* cuenta = nullptr;
    const char* documento = nullptr;
    bool anulado = false;
    qint32 banco = 0;
  };
  qint32 fila(qint32 j, const Fila& f) {
    const auto t = [](const char* s) {
      return s ? QStringLiteral("'") + QString::fromLatin1(s) + QStringLiteral("'") : QStringLiteral("NULL");
    };
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, "
                       "idOperacionCaja, Monto, idPuntoVenta, CBDestino, Documento, Anulado, idMovimientoBanco, "
                       "idJornada, Fecha) VALUES ('C1', 'DEF', 'DEF', %1, %2, %3, %4, %5, %6, %7, %8, %9, "
                       "'2026-05-02 10:00:00')")
            .arg(t(f.forma), t(f.operacion), QString::fromLatin1(f.monto), t(f.punto), t(f.cuenta), t(f.documento),
                 QString::number(f.anulado ? 1 : 0),
                 f.banco ? QString::number(f.banco) : QStringLiteral("NULL"), QString::number(j)));
    return valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
  }
  // A bank movement made during the shift (a deposit from the register).
  qint32 bancoPrevio(const char* monto) {
    sql(QStringLiteral("INSERT INTO MovBancoPrueba (id, Operacion, Monto) VALUES (900, 'DEPEFE', %1)")
            .arg(QLatin1String(monto)));
    return 900;
  }
  // The shift of the examples: an opening of 50, 280 cash less 20 change,
  // card takings on two terminals (an annulled one among them), a cheque
  // and a transfer with destination accounts, cash that names an account,
  // an annulled cash advance, a deposit of 60 made during the shift, the
  // closing's withdrawal and the float of 100 left for the next shift.
  qint32 turno() {
    const qint32 j = jornada();
    const qint32 deposito = bancoPrevio("60");
    const Fila filas[] = {
        {"N/A", "APERTURA", "50"},
        {"EFECTIVO", nullptr, "280"},
        {"VUE", nullptr, "-20"},
        {"TDEBITO", nullptr, "150", "P1"},
        {"TCREDITO", nullptr, "50", "P1"},
        {"TDEBITO", nullptr, "100", "P2"},
        {"TDEBITO", nullptr, "30", "P2", nullptr, nullptr, true},
        {"CHQ", nullptr, "40", nullptr, "CB-9", "123"},
        {"TRANSF", nullptr, "25", nullptr, "CB-8", "T-1"},
        {"EFECTIVO", nullptr, "15", nullptr, "CB-7"},
        {"EFECTIVO", "INGRESOCTA", "70", nullptr, nullptr, nullptr, true},
        {"EFECTIVO", "BCODEP", "-60", nullptr, nullptr, nullptr, false, deposito},
        {"N/A", "RETIROCAJA", "-370"},
        {"N/A", "CIERRE", "-100"},
    };
    for (const Fila& f : filas) fila(j, f);
    return j;
  }
  PosteoBancosJornada::Resultado postear(qint32 j, std::shared_ptr<IConstructorMovimientoBanco> b = {}) {
    return PosteoBancosJornada(db_, sesion_, b ? std::move(b) : bancos_).Postear(j);
  }
  // Everything a posting could leave behind.
  QString huella() {
    return valor("SELECT COUNT(*) FROM MovBancoPrueba").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovBancoPrueba WHERE idCaja IS NOT NULL").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoBanco IS NOT NULL").toString() +
           QLatin1Char('|') + valor("SELECT SUM(BancosPendiente) FROM JornadaCaja").toString();
  }
  QString bancoDe(const char* donde) {
    return valor(QStringLiteral("SELECT COALESCE(MAX(b.Operacion), '-') FROM MovimientoCaja m LEFT JOIN "
                                "MovBancoPrueba b ON b.id = m.idMovimientoBanco WHERE ") +
                 QLatin1String(donde))
        .toString();
  }

  std::shared_ptr<BitacoraBancos> bitacora_;
  std::shared_ptr<BancosDePrueba> bancos_;
};

TEST_P(Posteo, UnaJornadaHaceSusMovimientosBancariosYEnlazaLoSumado) {
  lote_ = 7;
  const qint32 j = turno();
  ASSERT_EQ(postear(j), PosteoBancosJornada::Resultado::Posteada);
  EXPECT_FALSE(bancos_->enTransaccion) << "the banks asked while a transaction was open";
  const QString J = QString::number(j);
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  const auto punto = [&](const char* p, const char* m) {
    return QLatin1String(p) + QStringLiteral(" #") + J + QStringLiteral(", Caja: C1, Monto: ") +
           FormatoValores::formatear(M(m), mascara);
  };
  const struct {
    const char* operacion;
    const char* monto;
    const char* punto;
    const char* cuenta;
    const char* documento;
    QString info;
    const char* ajustes;
  } esperados[] = {
      {"POS", "200", "P1", nullptr, nullptr, punto("P1", "200"), "1110"},
      {"POS", "100", "P2", nullptr, nullptr, punto("P2", "100"), "1110"},
      // 50 + 280 - 20 + 15 - 60 - 100: the deposit made in the shift and the
      // float are out of it, the withdrawal and the annulled advance too.
      {"DEPEFE", "165", nullptr, "CB-1", nullptr,
       QStringLiteral("EFECTIVO JORNADA CAJA #") + J + QStringLiteral(", Caja: C1"), "1111"},
      {"DEPCHQ", "40", nullptr, "CB-9", "123", QStringLiteral("CHEQUE JORNADA CAJA #") + J, "0110"},
      {"DEPTRA", "25", nullptr, "CB-8", "T-1", QStringLiteral("DEP/TRANS JORNADA CAJA #") + J, "0110"},
  };
  ASSERT_EQ(valor("SELECT COUNT(*) FROM MovBancoPrueba WHERE id <> 900").toInt(), std::size(esperados));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("SELECT Operacion, Monto, idPunto, idCB, Documento, Info, idCaja, Ajustes FROM MovBancoPrueba "
                     "WHERE id <> 900 ORDER BY id"));
  for (const auto& e : esperados) {
    SCOPED_TRACE(e.info.toStdString());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QLatin1String(e.operacion));
    EXPECT_EQ(Monto::desdeVariant(q.value(1)), M(e.monto));
    EXPECT_EQ(q.value(2).toString(), e.punto ? QLatin1String(e.punto) : QString());
    EXPECT_EQ(q.value(3).toString(), e.cuenta ? QLatin1String(e.cuenta) : QString());
    EXPECT_EQ(q.value(4).toString(), e.documento ? QLatin1String(e.documento) : QString());
    EXPECT_EQ(q.value(5).toString(), e.info);
    EXPECT_EQ(q.value(6).toInt(), -j);
    EXPECT_EQ(q.value(7).toString(), QLatin1String(e.ajustes));
  }
  // Each cash row points to the bank movement it was summed into; annulled
  // rows and the closing's withdrawal to none.
  const struct {
    const char* donde;
    const char* banco;
  } enlaces[] = {
      {"idPuntoVenta = 'P1'", "POS"},
      {"idPuntoVenta = 'P2' AND Anulado = 0", "POS"},
      {"idPuntoVenta = 'P2' AND Anulado = 1", "-"},
      {"idOperacionCaja = 'APERTURA'", "DEPEFE"},
      {"idFormaDePago = 'VUE'", "DEPEFE"},
      {"CBDestino = 'CB-7'", "DEPEFE"},
      {"idOperacionCaja = 'CIERRE'", "DEPEFE"},
      {"idFormaDePago = 'CHQ'", "DEPCHQ"},
      {"idFormaDePago = 'TRANSF'", "DEPTRA"},
      {"idOperacionCaja = 'INGRESOCTA'", "-"},
      {"idOperacionCaja = 'RETIROCAJA'", "-"},
  };
  for (const auto& e : enlaces) EXPECT_EQ(bancoDe(e.donde), QLatin1String(e.banco)) << e.donde;
  EXPECT_NE(valor("SELECT idMovimientoBanco FROM MovimientoCaja WHERE idPuntoVenta = 'P1'").toInt(),
            valor("SELECT MAX(idMovimientoBanco) FROM MovimientoCaja WHERE idPuntoVenta = 'P2'").toInt());
  // The deposit made during the shift keeps its bank movement, now tagged.
  EXPECT_EQ(valor("SELECT idMovimientoBanco FROM MovimientoCaja WHERE idOperacionCaja = 'BCODEP'").toInt(), 900);
  EXPECT_EQ(valor("SELECT idCaja FROM MovBancoPrueba WHERE id = 900").toInt(), -j);
  EXPECT_EQ(valor("SELECT Lote FROM MovBancoPrueba WHERE id = 900").toInt(), 7);
  EXPECT_EQ(valor("SELECT BancosPendiente FROM JornadaCaja").toInt(), 0);
  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  EXPECT_EQ(bitacora_->eventos[0].codigo, j);
  EXPECT_TRUE(bitacora_->eventos[0].enTransaccion);

  // A second run posts nothing twice.
  const QString despues = huella();
  EXPECT_EQ(postear(j), PosteoBancosJornada::Resultado::YaPosteada);
  EXPECT_EQ(huella(), despues);
  EXPECT_EQ(bitacora_->eventos.size(), 1u);
}

TEST_P(Posteo, LasSumasDeCeroOMenosNoHacenMovimientoBancario) {
  const qint32 j = jornada();
  // A card sale refunded on its terminal, and a shift whose cash all went
  // out with a deposit: nothing to post but the pending mark.
  const Fila filas[] = {
      {"TDEBITO", nullptr, "150", "P1"},
      {"TDEBITO", nullptr, "-150", "P1"},
      {"EFECTIVO", nullptr, "40"},
      {"EFECTIVO", "GASTO", "-40"},
      {"CHQ", nullptr, "0", nullptr, "CB-9"},
  };
  for (const Fila& f : filas) fila(j, f);
  ASSERT_EQ(postear(j), PosteoBancosJornada::Resultado::Posteada);
  EXPECT_EQ(cuenta(QStringLiteral("MovBancoPrueba")), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoBanco IS NOT NULL").toInt(), 0);
  EXPECT_EQ(valor("SELECT BancosPendiente FROM JornadaCaja").toInt(), 0);
  EXPECT_TRUE(bancos_->preparados.empty());
}

TEST_P(Posteo, UnaCajaSinCuentaDejaQueLosBancosPidanLaCuenta) {
  sql("UPDATE Cajas SET CuentaBancariaEfectivo = NULL WHERE idCaja = 'C1'");
  const qint32 j = jornada();
  fila(j, {"EFECTIVO", nullptr, "80"});
  ASSERT_EQ(postear(j), PosteoBancosJornada::Resultado::Posteada);
  ASSERT_EQ(bancos_->preparados.size(), 1u);
  EXPECT_TRUE(bancos_->preparados[0].idCB.isEmpty());
  EXPECT_TRUE(bancos_->preparados[0].RestringirCuentasSoloCaja);
  EXPECT_EQ(valor("SELECT idCB FROM MovBancoPrueba").toString(), QStringLiteral("CB-ELEGIDA"));
}

TEST_P(Posteo, SinBancosLaJornadaQuedaPendienteYSeDice) {
  const qint32 j = turno();
  const QString antes = huella();
  EXPECT_EQ(postear(j, std::make_shared<IConstructorMovimientoBanco>()), PosteoBancosJornada::Resultado::NoDisponible);
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(PosteoBancosJornada::Mensaje(PosteoBancosJornada::Resultado::NoDisponible)
                  .contains(QStringLiteral("no está disponible en esta instalación")));
  EXPECT_EQ(postear(j + 50), PosteoBancosJornada::Resultado::NoExiste);
  // Banks installed for the whole program are taken when none is given.
  IConstructorMovimientoBanco::Instalar(bancos_);
  EXPECT_EQ(PosteoBancosJornada(db_, sesion_).Postear(j), PosteoBancosJornada::Resultado::Posteada);
  IConstructorMovimientoBanco::Instalar(nullptr);
  EXPECT_FALSE(IConstructorMovimientoBanco::Instalado()->Disponible());
}

// Whatever stops the posting, nothing of it is left and the shift stays
// pending; the next run posts the whole shift once.
TEST_P(Posteo, UnRechazoOUnFalloEnCualquierPasoNoDejaNadaYLaJornadaSeReintenta) {
  struct Caso {
    const char* nombre;
    int rechazarPreparar = 0;
    int fallarEscribir = 0;
    bool fallarEtiquetas = false;
    bool fallarEvento = false;
    int pasoQueFalla = -1;
    PosteoBancosJornada::Resultado esperado = PosteoBancosJornada::Resultado::Fallida;
  };
  std::vector<Caso> casos;
  for (int k = 1; k <= 5; ++k) {
    casos.push_back({"los bancos no completan un movimiento", k, 0, false, false, -1,
                     PosteoBancosJornada::Resultado::Cancelada});
    casos.push_back({"los bancos no escriben un movimiento", 0, k});
  }
  casos.push_back({"los bancos no etiquetan el depósito", 0, 0, true});
  casos.push_back({"la bitácora no escribe", 0, 0, false, true});
  for (int p = 0; p <= static_cast<int>(PosteoBancosJornada::Paso::Confirmacion); ++p)
    casos.push_back({"un paso falla", 0, 0, false, false, p});

  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(c.rechazarPreparar + c.fallarEscribir + c.pasoQueFalla));
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM MovBancoPrueba");
    sql("DELETE FROM JornadaCaja");
    const qint32 j = turno();
    const QString antes = huella();
    auto b = std::make_shared<BancosDePrueba>(db_);
    b->rechazarPreparar = c.rechazarPreparar;
    b->fallarEscribir = c.fallarEscribir;
    b->fallarEtiquetas = c.fallarEtiquetas;
    bitacora_->fallar = c.fallarEvento;
    PosteoBancosJornada posteo(db_, sesion_, b);
    posteo.AlPaso = [&](PosteoBancosJornada::Paso x) { return static_cast<int>(x) != c.pasoQueFalla; };
    EXPECT_EQ(posteo.Postear(j), c.esperado);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_FALSE(b->enTransaccion);

    bitacora_->fallar = false;
    ASSERT_EQ(postear(j), PosteoBancosJornada::Resultado::Posteada);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovBancoPrueba WHERE id <> 900").toInt(), 5);
    EXPECT_EQ(postear(j), PosteoBancosJornada::Resultado::YaPosteada);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovBancoPrueba WHERE id <> 900").toInt(), 5);
  }
}

TEST_P(Posteo, UnaEstacionMuertaAMitadDelPosteoNoDejaNadaAMedias) {
  for (PosteoBancosJornada::Paso donde :
       {PosteoBancosJornada::Paso::Etiquetas, PosteoBancosJornada::Paso::Enlace, PosteoBancosJornada::Paso::Evento,
        PosteoBancosJornada::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(donde));
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM MovBancoPrueba");
    sql("DELETE FROM JornadaCaja");
    const qint32 j = turno();
    const QString antes = huella();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      int enlaces = 0;
      PosteoBancosJornada posteo(db, sesion_, std::make_shared<BancosDePrueba>(db));
      posteo.AlPaso = [&](PosteoBancosJornada::Paso x) {
        // Halfway: after some bank movements and their links are written.
        if (x == donde && (x != PosteoBancosJornada::Paso::Enlace || ++enlaces == 3)) detenerse();
        return true;
      };
      posteo.Postear(j);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
    ASSERT_EQ(postear(j), PosteoBancosJornada::Resultado::Posteada);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovBancoPrueba WHERE id <> 900").toInt(), 5);
    EXPECT_EQ(valor("SELECT BancosPendiente FROM JornadaCaja").toInt(), 0);
  }
}

TEST_P(Posteo, DosEstacionesPosteanLaJornadaUnaSolaVez) {
  const qint32 j = turno();
  // While the banks ask this station's questions, another station posts
  // the same shift to the end.
  struct Intercalado : BancosDePrueba {
    using BancosDePrueba::BancosDePrueba;
    std::function<void()> antes;
    bool Preparar(PedidoMovimientoBanco& p) override {
      if (antes) std::exchange(antes, nullptr)();
      return BancosDePrueba::Preparar(p);
    }
  };
  auto b = std::make_shared<Intercalado>(db_);
  PosteoBancosJornada::Resultado otra{};
  b->antes = [&] {
    EnConexionPropia(base(), [&](clsDB& db) {
      otra = PosteoBancosJornada(db, sesion_, std::make_shared<BancosDePrueba>(db)).Postear(j);
    });
  };
  EXPECT_EQ(postear(j, b), PosteoBancosJornada::Resultado::YaPosteada);
  EXPECT_EQ(otra, PosteoBancosJornada::Resultado::Posteada);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovBancoPrueba WHERE id <> 900").toInt(), 5);
  EXPECT_EQ(bitacora_->eventos.size(), 1u);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Posteo);
