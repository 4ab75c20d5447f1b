// What a generation asks before its transaction, on each engine: the
// confirmation (No by default), and the period's purchases that lack their
// classification, one at a time, offered for correction until none is
// left or the user answers No; a look-up that cannot run stops the run
// after three tries instead of asking for ever.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaCorrida.h"

namespace {

class Preguntas : public PruebaCorrida {
 protected:
  void SetUp() override {
    PruebaCorrida::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRO1', 'PROVEEDOR UNO')");
  }
  qint32 compra(const char* compania, const char* creada, const char* tipo, const char* subtipo,
                const char* descripcion = "COMPRA") {
    auto texto = [](const char* t) { return t ? u'\'' + QString::fromUtf8(t) + u'\'' : QStringLiteral("NULL"); };
    sql(QStringLiteral("INSERT INTO Compras (idCompania, idProveedor, FechaCreacion, Descripcion, "
                       "TipoHechoEconomicoCompra, SubTipoHechoEconomicoCompra) VALUES ('%1', 'PRO1', '%2', '%3', %4, "
                       "%5)")
            .arg(QLatin1String(compania), QLatin1String(creada), QString::fromUtf8(descripcion), texto(tipo),
                 texto(subtipo)));
    return valor("SELECT MAX(idCompra) FROM Compras").toInt();
  }
  MensajesGuionados mensajes_;
};

TEST_P(Preguntas, LaConfirmacionEsSiONoConNoPorDefecto) {
  mensajes_.responder(vb::No).responder(vb::Yes);
  EXPECT_FALSE(CorridaPreAsientos::ConfirmarGeneracion());
  EXPECT_TRUE(CorridaPreAsientos::ConfirmarGeneracion());
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  const auto& p = mensajes_.preguntas()[0];
  EXPECT_EQ(p.texto, QStringLiteral("¿Seguro desea generar los movimientos de este período?"));
  EXPECT_EQ(p.titulo, QStringLiteral("Confirmar"));
  EXPECT_EQ(p.estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
}

TEST_P(Preguntas, SinComprasIncompletasDelPeriodoNoSePreguntaNada) {
  compra("C1", "2026-02-20 10:00:00", "CMP", "DEF");             // classified
  compra("C1", "2026-02-10 10:00:00", nullptr, nullptr);         // first fortnight
  compra("C1", "2026-03-01 00:00:00", nullptr, nullptr);         // next month
  compra("C2", "2026-02-20 10:00:00", nullptr, nullptr);         // another company
  EXPECT_TRUE(CorridaPreAsientos::VerificarComprasIncompletas(db_, periodo_, {}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(Preguntas, CadaCompraIncompletaSeOfreceHastaQueNoQuedeNinguna) {
  const qint32 a = compra("C1", "2026-02-16 00:00:00", nullptr, "DEF", "MERCANCIA");
  const qint32 b = compra("C1", "2026-02-28 23:59:00", "CMP", "", "SERVICIOS");
  mensajes_.responder(vb::Yes).responder(vb::Yes);
  QStringList abiertas;
  // The card the user opens corrects the purchase.
  const auto abrir = [&](const QString& id) {
    abiertas << id;
    sql(QStringLiteral("UPDATE Compras SET TipoHechoEconomicoCompra = 'CMP', SubTipoHechoEconomicoCompra = 'DEF' "
                       "WHERE idCompra = %1")
            .arg(id));
  };
  EXPECT_TRUE(CorridaPreAsientos::VerificarComprasIncompletas(db_, periodo_, abrir));
  EXPECT_EQ(abiertas, QStringList({QString::number(a), QString::number(b)}));
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  const auto& p = mensajes_.preguntas()[0];
  EXPECT_EQ(p.titulo, QStringLiteral("Datos incompletos"));
  EXPECT_EQ(p.estilo, vb::YesNo | vb::Question);
  EXPECT_EQ(p.texto, QStringLiteral("Se encontró al menos una compra con los datos contables incompletos:\n\n"
                                    "Código: %1\nDescripción: MERCANCIA\nProveedor: PRO1\n\n"
                                    "¿Desea abrir la compra para corregirla?")
                         .arg(a));
}

TEST_P(Preguntas, ResponderNoDetieneLaCorridaSinAbrirNada) {
  compra("C1", "2026-02-20 10:00:00", nullptr, nullptr);
  mensajes_.responder(vb::No);
  bool abierta = false;
  EXPECT_FALSE(CorridaPreAsientos::VerificarComprasIncompletas(db_, periodo_, [&](const QString&) { abierta = true; }));
  EXPECT_FALSE(abierta);
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

TEST_P(Preguntas, UnaConsultaQueNoSePuedeHacerSeIntentaTresVecesYDetiene) {
  // The purchases are out of reach under another name for the while.
  sql(motor() == MotorPrueba::SQLite ? "ALTER TABLE Compras RENAME TO ComprasFuera"
                                     : "RENAME TABLE Compras TO ComprasFuera");
  const qint64 antes = db_.SentenciasEnviadas();
  EXPECT_FALSE(CorridaPreAsientos::VerificarComprasIncompletas(db_, periodo_, {}));
  EXPECT_EQ(db_.SentenciasEnviadas() - antes, CorridaPreAsientos::kIntentosConsultaCompras);
  // Only the last failure reached the user, and nothing was asked.
  EXPECT_LE(mensajes_.preguntas().size(), 1u);
  for (const auto& p : mensajes_.preguntas()) EXPECT_NE(p.titulo, QStringLiteral("Datos incompletos"));
  sql(motor() == MotorPrueba::SQLite ? "ALTER TABLE ComprasFuera RENAME TO Compras"
                                     : "RENAME TABLE ComprasFuera TO Compras");
}

VELMORA_EN_CADA_MOTOR(Preguntas);

}  // namespace
