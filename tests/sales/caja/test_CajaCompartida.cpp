// Two tills on one register: the station that finds its register open at
// another station is told once a shift which station holds it, and nothing
// is refused; on each engine.
#include <gtest/gtest.h>

#include "FixtureCaja.h"
#include "IdentificadoresReales.h"
#include "caja/CajaCompartida.h"

namespace {

class CajaDeDosEstaciones : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('%1', 'ESTACION 2', "
                       "'C1')")
            .arg(reales::Estacion(2)));
  }
  // An opening or a closing of C1 written at station `n` (0: none named).
  void en(int n, const char* operacion) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, Entrada, "
                       "idCompania, idSedeCompania, Estacion, Fecha) VALUES ('C1', '%1', 'EFECTIVO', 0, 0, 'DEF', "
                       "'DEF', %2, '2026-05-02 08:00:00')")
            .arg(QLatin1String(operacion),
                 n ? u'\'' + reales::Estacion(n) + u'\'' : QStringLiteral("NULL")));
  }
  QString aviso(int estacion) {
    SesionCaja s = sesion_;
    s.idEstacion = reales::Estacion(estacion);
    return CajaCompartida(db_, s, cache_).Aviso(QStringLiteral("C1"));
  }
};

TEST_P(CajaDeDosEstaciones, SeDiceUnaVezPorJornadaQueEstacionTieneLaCaja) {
  EXPECT_EQ(aviso(2), QString()) << "a closed register";
  en(1, "APERTURA");
  EXPECT_EQ(aviso(1), QString()) << "the station that opened it";
  const QString texto = aviso(2);
  EXPECT_EQ(texto, CajaCompartida::Texto(QStringLiteral("C1"), QStringLiteral("ESTACION 1")));
  EXPECT_TRUE(texto.contains(QStringLiteral("\"Cajas\""))) << texto.toStdString();
  EXPECT_EQ(aviso(2), QString()) << "told once";
  // A third station, unnamed in the stations' list, is told the opener too;
  // the opener, told of nobody.
  EXPECT_EQ(aviso(3), CajaCompartida::Texto(QStringLiteral("C1"), QStringLiteral("ESTACION 1")));
  EXPECT_EQ(aviso(1), QString());

  // Closed, and opened at station 2 (where no station is named, nobody is
  // told); the next shift is told again, naming its own opener.
  en(0, "CIERRE");
  EXPECT_EQ(aviso(2), QString());
  en(2, "APERTURA");
  EXPECT_EQ(aviso(1), CajaCompartida::Texto(QStringLiteral("C1"), QStringLiteral("ESTACION 2")));
  EXPECT_EQ(aviso(5), CajaCompartida::Texto(QStringLiteral("C1"), QStringLiteral("ESTACION 2")));
  en(0, "CIERRE");
  en(5, "APERTURA");
  EXPECT_EQ(aviso(1), CajaCompartida::Texto(QStringLiteral("C1"), reales::Estacion(5)))
      << "a station not in the list is named by its code";
  en(0, "CIERRE");
  en(0, "APERTURA");
  EXPECT_EQ(aviso(1), QString()) << "an opening that names no station";
}

// A sale into the register is told through the prompt service, once, never
// while a transaction is open (then it is left for the next use).
TEST_P(CajaDeDosEstaciones, LaVentaSeEnteraUnaVezFueraDeUnaTransaccion) {
  SesionCaja s = sesion_;
  s.idEstacion = reales::Estacion(2);
  en(1, "APERTURA");
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(CajaCompartida(db_, s, cache_).Avisar(QString()));
  db_.vCommitTrans();
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_TRUE(CajaCompartida(db_, s, cache_).Avisar(QString())) << "the station's own register, C1";
  EXPECT_FALSE(CajaCompartida(db_, s, cache_).Avisar(QStringLiteral("C1")));
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().titulo, CajaCompartida::kTitulo);
  EXPECT_EQ(guion_.ultima().estilo, vb::Information);
  EXPECT_EQ(guion_.ultima().texto, CajaCompartida::Texto(QStringLiteral("C1"), QStringLiteral("ESTACION 1")));
  // The station that opened it hears nothing.
  EXPECT_FALSE(CajaCompartida(db_, sesion_, cache_).Avisar(QString()));
  EXPECT_EQ(guion_.preguntas().size(), 1u);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CajaDeDosEstaciones);
