// The commission engine on each engine: what generation, estimate,
// costs-only and regeneration leave in every column they write, a failure
// at each of its steps undoing the whole run, and what a regenerated line
// and the card-fee rate of an item give.
#include "PruebaComisiones.h"
#include "ServiciosSeguridad.h"

namespace {

class ComisionServicio : public PruebaComisiones {};

// The business events written, and whether inside the run's transaction.
class BitacoraEventos : public ServiciosSeguridad {
 public:
  QStringList eventos;
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString&, qint32, clsDB* db, const QString&) override {
    eventos << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(tipo)
                   .arg(nombreCorto, descripcion)
                   .arg(codigo)
                   .arg(db && db->NivelTransaccion() > 0 ? QStringLiteral("dentro") : QStringLiteral("fuera"));
    return true;
  }
};

// Instalment rows: UtilidadEmpresa|UtilidadServidores|CostoDeducibleTDCPersonal|
// AdelantoPagadoConTDC|ComisionGenerada|ComisionRegenerada|idVenta|DestinoPago.
// Staff rows, instalment by instalment, F, P, T: Modo|Porcentaje|
// MontoParticipacion|MontoCalculado|PorcentajeCalculado|TasaTDC|TasaTDCCalculada|MontoTDC.
#define INTACTO "0|0|0|0|0|0|0|0"
#define REINICIADO "-1|0|0|0|0|0|0|0"
// No card, the fixed participant counted: a pool of 40, 10 to F, the 30
// left shared 2/3 and 1/3.
#define F_EFECTIVO "0|0|10|10|0|0|0|0"
#define P_EFECTIVO "1|0.5|30|20.001|0.6667|0|0|0"
#define T_EFECTIVO "1|0.25|30|9.999|0.3333|0|0|0"
// Paid by card on an instalment other than the first, named alone: F
// counts only on the first; each bears his card fee.
#define F_TARJETA_1 "-1|0|0|0|0|0.2|0|0"
#define P_TARJETA_1 "1|0.5|26.67|26.668|0.6667|0.1|0.1333|13.33"
#define T_TARJETA_1 "1|0.25|-26.67|13.332|0.3333|0.5|0.6667|66.67"
// Paid by card with the fixed participant counted: F's net 8 leaves 32.
#define F_TARJETA "0|0|8|8|0|0.2|0|2"
#define P_TARJETA "1|0.5|18.67|21.3344|0.6667|0.1|0.1333|13.33"
#define T_TARJETA "1|0.25|-34.67|10.6656|0.3333|0.5|0.6667|66.67"

