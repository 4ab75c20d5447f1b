// The check-out as the reception drives it, with the point of sale, the
// cash register and the history scripted: what is asked in which case and
// what is written after each answer; "Otra Factura" touching no attention;
// the settle button of the reception window.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>

#include "PruebaCobro.h"
#include "clinica/ui/CobroAtencionQt.h"
#include "clinica/ui/frmAtencion.h"

namespace {

// The point of sale and the register's state, scripted.
class CobroGuionado : public CobroAtencionQt {
 public:
  using CobroAtencionQt::CobroAtencionQt;
  QStringList pos;
  QStringList especialistas;  // the visit's specialist each sale started with
  bool posMostrado = true;
  qint32 ventaHecha = 0;
  std::optional<bool> caja = true;
  bool posReal = false;
  std::function<void()> mientrasPos;  // what another station does meanwhile
  bool FacturarContado(const QString& c, const QString& p, qint32 pendiente, qint32& venta, bool sinPreset,
                       QObject* dueno) override {
    if (posReal) return CobroAtencionQt::FacturarContado(c, p, pendiente, venta, sinPreset, dueno);
    pos << QStringLiteral("%1/%2/%3%4").arg(c, p).arg(pendiente).arg(sinPreset ? QStringLiteral(" vacio") : QString());
    especialistas << EspecialistaAtencion();
    if (mientrasPos) mientrasPos();
    venta = posMostrado ? ventaHecha : 0;
    return posMostrado;
  }
  std::optional<bool> CajaAbierta() override { return caja; }
  // Every message is shown with no transaction open on the station.
  clsDB* estacion = nullptr;
  QList<int> niveles;
  int Mensaje(const QString& texto, int estilo, const QString& titulo) override {
    niveles << (estacion ? estacion->NivelTransaccion() : -1);
    return CobroAtencionQt::Mensaje(texto, estilo, titulo);
  }
};

class CobroVentana : public PruebaCobro {
 protected:
  QStringList textos() {
    QStringList r;
    for (const auto& p : mensajes_.preguntas()) r << p.texto.section(u'\n', 0, 0);
    return r;
  }
  std::shared_ptr<EntornoGuionado> entorno_atencion_ = std::make_shared<EntornoGuionado>();
  std::shared_ptr<CobroGuionado> cobro_ = std::make_shared<CobroGuionado>(&db_, entorno_atencion_);
  void SetUp() override {
    PruebaCobro::SetUp();
    cobro_->estacion = &db_;
  }
  const QString sinPago_ = QStringLiteral("Está indicando que el cliente se retira de esta visita sin realizar ningún pago");
  const QString retirado_ = QStringLiteral("Cliente retirado con éxito");
};

// A visit paid earlier (an account movement without sale) is settled at
// once: no register, no option, no question.
TEST_P(CobroVentana, UnaVisitaYaPagadaSeFiniquitaSinPreguntar) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET idMovimientoCuenta = 4 WHERE idAtencion = %1").arg(id));
  cobro_->caja = false;
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_TRUE(entorno_atencion_->pedidos.isEmpty()) << entorno_atencion_->pedidos.join(u',').toStdString();
  EXPECT_TRUE(cobro_->pos.isEmpty());
  EXPECT_EQ(textos(), QStringList{retirado_});
  EXPECT_EQ(fila(id, "Finiquitado, idMovimientoCuenta"), QStringLiteral("1|4"));
}

// A settle where the point of sale closes without a sale: the register is
// offered first, then the question; No leaves the visit as it was, Yes
// settles it.
TEST_P(CobroVentana, SinVentaPreguntaAntesDeFiniquitar) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  cobro_->caja = false;
  entorno_atencion_->opcion = 1;
  const QString antes = huella();
  mensajes_.responder(vb::OK).responder(vb::No);
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_EQ(entorno_atencion_->pedidos,
            (QStringList{QStringLiteral("caja"), QStringLiteral("opciones ¿Cómo desea proceder?")}));
  EXPECT_EQ(cobro_->pos, QStringList{QStringLiteral("CLI1/PAC1/0")});
  EXPECT_EQ(textos(), (QStringList{QStringLiteral("La Caja está cerrada. A continuación se mostrará la ventana "
                                                  "Movimiento Caja"),
                                   sinPago_}));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Cliente sin pago"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  EXPECT_EQ(huella(), antes);

  mensajes_.limpiar();
  cobro_->caja = true;
  mensajes_.responder(vb::Yes);
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_EQ(textos(), (QStringList{sinPago_, retirado_}));
  EXPECT_EQ(cobro_->niveles, (QList<int>{0, 0, 0, 0}));
  EXPECT_EQ(fila(id, "Finiquitado, idVenta, idMovimientoCuenta, idServicio"), QStringLiteral("1|NULL|NULL|NULL"));
  EXPECT_EQ(cuantas("tlvCitas"), 1);
}

