// A service line as a kept sale stores it: every field comes back as it
// went, amounts to the last of their four decimals; a text that is not
// such a line (another kind of value, an amount that does not read, a
// later version) is refused whole.
#include <gtest/gtest.h>

#include "renglones/RenglonServicioGuardado.h"

namespace {

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

RenglonServicioGuardado::Guardado completo() {
  RenglonServicioGuardado::Guardado g;
  g.idCliente = QStringLiteral("CLÍNICA-Ñ");
  typeLineaServicio& l = g.Linea;
  l.Tipo = typeLineaServicio::kServicios;
  l.idItem = QStringLiteral("CONSULTA");
  l.idLista = QStringLiteral("DEF");
  l.idDeposito = QStringLiteral("PRINCIPAL");
  l.Descripcion = QStringLiteral("Consulta \"general\"\r\nsegunda línea");
  l.TieneDescripcionAlterna = true;
  l.DescripcionAlterna = QStringLiteral("Revisión");
  l.Cant = m("1.5");
  l.ModoCantidad.UtilizaBalanzaVenta = DatosModoCantidad::kModoArea;
  l.ModoCantidad.ModoCantX1 = m("1200");
  l.ModoCantidad.ModoCantY2 = m("800.5");
  l.ModoCantidad.ModoCantZ3 = m("0.0001");
  l.Exento = true;
  l.PrecioUnitario = m("58.1234");
  l.DescuentoUnitario = m("-0.0001");
  l.PrecioModificadoManual = true;
  l.MontoExento = m("87.18");
  l.idOrdenServicioDetalle = 7;
  l.CAL_Importe = m("87.1851");
  l.CostoUnitario = m("12.5");
  l.Servidores = {QStringLiteral("DRA01"), QStringLiteral("AYU02")};
  l.Roles = {QStringLiteral("ODONT"), QStringLiteral("")};
  l.Aux01String = QStringLiteral("AUX");
  l.CostoInsumos = m("12");
  l.CostoLab = m("3.3333");
  typeInsumoServicio s;
  s.idItem = QStringLiteral("FILTRO");
  s.idUnidad = QStringLiteral("UND");
  s.idDeposito = QStringLiteral("PRINCIPAL");
  s.Cant = m("2");
  s.CostoUnitario = m("6");
  s.EsInsumo = true;
  s.Descripcion = QStringLiteral("Filtro");
  s.CostoFinal = true;
  s.idSalida = 3;
  s.TieneSalida = true;
  s.id = 11;
  s.idPagoInsumo = 4;
  l.Insumos = {s, typeInsumoServicio{}};
  typeFinanciamientoServicio& f = l.Financiamiento;
  f.Exento = true;
  f.ClaseI = 2;
  f.MontoTotal = m("87.1851");
  f.CostoTotal = m("15.3333");
  f.MontoInicial = m("40");
  f.MontoRestante = m("47.1851");
  f.MontoCuotaFija = m("47.1851");
  f.FechaInicial = QDateTime(QDate(2026, 5, 4), QTime(9, 30, 15, 250));
  f.TieneCuotasPagadas = true;
  typeCuotaServicio c;
  c.MontoCuota = m("40");
  c.MontoCuotaMasImpuesto = m("46.4");
  c.FechaVencimiento = QDateTime(QDate(2026, 6, 3), QTime(0, 0));
  c.idVenta = 9;
  c.idMovimientoCuenta = 10;
  c.idClave = 12;
  c.Clave = QStringLiteral("CLAVE-1");
  c.AdelantoPagadoConTDC = true;
  c.CostoDeducibleTDC = m("1.2");
  c.idFila = 13;
  f.Cuotas = {c, typeCuotaServicio{}};
  l.ClaseI = 1;
  l.SoloLectura = true;
  l.idPaciente = QStringLiteral("PACIENTE 1");
  l.idOrden = 5;
  l.Instalacion.Ubicacion = QStringLiteral("Sala");
  l.Instalacion.AplicaDimension = true;
  l.Instalacion.DimensionX = 1200;
  l.Instalacion.DimensionY = 800;
  l.Instalacion.TextoUnidad = QStringLiteral("mm");
  typeLineaInstalacion i;
  i.idItem = QStringLiteral("VIDRIO");
  i.idUnidad = QStringLiteral("M2");
  i.idLista = QStringLiteral("DEF");
  i.Descripcion = QStringLiteral("Vidrio");
  i.Etiqueta = QStringLiteral("V1");
  i.ModalidadCantidad = typeLineaInstalacion::kModalidadArea;
  i.DimensionXTeorica = 1190;
  i.DimensionYTeorica = 790;
  i.CantidadTeorica = m("0.9401");
  i.DespieceRealizado = true;
  i.DespieceRealizadoPor = QStringLiteral("ANA");
  i.DespieceRealizadoFecha = QStringLiteral("2026-05-04");
  i.DimensionXDespiece = 1180;
  i.DimensionYDespiece = 780;
  i.CantidadDespiece = m("0.9204");
  i.PrecioUnitario = m("30");
  i.ClaseI = 1;
  i.Exento = true;
  i.PrecioEstablecidoManual = true;
  i.MostrarEnPresupuesto = true;
  l.Instalacion.LineasInstalacion = {i};
  l.CambioItems = {QStringLiteral("E"), QStringLiteral("UE"), QStringLiteral("DE"),
                   QStringLiteral("S"), QStringLiteral("US"), QStringLiteral("DS")};
  return g;
}

TEST(RenglonServicioGuardado, TodoVuelveComoSeGuardo) {
  for (const RenglonServicioGuardado::Guardado& g : {completo(), RenglonServicioGuardado::Guardado{}}) {
    const auto leido = RenglonServicioGuardado::Leer(RenglonServicioGuardado::Texto(g));
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->idCliente, g.idCliente);
    EXPECT_TRUE(leido->Linea == g.Linea);
    EXPECT_EQ(leido->Linea.Financiamiento.Cuotas.size(), g.Linea.Financiamiento.Cuotas.size());
    EXPECT_EQ(leido->Linea.PrecioUnitario.toStringFijo(), g.Linea.PrecioUnitario.toStringFijo());
  }
}