TEST_P(ComisionServicio, CadaModoDejaSusColumnas) {
  const struct {
    const char* nombre;
    bool generarCuota0Antes;
    qint32 cuota, venta;
    bool estimar, costos, plastico, regenerar;
    const char* costo;
    QStringList real, estimado, cuotas, renglon;
  } casos[] = {
      {"generation of the first instalment in cash", false, 0, 901, false, false, false, false, "60",
       normas({F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO}),
       normas({F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO}),
       normas({"50|30|0|0|1|0|901|1", "0|0|0|0|0|0|NULL|0", "0|0|0|1|0|0|NULL|0"}), normas({"50|30|15|15|0|0|116"})},
      {"generation of instalment 1 by a card sale", false, 1, 902, false, false, true, false, "60",
       normas({INTACTO, INTACTO, INTACTO, F_TARJETA_1, P_TARJETA_1, T_TARJETA_1, INTACTO, INTACTO, INTACTO}),
       normas({INTACTO, INTACTO, INTACTO, F_TARJETA_1, P_TARJETA_1, T_TARJETA_1, INTACTO, INTACTO, INTACTO}),
       normas({"0|0|0|0|0|0|NULL|0", "-40|40|80|1|1|0|902|1", "0|0|0|1|0|0|NULL|0"}),
       normas({"-40|40|15|15|0|80|116"})},
      {"generation of the whole line by a cash sale", false, -1, 905, false, false, false, false, "180",
       normas(
           {F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_TARJETA, P_TARJETA, T_TARJETA}),
       normas(
           {F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_TARJETA, P_TARJETA, T_TARJETA}),
       normas({"50|30|0|0|1|0|905|1", "50|30|0|0|1|0|905|1", "-32|32|80|1|1|0|905|1"}),
       normas({"68|92|15|15|0|80|348"})},
      {"estimate of the whole line", false, -1, 0, true, false, false, false, "180",
       normas({INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO}),
       normas(
           {F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_TARJETA, P_TARJETA, T_TARJETA}),
       normas({"0|0|0|0|0|0|NULL|0", "0|0|0|0|0|0|NULL|0", "0|0|0|1|0|0|NULL|0"}), normas({"0|0|15|15|0|0|0"})},
      {"costs only of the whole line", false, -1, 0, false, true, true, false, "180",
       normas({INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO}),
       normas({INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO, INTACTO}),
       normas({"0|0|0|0|0|0|NULL|0", "0|0|0|0|0|0|NULL|0", "0|0|0|1|0|0|NULL|0"}), normas({"0|0|15|15|0|0|0"})},
      {"regeneration of the whole line after the first instalment was sold", true, -1, 0, false, false, false, true,
       "180",
       normas({F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, REINICIADO, REINICIADO, REINICIADO, REINICIADO, REINICIADO,
               REINICIADO}),
       normas(
           {F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_EFECTIVO, P_EFECTIVO, T_EFECTIVO, F_TARJETA, P_TARJETA, T_TARJETA}),
       normas({"50|30|0|0|1|1|901|1", "0|0|0|0|0|1|NULL|0", "0|0|0|1|0|1|NULL|0"}), normas({"50|30|15|15|0|0|116"})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    cuota_ = ordenConTresCuotas();
    clsComisionServicio::Costos costos;
    QString motivo;
    if (c.generarCuota0Antes) {
      ASSERT_TRUE(correr(0, 901, false, false, false, false, costos, &motivo)) << motivo.toStdString();
    }
    ASSERT_TRUE(correr(c.cuota, c.venta, c.estimar, c.costos, c.plastico, c.regenerar, costos, &motivo))
        << motivo.toStdString();
    EXPECT_EQ(costos.IVAGeneral, *Monto::leerInvariante(QString::fromLatin1(c.costo)));
    EXPECT_TRUE(costos.Exento.esCero() && costos.IVAReducido.esCero() && costos.IVAAdicional.esCero());
    EXPECT_EQ(personal(false), c.real);
    EXPECT_EQ(personal(true), c.estimado);
    EXPECT_EQ(cuotas(), c.cuotas);
    EXPECT_EQ(renglon(), c.renglon);
    if (c.regenerar) {
      EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 AND "
                                       "ComisionRegeneradaPor IS NOT NULL AND FechaComisionRegenerada IS NOT NULL")
                            .arg(cuota_.Linea.idOrdenServicioDetalle)),
                3);
    }
  }
}

// By roles, the servers' pool of an instalment is what its own staff's
// terms give: instalment 1 is not costed by the staff of instalment 0.
TEST_P(ComisionServicio, PorRolesElFondoEsDeLaCuotaEnCurso) {
  sql(QStringLiteral("UPDATE ItemServicios SET ServicioModo = 2 WHERE idItem = 'SV'"));
  sql(QStringLiteral("DELETE FROM OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = %1 AND idCuota = 0 AND "
                     "idPersonal = 'P'")
          .arg(cuota_.Linea.idOrdenServicioDetalle));
  clsComisionServicio::Costos costos;
  QString motivo;
  ASSERT_TRUE(correr(1, 904, false, false, false, false, costos, &motivo)) << motivo.toStdString();
  // P: (100 - 10 supplies and labour) x 0.5 = 45; T: 90 x 0.25 = 22.5; F's
  // fixed amount counts only on the first instalment.
  EXPECT_EQ(costos.IVAGeneral, *Monto::leerInvariante(u"87.5"));
  // Each takes his own share of the profit, uncapped.
  EXPECT_EQ(personal(false).mid(2, 3),
            normas({"-1|0|0|0|0|0|0|0", "1|0.5|80|40|0.5|0|0|0", "1|0.25|80|20|0.25|0|0|0"}));
  EXPECT_EQ(cuotas().value(1), norma(QStringLiteral("20|60|0|0|1|0|904|1")));
}