// Cancelling the option: a settle asks about leaving without payment, a
// charge only (move to be settled, prepayment) does nothing at all; without
// the point of sale's permission nothing is recorded.
TEST_P(CobroVentana, OpcionCanceladaSoloPreguntaAlFiniquitar) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  entorno_atencion_->opcion = 0;
  const QString antes = huella();
  cobro_->FacturarAtencion(id, true, false, false, nullptr);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(huella(), antes);
  mensajes_.responder(vb::No);
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_EQ(textos(), QStringList{sinPago_});
  EXPECT_EQ(huella(), antes);
  mensajes_.limpiar();
  entorno_atencion_->opcion = 1;
  cobro_->posMostrado = false;
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(huella(), antes);
}

// The service history accepted on a charge only records what it billed and
// leaves the visit open (never writes it settled or reopened); an
// attention with a service order and no sale goes there without asking
// and opens its order.
TEST_P(CobroVentana, ElHistorialRegistraElServicioSinFiniquitar) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET Personal = 'DR1' WHERE idAtencion = %1").arg(id));
  entorno_atencion_->opcion = 2;
  entorno_atencion_->historia.servicio = 33;
  entorno_atencion_->historia.abono = 5;
  cobro_->FacturarAtencion(id, true, false, false, nullptr);
  EXPECT_EQ(entorno_atencion_->pedidos,
            (QStringList{QStringLiteral("opciones ¿Cómo desea proceder?"), QStringLiteral("historia CLI1/PAC1 facturar")}));
  // The specialist the visit was given goes with it to the history, where
  // its lines are billed.
  EXPECT_EQ(entorno_atencion_->especialistas, QStringList{QStringLiteral("DR1")});
  EXPECT_EQ(fila(id, "Finiquitado, idServicio, idMovimientoCuenta, Posicion"), QStringLiteral("0|33|5|2"));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  entorno_atencion_->pedidos.clear();
  const qint32 otra = porFiniquitar("2026-12-31 10:05:00");
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET idServicio = 71 WHERE idAtencion = %1").arg(otra));
  entorno_atencion_->historiaAceptada = false;
  mensajes_.responder(vb::Yes);
  cobro_->FacturarAtencion(otra, true, true, true, nullptr);
  EXPECT_EQ(entorno_atencion_->pedidos, QStringList{QStringLiteral("historia CLI1/PAC1 facturar")});
  EXPECT_EQ(fila(otra, "Finiquitado, idServicio"), QStringLiteral("1|71"));
}

// What the history took (a sale of an order opened there, a receipt) is
// the visit's even when the user leaves it with "Cancelar": the settle
// records it and never asks about a patient leaving without paying; a
// charge only records it and leaves the visit open.
TEST_P(CobroVentana, LoCobradoEnElHistorialPagaLaVisitaAunqueNoSeAcepte) {
  for (const char* v : {"901", "902"})
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada) VALUES (%1, 'CLI1', 1)")
            .arg(QLatin1String(v)));
  const struct {
    const char* caso;
    bool finiquitar;
    qint32 venta, abono;
    const char* fila;  // Finiquitado, idVenta, idMovimientoCuenta, idServicio
    QStringList textos;
  } casos[] = {
      {"a sale, settling", true, 901, 0, "1|901|NULL|NULL", {QStringLiteral("Cliente retirado con éxito")}},
      {"a receipt, settling", true, 0, 7, "1|NULL|7|NULL", {QStringLiteral("Cliente retirado con éxito")}},
      {"a sale, a charge only", false, 902, 0, "0|902|NULL|NULL", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    const qint32 id = porFiniquitar("2026-12-31 10:05:00");
    entorno_atencion_->opcion = 2;
    entorno_atencion_->historiaAceptada = false;
    entorno_atencion_->historiaNoAceptada = {c.venta, 33, c.abono};
    cobro_->FacturarAtencion(id, true, c.finiquitar, true, nullptr);
    EXPECT_EQ(fila(id, "Finiquitado, idVenta, idMovimientoCuenta, idServicio"), QString::fromLatin1(c.fila));
    EXPECT_EQ(textos(), c.textos);
  }
}

// Without the right to the touch point of sale the user is told so and a
// settle request ends there: nothing is recorded, nothing asked.
TEST_P(CobroVentana, SinAccesoAlPuntoDeVentaNoSeRegistraNada) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  entorno_atencion_->opcion = 1;
  cobro_->posReal = true;
  const QString antes = huella();
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador "
                                                 "del sistema.")});
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(huella(), antes);
}

