// The lists of the service order windows over a line collection: rows of
// one kind keyed by position, the last line appended, the keys after a
// removal, and the supplies and instalments keyed by line and element.
#include "PruebaRenglones.h"
#include "renglones/ui/ModeloInsumosServicio.h"
#include "renglones/ui/ModeloRenglonesServicio.h"

namespace {

class ModelosRenglones : public PruebaRenglones {};

QStringList claves(const QAbstractItemModel& m, int rol) {
  QStringList r;
  for (int f = 0; f < m.rowCount(); ++f) r << m.index(f, 0).data(rol).toString();
  return r;
}

TEST_P(ModelosRenglones, LineasDeUnTipoPorClave) {
  auto c = ordenDePrueba();
  using C = ModeloRenglonesServicio::Columna;
  ModeloRenglonesServicio servicios(*c, typeLineaServicio::kServicios, {C::Descripcion, C::Cantidad, C::Importe});
  ModeloRenglonesServicio elementos(*c, typeLineaServicio::kElementosOcupar, {C::Descripcion});
  const QModelIndex ultima = servicios.Repintar();
  EXPECT_EQ(claves(servicios, ModeloRenglonesServicio::RolClave), (QStringList{"_1", "_2"}));
  EXPECT_EQ(ultima.row(), 1);
  EXPECT_EQ(servicios.index(0, 0).data().toString(), QStringLiteral("REPARA"));
  EXPECT_EQ(servicios.index(0, 2).data().toString(), QStringLiteral("2"));
  EXPECT_TRUE(servicios.index(0, 3).data().toString().startsWith(u' '));
  elementos.Repintar();
  EXPECT_EQ(elementos.index(0, 1).data().toString(), QStringLiteral("(1200x800 mm) SILLA DE ESPERA"));

  // Only a last line of the kind is appended.
  c->AgregarT(otra(typeLineaServicio::kSuministrosVenta, "CABLE", "CABLE"));
  EXPECT_FALSE(servicios.AgregarUltimo().isValid());
  c->AgregarT(limpieza());
  EXPECT_EQ(servicios.AgregarUltimo().row(), 2);
  EXPECT_EQ(claves(servicios, ModeloRenglonesServicio::RolClave), (QStringList{"_1", "_2", "_7"}));
  // A removal moves the later lines; the list follows once painted again.
  ASSERT_TRUE(c->EliminarItem33(1, false));
  EXPECT_EQ(servicios.IndiceDeClave(QStringLiteral("_7")).row(), 2);
  servicios.Repintar();
  EXPECT_EQ(claves(servicios, ModeloRenglonesServicio::RolClave), (QStringList{"_1", "_6"}));
  EXPECT_FALSE(servicios.IndiceDeClave(QStringLiteral("_7")).isValid());
}

TEST_P(ModelosRenglones, InsumosYCuotasPorLineaYElemento) {
  auto c = ordenDePrueba();
  ModeloInsumosServicio insumos(*c, ModeloInsumosServicio::Lista::Insumos);
  insumos.Repintar();
  EXPECT_EQ(claves(insumos, ModeloInsumosServicio::RolClave), (QStringList{"_1_1", "_1_2"}));
  EXPECT_EQ(insumos.TotalInsumos(), Monto(50));
  EXPECT_EQ(insumos.index(0, 7).data().toString(), QStringLiteral("Si"));
  EXPECT_EQ(insumos.index(1, 7).data().toString(), QStringLiteral(" "));
  EXPECT_EQ(insumos.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Costo Unit."));

  typeLineaServicio l = c->DevolverLineaServicioT(1);
  l.Financiamiento.Cuotas[1].idVenta = 44;
  ASSERT_TRUE(c->EstablecerLineaServicioT(1, l));
  ModeloInsumosServicio cuotas(*c, ModeloInsumosServicio::Lista::Cuotas);
  cuotas.Repintar();
  EXPECT_EQ(claves(cuotas, ModeloInsumosServicio::RolClave), (QStringList{"_1_0", "_1_1", "_1_2"}));
  QStringList nombres;
  for (int f = 0; f < cuotas.rowCount(); ++f) nombres << cuotas.index(f, 1).data().toString();
  EXPECT_EQ(nombres, (QStringList{"INICIAL", "CUOTA 1", "CUOTA 2"}));
  EXPECT_EQ(cuotas.index(1, 5).data().toString(), QStringLiteral(" 44"));
  cuotas.Repintar(true);
  EXPECT_EQ(claves(cuotas, ModeloInsumosServicio::RolClave), (QStringList{"_1_0", "_1_2"}));
}

// The "Pagado" column: the validation date of the completed sale that
// invoiced the instalment, or of the valid advance that paid it; blank
// while unpaid and when that sale was annulled or not completed, the
// advance voided, or the row is gone.
TEST_P(ModelosRenglones, PagadoEsLaFechaDeLaVentaODelAbono) {
  auto c = ordenDePrueba();
  sql("INSERT INTO Ventas (idVenta, VentaRealizada, Anulado, FechaValidacion) VALUES "
      "(41, 1, 0, '2026-05-07 10:30:00'), (42, 1, 1, '2026-05-08 10:30:00'), (43, 0, 0, NULL)");
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, Valido, FechaValidacion) VALUES "
      "(51, 'CXCOBRAR', 'DEF', 1, '2026-05-09 08:00:00'), (52, 'CXCOBRAR', 'DEF', 0, '2026-05-10 08:00:00')");
  const struct {
    const char* nombre;
    qint32 idVenta, idMovimientoCuenta;
    QString pagado;
  } casos[] = {
      {"unpaid", 0, 0, " "},
      {"invoiced", 41, 0, "07/05/2026"},
      {"invoiced by an annulled sale", 42, 0, " "},
      {"invoiced by a sale not completed", 43, 0, " "},
      {"invoiced by a sale that is gone", 99, 0, " "},
      {"paid by an advance", 0, 51, "09/05/2026"},
      {"paid by a voided advance", 0, 52, " "},
  };
  ModeloInsumosServicio cuotas(*c, ModeloInsumosServicio::Lista::Cuotas);
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    typeLineaServicio l = c->DevolverLineaServicioT(1);
    l.Financiamiento.Cuotas[1].idVenta = k.idVenta;
    l.Financiamiento.Cuotas[1].idMovimientoCuenta = k.idMovimientoCuenta;
    ASSERT_TRUE(c->EstablecerLineaServicioT(1, l));
    EXPECT_EQ(c->FechaPagoCuota(l.Financiamiento.Cuotas[1]), k.pagado);
    cuotas.Repintar();
    ASSERT_GE(cuotas.rowCount(), 2);
    EXPECT_EQ(cuotas.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Pagado"));
    EXPECT_EQ(cuotas.index(1, 4).data().toString(), k.pagado);
  }
}

