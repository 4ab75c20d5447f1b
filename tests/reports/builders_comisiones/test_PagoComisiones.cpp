// The commission payment voucher (107) with its service lines (108) and
// bonuses (109), each composed from the payment's number: through builder
// II, the subreports placed in slots 1 and 2 through builder I and back,
// the voucher's row bound last; a failed subreport leaves no slot filled,
// and no design of an earlier run stays in the slots the voucher shows. On
// each engine.
#include <functional>

#include "PruebaComisiones.h"
#include "builders/RamaPagoComisiones.h"
#include "querybuilder/LlamadaReporte1.h"

namespace comisiones_prueba {
namespace {

// Sets the field order of the expected voucher rows: in "1|PERSONAL:|ANA SERVIDORA|NULL|28.75|..."
// the NULL is cpoCOBRADOR and 28.75 is cpoMONTO.
const QStringList kComprobante{"cpoCODIGO", "cpoTIPOACTOR", "cpoNOMBREACTOR", "cpoCOBRADOR",
                               "cpoMONTO",  "cpoFECHA",     "cpoREALIZADOPOR"};
// cpoPORCENTAJECALCULADO is left out of these row comparisons; the test of the design columns
// checks that it is present.
const QStringList kServicios{"cpoCODIGO",          "cpoFecha", "cpoDETALLE_CODIGOSERVICIO", "cpoPACIENTE",
                             "cpoDESCRIPCIONITEM", "cpoROL",   "cpoNUMEROCUOTA",            "cpoPRECIO",
                             "cpoMONTOPARTICIPACION", "cpoCALCULADO"};
const QStringList kBonificaciones{"cpoID", "cpoFecha", "cpoDescripcion", "cpoDetalles", "cpoMonto", "cpoCant",
                                  "cpoTotal"};

// Payment 1's lines: order 10's two instalments, then order 11's, by
// order, line and instalment; the unpaid line 1003 of order 11 is not one.
const QStringList kServiciosPago1{
    "1001|2026-05-02 09:00|10|PAC1|LIMPIEZA|FIJO|0|100|100|10",
    "1002|2026-05-02 09:00|10|PAC1|LIMPIEZA|FIJO|1|50|50|5",
    "1004|2026-05-03 15:30|11|O'Hara|ARTICULO SV2|APOYO|0|80|80|2.5"};
// Ordered by date and not by id: bonus 2 is of 28 April and bonus 1 of 30 April. The last field is
// amount times quantity, 5 x 2 = 10 and 1.25 x 1 = 1.25.
const QStringList kBonificacionesPago1{"2|2026-04-28 08:00|PRODUCTIVIDAD|Meta 'abril'|5|2|10",
                                       "1|2026-04-30 08:00|PRODUCTIVIDAD|NULL|1.25|1|1.25"};

// A branch of the voucher's subreports that declines 109.
class SubreporteQueFalla : public RamaReporte1 {
 public:
  explicit SubreporteQueFalla(std::shared_ptr<RamaReporte1> real) : real_(std::move(real)) {}
  // Passes on the real declaration, so idPago is accepted as usual and the failure comes from
  // preparing the data, not from the parameters.
  DeclaracionParametros Declaracion(const QString& clave) const override { return real_->Declaracion(clave); }
  bool Preparar(LlamadaReporte1& llamada) override {
    // Declines without giving a reason. Number 108 still goes to the real branch, so its subreport
    // can be complete when this one fails.
    if (llamada.Numero() == RamaPagoComisiones::kBonificaciones) return false;
    return real_->Preparar(llamada);
  }