// The unit cost falls to the tax class of the line.
TEST_P(ComisionServicio, ElCostoVaALaClaseDelRenglon) {
  const struct {
    const char* cambio;
    Monto clsComisionServicio::Costos::*destino;
  } casos[] = {{"Exento = 1", &clsComisionServicio::Costos::Exento},
               {"ClaseI = 1", &clsComisionServicio::Costos::IVAReducido},
               {"ClaseI = 2", &clsComisionServicio::Costos::IVAAdicional},
               {"ClaseI = 3", &clsComisionServicio::Costos::IVAGeneral}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cambio);
    cuota_ = ordenConTresCuotas();
    sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET %1 WHERE idOrdenServicioDetalle = %2")
            .arg(QLatin1String(c.cambio))
            .arg(cuota_.Linea.idOrdenServicioDetalle));
    clsComisionServicio::Costos costos;
    ASSERT_TRUE(correr(1, 0, false, true, false, false, costos));
    Monto total = costos.Exento + costos.IVAGeneral + costos.IVAAdicional + costos.IVAReducido;
    EXPECT_EQ(costos.*c.destino, Monto(60));
    EXPECT_EQ(total, Monto(60));
  }
}

// What the engine cannot settle it refuses, with its reason, and the run
// leaves nothing behind: a missing setting, a quantity of 0, an instalment
// that is not there, a sale already holding it, and a failure at each step.
TEST_P(ComisionServicio, UnFalloNoDejaNada) {
  struct Caso {
    std::string nombre;
    QString preparar;
    qint32 cuota, venta;
    bool regenerar;
    const char* paso;
  };
  std::vector<Caso> casos = {
      {"no service settings", QStringLiteral("DELETE FROM ItemServicios"), 1, 900, false, ""},
      {"quantity 0", QStringLiteral("UPDATE OrdenServiciosDetalle SET Cant = 0 WHERE idOrdenServicioDetalle = %1"), 1,
       900, false, ""},
      {"no such instalment", QString(), 7, 900, false, ""},
      {"instalment of another sale",
       QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = 5 WHERE idCuota = 1 AND "
                      "idOrdenServicioDetalle = %1"),
       1, 900, false, ""},
      {"generation without a sale", QString(), 1, 0, false, ""},
  };
  for (const char* p : clsComisionServicio::kPasos) {
    casos.push_back({std::string("generation stopped at ") + p, QString(), -1, 900, false, p});
    casos.push_back({std::string("regeneration stopped at ") + p, QString(), -1, 0, true, p});
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    cuota_ = ordenConTresCuotas();
    if (!c.preparar.isEmpty())
      sql(c.preparar.contains(QLatin1String("%1")) ? c.preparar.arg(cuota_.Linea.idOrdenServicioDetalle) : c.preparar);
    const QString antes = comisiones();
    clsComisionServicio::Costos costos;
    QString motivo;
    const bool vinculo = QLatin1String(c.paso) == QLatin1String("vincular");
    // The steps a regeneration does not take cannot fail it.
    if (c.regenerar && vinculo) continue;
    EXPECT_FALSE(correr(c.cuota, c.venta, false, false, false, c.regenerar, costos, &motivo,
                        [&](const char* p) { return QLatin1String(p) != QLatin1String(c.paso); }));
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(comisiones(), antes);
    if (c.preparar.startsWith(QLatin1String("DELETE")))
      sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.5)"));
  }
}