// A pending sale goes back to the point of sale; the sale it returns is
// recorded on a charge only (the visit stays open) and settles the visit
// on a settle request without asking about payment.
TEST_P(CobroVentana, LaVentaDeContadoSeRegistraYFiniquita) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  sql("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada) VALUES (501, 'CLI1', 0)");
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET idVenta = 501 WHERE idAtencion = %1").arg(id));
  entorno_atencion_->opcion = 1;
  cobro_->ventaHecha = 501;
  cobro_->FacturarAtencion(id, true, false, false, nullptr);
  EXPECT_EQ(cobro_->pos, QStringList{QStringLiteral("CLI1/PAC1/501")});
  EXPECT_EQ(fila(id, "Finiquitado, idVenta"), QStringLiteral("0|501"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_EQ(textos(), QStringList{retirado_});
  EXPECT_EQ(fila(id, "Finiquitado, idVenta"), QStringLiteral("1|501"));
}

// The specialist chosen at the reception goes with the cash sale of his
// visit, for its service lines; a visit without one, or "Otra Factura",
// gives none.
TEST_P(CobroVentana, ElEspecialistaDeLaVisitaLlegaALaVenta) {
  const struct {
    const char* personal;  // the visit's staff column, NULL for none
    const char* especialista;
  } casos[] = {{"'DR1'", "DR1"}, {"NULL", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.personal);
    cobro_->especialistas.clear();
    const qint32 id = porFiniquitar("2026-12-31 10:05:00");
    sql(QStringLiteral("UPDATE AtencionClientePaciente SET Personal = %1 WHERE idAtencion = %2")
            .arg(QLatin1String(c.personal))
            .arg(id));
    entorno_atencion_->opcion = 1;
    cobro_->posMostrado = false;
    cobro_->FacturarAtencion(id, true, false, false, nullptr);
    EXPECT_EQ(cobro_->especialistas, QStringList{QString::fromLatin1(c.especialista)});
  }
  cobro_->especialistas.clear();
  cobro_->OtraFactura(nullptr);
  EXPECT_EQ(cobro_->especialistas, QStringList{QString()});
}

// Another station settles the visit while this one sells in the point of
// sale: the sale is still linked to the visit, which stays settled with
// its one appointment, and the user is told.
TEST_P(CobroVentana, OtraEstacionFiniquitaMientrasSeVende) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  sql("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada) VALUES (502, 'CLI1', 1)");
  entorno_atencion_->opcion = 1;
  cobro_->ventaHecha = 502;
  cobro_->mientrasPos = [&] { EXPECT_EQ(cobro(otra_).Finiquitar(id, {}), CobroAtencion::Resultado::Hecho); };
  cobro_->FacturarAtencion(id, true, true, true, nullptr);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Esta atención ya fue finiquitada en otra estación")});
  EXPECT_EQ(fila(id, "Finiquitado, idVenta"), QStringLiteral("1|502"));
  EXPECT_EQ(cuantas("tlvCitas"), 1);
}

// "Otra Factura" opens an empty sale and touches no attention.
TEST_P(CobroVentana, OtraFacturaNoTocaLasAtenciones) {
  porFiniquitar("2026-12-31 10:05:00");
  const QString antes = huella();
  cobro_->ventaHecha = 0;
  cobro_->OtraFactura(nullptr);
  EXPECT_EQ(cobro_->pos, QStringList{QStringLiteral("//0 vacio")});
  EXPECT_EQ(huella(), antes);
}

// The reception's settle button and a double click on the list to be
// settled reach the check-out for the selected attention.
TEST_P(CobroVentana, ElBotonFiniquitarDeLaRecepcion) {
  const qint32 id = porFiniquitar("2026-12-31 10:05:00");
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET idMovimientoCuenta = 4 WHERE idAtencion = %1").arg(id));
  frmAtencion f(&db_, entorno_atencion_);
  f.Cobro(cobro_);
  f.show();
  QTreeWidget* l = f.lvAtencion(2);
  ASSERT_EQ(l->topLevelItemCount(), 1);
  l->setCurrentItem(l->topLevelItem(0));
  l->topLevelItem(0)->setSelected(true);
  QTest::mouseClick(f.bAccion(4), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{retirado_});
  EXPECT_EQ(fila(id, "Finiquitado"), QStringLiteral("1"));
  EXPECT_EQ(l->topLevelItemCount(), 0);
}

VELMORA_EN_CADA_MOTOR(CobroVentana);

}  // namespace