 private:
  std::shared_ptr<RamaReporte1> real_;
};

class PagoComisiones : public PruebaComisiones {
 protected:
  void SetUp() override {
    PruebaComisiones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    // The quote in the user name must come through unchanged in cpoREALIZADOPOR of the voucher.
    app.usuario = QStringLiteral("CAJERO'1");
    // Descripcion and Nombre differ, so the expected "ANA SERVIDORA" and "LUIS" show that the
    // voucher prints Nombre.
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('S1', 'S1', 'ANA SERVIDORA'), ('S2', 'S2', "
        "'LUIS')");
    Item(QStringLiteral("SV1"));
    // Only SV1 is renamed. SV2 keeps the description given by the Item helper, which the expected
    // rows show as "ARTICULO SV2".
    sql("UPDATE Items SET Descripcion = 'LIMPIEZA' WHERE idItem = 'SV1'");
    Item(QStringLiteral("SV2"));
    sql("INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, Valido, FechaCreacion) VALUES (10, 'DEF', "
        "'PAC1', 1, '2026-05-02 09:00:00'), (11, 'DEF', 'O''Hara', 1, '2026-05-03 15:30:00')");
    sql("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Tipo, idItem, Cant, PrecioUnitario) "
        "VALUES (100, 10, 0, 'SV1', 1, 150), (101, 11, 0, 'SV2', 1, 80)");
    // The amounts with tax (116, 58, 92.8) differ from the plain ones, so the expected cpoPRECIO
    // of 100, 50 and 80 shows that the instalment without tax is used, not the line's full 150.
    sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, MontoCuotaMasImpuesto, "
        "EsInicial, ComisionGenerada) VALUES (100, 0, 100, 116, 1, 1), (100, 1, 50, 58, 0, 1), (101, 0, 80, 92.8, 1, "
        "1)");
    // Lines 1001, 1002, 1004 paid by payment 1; 1003 unpaid; 1005 paid by
    // payment 2.
    personal(1002, 100, 1, "S1", "FIJO", "50", "5", "1");
    // Inserted after 1002 although it is listed first, so the expected order has to come from the
    // query.
    personal(1001, 100, 0, "S1", "FIJO", "100", "10", "1");
    personal(1004, 101, 0, "S1", "APOYO", "80", "2.5", "1");
    personal(1003, 101, 0, "S1", "FIJO", "80", "8", "NULL");
    personal(1005, 101, 0, "S2", "FIJO", "80", "4", "2");
    // Expected totals add service lines and bonuses. Payment 1: 10 + 5 + 2.5 = 17.5, plus 10 +
    // 1.25, gives 28.75. Payment 2: 4 + 3 x 2 = 10. Payment 3 has neither and must still print,
    // with 0.
    sql("INSERT INTO PagosComisiones (idPagoComision, idCompania, idPersonal, FechaCreacion) VALUES (1, 'DEF', 'S1', "
        "'2026-05-04 10:00:00'), (2, 'OTRA', 'S2', '2026-05-05 11:00:00'), (3, 'DEF', 'S2', '2026-05-06 12:00:00')");
    sql("INSERT INTO TipoBonificacionPersonal (id, Descripcion, MontoPredeterminado) VALUES ('PROD', 'PRODUCTIVIDAD', "
        "5)");
    // Bonus 3 belongs to S1 but has no payment, so its 7 must stay out of payment 1. Bonus 1 has
    // an amount of 1.25 where its type's default is 5, which shows that the bonus's own amount
    // counts.
    sql("INSERT INTO BonificacionesPersonal (id, idCompania, idPersonal, TipoBonificacion, FechaCreacion, Cant, Monto, "
        "Detalles, idPagoComision) VALUES (1, 'DEF', 'S1', 'PROD', '2026-04-30 08:00:00', 1, 1.25, NULL, 1), (2, "
        "'DEF', 'S1', 'PROD', '2026-04-28 08:00:00', 2, 5, 'Meta ''abril''', 1), (3, 'DEF', 'S1', 'PROD', "
        "'2026-04-29 08:00:00', 1, 7, NULL, NULL), (4, 'OTRA', 'S2', 'PROD', '2026-05-01 08:00:00', 3, 2, NULL, 2)");
  }
  // The amounts and pago go into the statement unquoted, so pago may be "NULL" for an unpaid line.
  // quien and rol are put between quotes without escaping, so they must not contain a quote
  // themselves.
  void personal(int id, int detalle, int cuota, const char* quien, const char* rol, const char* base,
                const char* calculado, const char* pago) {
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetallePersonal, "
                       "idOrdenServicioDetalle, idCuota, idPersonal, idRol, MontoParticipacion, MontoCalculado, "
                       "idPagoComision) VALUES (%1, %2, %3, '%4', '%5', %6, %7, %8)")
            .arg(id)
            .arg(detalle)
            .arg(cuota)
            .arg(QLatin1String(quien), QLatin1String(rol), QLatin1String(base), QLatin1String(calculado),
                 QLatin1String(pago)));
  }

  // The context gets a plain pointer to the design, so the caller must keep the design alive as
  // long as the context is used. A null design is passed where only the composed query matters.
  std::unique_ptr<ContextoCorridaReporte> Llamada(int n, qint64 pago, qint32 modo, ReporteGrafico* diseno,
                                                  bool sinAlcance = false) {
    auto c = Contexto(n, modo, sinAlcance);
    c->Diseno = diseno;
    c->Parametros.Entero(QStringLiteral("idPago"), pago);
    return c;
  }
  // Designs an earlier report left behind in the slots 3, 4 and 9.
  void RanurasViejas() {
    // Slots are numbered from 1 and stored from 0, hence n - 1. These three are slots the voucher
    // does not fill itself, so an old design would stay there unless the run clears it.
    for (int n : {3, 4, 9})
      EstadoReportes::Actual()->SubReporte(n - 1,
                                           std::make_shared<ReporteGrafico>(DisenoMinimo(QStringLiteral("viejo"))));
  }
};