// The instalments list says when each one falls due, as the plan was
// stored: the initial payment on the plan's first date (the date the plan
// window calls "Primera Cuota"), the instalments a month apart after it;
// then when it was paid, the sale, the advance and the cover.
TEST_P(ModelosRenglones, VenceEsLaFechaDeCadaCuotaComoSeGuardo) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  ModeloInsumosServicio cuotas(*d, ModeloInsumosServicio::Lista::Cuotas);
  cuotas.Repintar();
  QStringList titulos;
  for (int k = 0; k < cuotas.columnCount(); ++k) titulos << cuotas.headerData(k, Qt::Horizontal).toString();
  EXPECT_EQ(titulos, (QStringList{"Servicio", "Cuota", "Monto", "Vence", "Pagado", "Venta", "Cuenta", "Cobertura"}));
  QStringList vence;
  for (int f = 0; f < cuotas.rowCount(); ++f)
    vence << cuotas.index(f, 1).data().toString() + u' ' + cuotas.index(f, 3).data().toString();
  EXPECT_EQ(vence, (QStringList{"INICIAL 04-may-26", "CUOTA 1 04-jun-26", "CUOTA 2 04-jul-26"}));
}

VELMORA_EN_CADA_MOTOR(ModelosRenglones);

}  // namespace