// A regenerated line: by a staff row, on that row's instalment only; a
// line of another order or a staff row that does not exist is refused and
// changes nothing.
TEST_P(ComisionServicio, RegeneracionDeUnRenglonGuardado) {
  clsComisionServicio::Costos costos;
  ASSERT_TRUE(correr(0, 901, false, false, false, false, costos));
  ASSERT_TRUE(correr(1, 902, false, false, false, false, costos));
  const InfoCuotaServicio otra = ordenConTresCuotas();
  cuota_ = ordenConTresCuotas();
  ASSERT_TRUE(correr(0, 903, false, false, false, false, costos));
  const QString antes = comisiones();
  const qint32 filaCuota0 =
      valor(QStringLiteral("SELECT MIN(idOrdenServicioDetallePersonal) FROM OrdenServiciosDetallePersonal WHERE "
                           "idOrdenServicioDetalle = %1 AND idCuota = 0")
                .arg(cuota_.Linea.idOrdenServicioDetalle))
          .toInt();
  // The terms change: only instalment 0 is worked out again.
  sql(QStringLiteral("UPDATE RolesServicio SET Monto = 20 WHERE idRol = 'FIJO'"));
  BitacoraEventos bitacora;
  PrestarServicio<ServiciosSeguridad>(&bitacora);
  {
    clsRegistroServicio r(estacion_);
    bool ok = false;
    estacion_.EjecutarTransaccion([&] { return ok = r.AbrirYRecalcularComisionRegistroDetallePersonal(filaCuota0); });
    PrestarServicio<ServiciosSeguridad>(nullptr);
    ASSERT_TRUE(ok) << r.Motivo().toStdString();
  }
  EXPECT_EQ(bitacora.eventos, QStringList{QStringLiteral("44 RCOM Servicio: %1, Renglón: %2, Cuota: 0 %2 dentro")
                                              .arg(cuota_.idOrden)
                                              .arg(cuota_.Linea.idOrdenServicioDetalle)});
  EXPECT_EQ(personal(false).mid(0, 3),
            normas({"0|0|20|20|0|0|0|0", "1|0.5|20|13.334|0.6667|0|0|0", "1|0.25|20|6.666|0.3333|0|0|0"}));
  EXPECT_EQ(cuotas().mid(0, 2), normas({"60|20|0|0|1|1|903|1", "0|0|0|0|0|0|NULL|0"}));

  const QString ahora = comisiones();
  const struct {
    const char* nombre;
    std::function<bool(clsRegistroServicio&)> correr;
  } refusados[] = {
      {"a line of another order",
       [&](clsRegistroServicio& r) {
         return r.CargarOrden(cuota_.idOrden) && r.RecalcularComisionRenglon(otra.Linea.idOrdenServicioDetalle, -1);
       }},
      {"a staff row that does not exist",
       [](clsRegistroServicio& r) { return r.AbrirYRecalcularComisionRegistroDetallePersonal(999999); }},
      {"an order that does not exist", [](clsRegistroServicio& r) { return r.CargarOrden(999999); }},
      {"no order loaded", [](clsRegistroServicio& r) { return r.RecalcularComisionRenglon(-1, -1); }},
  };
  for (const auto& c : refusados) {
    SCOPED_TRACE(c.nombre);
    clsRegistroServicio r(estacion_);
    bool ok = true;
    estacion_.EjecutarTransaccion([&] { return ok = c.correr(r); });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(r.Motivo().isEmpty());
    EXPECT_EQ(comisiones(), ahora);
  }
  EXPECT_NE(antes, ahora);
}

// The card fee an item deducts is none when it has service settings, and
// unknown when neither it nor its department has any.
TEST_P(ComisionServicio, TasaDeducibleDeUnServicio) {
  const auto t = tasa_.TasaDeducible(QStringLiteral("SV"), estacion_);
  ASSERT_TRUE(t.has_value());
  EXPECT_TRUE(t->esCero());
  EXPECT_FALSE(tasa_.TasaDeducible(QStringLiteral("A"), estacion_).has_value());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ComisionServicio);