TEST_P(PagoComisiones, ElComprobanteConSusDosSubreportesPorElNumeroDelPago) {
  const struct {
    const char* que;
    qint64 pago;
    bool sinAlcance;
    QStringList comprobante, servicios, bonificaciones;
  } casos[] = {
      {"payment 1: three lines and two bonuses", 1, false,
       {"1|PERSONAL:|ANA SERVIDORA|NULL|28.75|2026-05-04 10:00|CAJERO'1"}, kServiciosPago1, kBonificacionesPago1},
      {"the same with an empty company scope", 1, true,
       {"1|PERSONAL:|ANA SERVIDORA|NULL|28.75|2026-05-04 10:00|CAJERO'1"}, kServiciosPago1, kBonificacionesPago1},
      // The number names the payment: another company's is printed too.
      {"another company's payment", 2, false, {"2|PERSONAL:|LUIS|NULL|10|2026-05-05 11:00|CAJERO'1"},
       {"1005|2026-05-03 15:30|11|O'Hara|ARTICULO SV2|FIJO|0|80|80|4"}, {"4|2026-05-01 08:00|PRODUCTIVIDAD|NULL|2|3|6"}},
      {"a payment with nothing in it", 3, false, {"3|PERSONAL:|LUIS|NULL|0|2026-05-06 12:00|CAJERO'1"}, {}, {}},
      {"no such payment", 99, false, {}, {}, {}},
  };
  // Reportes is called once for all the cases, so each voucher follows the previous one on the
  // same state and has to replace its subreports.
  Reportes();
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    RanurasViejas();
    const auto diseno = NuevoDiseno(107);
    auto c = Llamada(107, k.pago, 1, diseno.get(), k.sinAlcance);
    // The voucher must clear a filter text left by the caller, whereas the price comparison leaves
    // it as it was.
    c->DescripcionFiltro = QStringLiteral("SELECT 1");
    ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
    EXPECT_TRUE(c->DescripcionFiltro.isEmpty());
    ASSERT_NE(Ranura(1), nullptr);
    ASSERT_NE(Ranura(2), nullptr);
    EXPECT_EQ(Ranura(1)->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(108));
    EXPECT_EQ(Ranura(2)->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(109));
    // The context and the global state must hold the same objects, not copies; index 0 of the
    // context is slot 1.
    EXPECT_EQ(c->Subreportes[0], Ranura(1));
    EXPECT_EQ(c->Subreportes[1], Ranura(2));
    // Covers the slots filled by RanurasViejas (3, 4 and 9) as well as those that were empty.
    for (int n = 3; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
    // For a payment without lines, and for one that does not exist, the subreports are still
    // created and bound, with no rows. Only the voucher differs: payment 3 has a row with 0,
    // payment 99 has none.
    EXPECT_EQ(Enlazadas(Ranura(1).get(), kServicios), k.servicios);
    EXPECT_EQ(Enlazadas(Ranura(2).get(), kBonificaciones), k.bonificaciones);
    EXPECT_EQ(Enlazadas(diseno.get(), kComprobante), k.comprobante);
  }
}