TEST(RenglonServicioGuardado, LoQueNoEsUnRenglonSeRechaza) {
  const QString bueno = RenglonServicioGuardado::Texto(completo());
  const struct {
    const char* caso;
    QString texto;
  } casos[] = {
      {"empty", QString()},
      {"not JSON", QStringLiteral("{\"Version\": 1,")},
      {"an array", QStringLiteral("[1, 2]")},
      {"no version", QStringLiteral("{\"idItem\": \"X\"}")},
      {"a later version", QStringLiteral("{\"Version\": 2}")},
      {"an unknown kind of line", QStringLiteral("{\"Version\": 1, \"Tipo\": 9}")},
      {"an amount as a number", QStringLiteral("{\"Version\": 1, \"Cant\": 1.5}")},
      {"an amount that does not read", QStringLiteral("{\"Version\": 1, \"PrecioUnitario\": \"1,5\"}")},
      {"a flag as text", QStringLiteral("{\"Version\": 1, \"Exento\": \"1\"}")},
      {"a broken number", QStringLiteral("{\"Version\": 1, \"idOrden\": 1.5}")},
      {"staff as text", QStringLiteral("{\"Version\": 1, \"Servidores\": \"DRA01\"}")},
      {"a supply that is no object", QStringLiteral("{\"Version\": 1, \"Insumos\": [1]}")},
      {"instalments that are no list",
       QStringLiteral("{\"Version\": 1, \"Financiamiento\": {\"Cuotas\": {}}}")},
      {"a date that does not read",
       QStringLiteral("{\"Version\": 1, \"Financiamiento\": {\"FechaInicial\": \"mañana\"}}")},
      {"a good line cut short", bueno.left(bueno.size() / 2)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_FALSE(RenglonServicioGuardado::Leer(c.texto).has_value());
  }
}

}  // namespace