TEST_P(PagoComisiones, LasColumnasSonLasQueSusDisenosEnlazan) {
  Reportes();
  const struct {
    int numero;
    QStringList campos;
  } casos[] = {
      {107, kComprobante},
      {108, {"cpoDETALLE_CODIGOSERVICIO", "cpoPRECIO", "cpoDESCRIPCIONITEM", "cpoROL", "cpoPACIENTE",
             "cpoMONTOPARTICIPACION", "cpoCALCULADO", "cpoPORCENTAJECALCULADO", "cpoNUMEROCUOTA", "cpoFecha"}},
      {109, kBonificaciones},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.numero);
    // Mode 0 with no design: the query is composed and its column names are read from it. For 107
    // the two subreports are prepared as well, on their own designs.
    auto c = Llamada(k.numero, 1, 0, nullptr);
    ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
    const QStringList columnas = Columnas(*c);
    // Only the presence of the names is checked, so the query may return more columns and in
    // another order. A missing name is reported by itself, without stopping the loop.
    for (const QString& campo : k.campos) EXPECT_TRUE(columnas.contains(campo)) << campo.toStdString();
  }
}

// Runs 108 and 109 directly, without the voucher, so a failure here points at the subreport's own
// query and not at the way it is placed in the slots.
TEST_P(PagoComisiones, CadaSubreporteSoloPorSuClave) {
  Reportes();
  const struct {
    const char* que;
    int numero;
    qint64 pago;
    QStringList columnas, filas;
  } casos[] = {
      {"service lines of payment 1", 108, 1, kServicios, kServiciosPago1},
      {"no unpaid line is in a payment", 108, 3, kServicios, {}},
      {"bonuses of payment 1 by day", 109, 1, kBonificaciones, kBonificacionesPago1},
      {"payment 2's bonus", 109, 2, kBonificaciones, {"4|2026-05-01 08:00|PRODUCTIVIDAD|NULL|2|3|6"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    const auto diseno = NuevoDiseno(k.numero);
    auto c = Llamada(k.numero, k.pago, 1, diseno.get());
    ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
    EXPECT_EQ(Enlazadas(diseno.get(), k.columnas), k.filas);
    // With few rows an engine may return the expected order by chance, so the clause itself is
    // checked too.
    EXPECT_TRUE(c->SQL.contains(QStringLiteral("ORDER BY"))) << c->SQL.toStdString();
  }
}

TEST_P(PagoComisiones, EnModoTextoLosSubreportesSeEnlazanYElComprobanteSoloSeCompone) {
  Reportes();
  const auto diseno = NuevoDiseno(107);
  auto c = Llamada(107, 1, 0, diseno.get());
  ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
  EXPECT_EQ(diseno->Datos(), nullptr) << "text mode binds nothing";
  // Runs the composed query, since nothing was bound; the row must equal the one that graphic mode
  // binds for payment 1.
  EXPECT_EQ(Filas(*c, kComprobante), QStringList{"1|PERSONAL:|ANA SERVIDORA|NULL|28.75|2026-05-04 10:00|CAJERO'1"});
  // The subreports are graphic whatever the voucher's mode.
  EXPECT_EQ(Enlazadas(Ranura(1).get(), kServicios), kServiciosPago1);
  EXPECT_EQ(Enlazadas(Ranura(2).get(), kBonificaciones), kBonificacionesPago1);
}

// The voucher needs both subreports or none. Whichever fails, the call must return false, empty
// the slots, including one already filled, and leave the voucher's design without data.
TEST_P(PagoComisiones, UnSubreporteQueFallaONoSeCreaDejaLasRanurasVaciasYNadaEnlazado) {
  const struct {
    const char* que;
    std::function<void()> preparar;
  } casos[] = {
      {"109's design cannot be created", [] { DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(109)); }},
      {"108's design cannot be created", [] { DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(108)); }},
      {"109's data declines after 108 was built",
       [this] {
         // Builds a second builder II whose branches are the real one for 107 and the declining
         // wrapper for 108 and 109, both sharing the same real branch.
         auto ramas = std::make_shared<RamasReporte2>();
         auto real = std::make_shared<RamaPagoComisiones>();
         ASSERT_TRUE(ramas->Registrar({107}, real));
         ASSERT_TRUE(ramas->Registrar({108, 109}, std::make_shared<SubreporteQueFalla>(real)));
         // The old builder must be withdrawn while segundo still points to it. The new one is then
         // registered for the same stage, because the subreports come back through the registry
         // and would otherwise not reach the declining branch.
         registro.Retirar(segundo.get());
         segundo = std::make_shared<ConstructorDatosReporte2>(ramas, &registro);
         registro.Registrar(RegistroConstructoresReporte::Etapa::II, segundo);
       }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    Reportes();
    k.preparar();
    // Old designs are placed before the call, so empty slots afterwards prove that a failed run
    // clears them too.
    RanurasViejas();
    const auto diseno = NuevoDiseno(107);
    auto c = Llamada(107, 1, 1, diseno.get());
    EXPECT_FALSE(segundo->Preparar(Reportes(), *c));
    SinRanuras(*c);
    EXPECT_EQ(diseno->Datos(), nullptr);
    EXPECT_FALSE(c->DatosEnlazados);
    // Puts back the design the case removed. The third case needs 108 and 109 to be creatable, or
    // it would fail on the design before reaching the data.
    for (const QString& n : disenos) DisenosIntegrados::Registrar(n, [n] { return DisenoMinimo(n); });
  }
}

TEST_P(PagoComisiones, NumerosQueNoSonEnterosYTextosDeSQLSeRechazanSinEnlazarNada) {
  Reportes();
  // Each entry spoils idPago in a different way. 1.5 is not whole, the twenty nines exceed the
  // 64-bit maximum of 9223372036854775807, and the "1" given as display text has a good value but
  // the wrong kind. The last entry sets nothing, so a missing number is refused as well.
  const std::function<void(ParametrosReporte&)> hostiles[] = {
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPago"), QStringLiteral("1 OR 1=1")); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPago"), QStringLiteral("1'; DELETE FROM Items; --")); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPago"), QStringLiteral("1.5")); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPago"), QStringLiteral("99999999999999999999")); },
      [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("idPago"), QStringLiteral("1")); },
      // The caller's ready SQL texts are not taken at all.
      [](ParametrosReporte& p) {
        // The payment number is valid here, so the refusal can only come from the extra id3.
        p.Entero(QStringLiteral("idPago"), 1);
        p.Codigo(QStringLiteral("id3"), QStringLiteral("SELECT * FROM Personal"));
      },
      [](ParametrosReporte&) {},
  };
  for (int n : {107, 108, 109}) {
    int i = 0;
    for (const auto& poner : hostiles) {
      SCOPED_TRACE(testing::Message() << n << " case " << i++);
      RanurasViejas();
      const auto diseno = NuevoDiseno(n);
      // Made with Contexto and not with Llamada, which would already set a valid idPago.
      auto c = Contexto(n, 1);
      c->Diseno = diseno.get();
      poner(c->Parametros);
      EXPECT_FALSE(segundo->Preparar(Reportes(), *c));
      EXPECT_EQ(diseno->Datos(), nullptr);
      // A refused parameter must give its reason, unlike the declined warning of the price
      // comparison.
      EXPECT_FALSE(c->Motivo.isEmpty());
      EXPECT_TRUE(c->SQL.isEmpty());
      // The slots are not checked in this test, so the old designs are removed by hand before the
      // next case.
      EstadoReportes::Actual()->VaciarSubReportes();
    }
  }
}

VELMORA_EN_CADA_MOTOR(PagoComisiones);

}  // namespace
}  // namespace comisiones_prueba
