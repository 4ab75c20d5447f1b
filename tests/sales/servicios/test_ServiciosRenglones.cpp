// Lines that invoice service orders and their instalments: what such a
// line is, that no instalment or order is billed twice, that an instalment
// changed by another station stops the sale, and what the save marks on the
// orders and costs, on each engine.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServiciosFalsos.h"
#include "lineas/clsRenglonFactura.h"
#include "servicios/IComisionesServicio.h"
#include "servicios/IOrdenesServicio.h"
#include "servicios/ServiciosRenglones.h"

namespace {

Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

LineaOrdenServicio lineaOrden(qint32 detalle, qint32 tipo = 0) {
  LineaOrdenServicio s;
  s.Tipo = tipo;
  s.idItem = QStringLiteral("SRV");
  s.Descripcion = QStringLiteral("Ortodoncia");
  s.idLista = QStringLiteral("DEF");
  s.idDeposito = QStringLiteral("DEF");
  s.Cant = m("2");
  s.PrecioUnitario = m("150");
  s.DescuentoUnitario = m("10");
  s.CostoUnitario = m("40");
  s.CostoInsumos = m("30");
  s.CostoLab = m("10");
  s.idOrdenServicioDetalle = detalle;
  s.Cuotas = {m("100"), m("50"), m("50")};
  return s;
}

InfoCuotaServicio cuota(qint32 orden, const LineaOrdenServicio& linea, qint32 n, const char* paciente = "") {
  InfoCuotaServicio i;
  i.idOrden = orden;
  i.idCliente = QStringLiteral("DEF");
  i.idPaciente = QString::fromLatin1(paciente);
  i.idCuota = n;
  i.Linea = linea;
  return i;
}

class OrdenesFalsas : public IOrdenesServicio {
 public:
  std::vector<LineaOrdenServicio> lineas;
  QString precargado;
  bool CargarRenglones(clsDB&, qint32, std::vector<LineaOrdenServicio>& l, QString&) override {
    l = lineas;
    return true;
  }
  void PrecargarCliente(clsRenglonFactura&, const QString& c) override { precargado = c; }
};

class ComisionesFalsas : public IComisionesServicio {
 public:
  std::vector<std::pair<qint32, bool>> costeadas;  // order line, from the sale's own service lines
  bool Costear(clsDB&, const InfoCuotaServicio& info, qint32, bool salida, bool, CostosComisionServicio& c,
               QString&) override {
    costeadas.emplace_back(info.Linea.idOrdenServicioDetalle, salida);
    c = {m("1"), m("2"), m("3"), m("4")};
    return true;
  }
};

}  // namespace

// What a line that invoices an order looks like, without a database.
TEST(LineasDeServicioEnMemoria, InstalmentAndWholeServiceLines) {
  MensajesGuionados mensajes;
  clsDB sinBase;
  clsRenglonFactura r;
  ServiciosRenglones s(r, sinBase);
  const LineaOrdenServicio linea = lineaOrden(7);
  struct Caso {
    qint32 cuota;
    const char* paciente;
    const char* descripcion;
    const char* cant;
    const char* precio;
    const char* costo;
    bool protegida;
  };
  const Caso casos[] = {
      {0, "P7", "INICIAL: Ortodoncia (P7)", "1", "100", "0", false},
      {2, "", "CUOTA 2: Ortodoncia", "1", "50", "0", false},
      // The whole line: its own quantity, price and discount; its cost with
      // supplies and labour spread per unit (40 + 30/2 + 10/2).
      {-1, "", "Ortodoncia", "2", "150", "60", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    ASSERT_TRUE(s.AgregarRenglonCuotaServicio(cuota(1, linea, c.cuota, c.paciente), false));
    const LineaVenta& l = r.Linea(r.Renglones());
    EXPECT_EQ(l.Descripcion, QString::fromUtf8(c.descripcion));
    EXPECT_EQ(l.TieneDescripcionPersonal, c.cuota != -1);
    EXPECT_EQ(l.Cant, m(c.cant));
    EXPECT_EQ(l.PrecioUnitario, m(c.precio));
    EXPECT_EQ(l.CostoUnitario, m(c.costo));
    EXPECT_EQ(l.DescuentoUnitario, c.cuota == -1 ? m("10") : Monto());
    EXPECT_TRUE(l.SoloLectura);
    EXPECT_EQ(l.RenglonProtegido, c.protegida);
    EXPECT_EQ(l.ItemCapaCodigo, "DEF");
    EXPECT_FALSE(r.AgregandoCuotaServicio());
  }
  EXPECT_EQ(r.Renglones(), 3);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The whole line of a patient's order names the patient too.
  ASSERT_TRUE(s.AgregarRenglonCuotaServicio(cuota(1, lineaOrden(8), -1, "P7"), false));
  EXPECT_EQ(r.Linea(r.Renglones()).Descripcion, QStringLiteral("Ortodoncia (P7)"));
  // Its own text, stored and read back with the patient.
  EXPECT_TRUE(r.Linea(r.Renglones()).TieneDescripcionPersonal);
}

// The same instalment twice is refused; another instalment of the same line
// is not; a removed line no longer holds its instalment; an instalment the
// order line does not have is refused.
TEST(LineasDeServicioEnMemoria, AnInstalmentIsAddedOnce) {
  MensajesGuionados mensajes;
  clsDB sinBase;
  clsRenglonFactura r;
  ServiciosRenglones s(r, sinBase);
  const LineaOrdenServicio linea = lineaOrden(7);
  ASSERT_TRUE(s.AgregarRenglonCuotaServicio(cuota(1, linea, 1), false));
  EXPECT_FALSE(s.AgregarRenglonCuotaServicio(cuota(1, linea, 1), false));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, "Esta cuota de servicio ya se encuentra agregada");
  EXPECT_EQ(mensajes.ultima().titulo, "Cuota ya agregada");
  EXPECT_TRUE(s.AgregarRenglonCuotaServicio(cuota(1, linea, 2), false));
  r.MarcarQuitado(1, {}, {}, {});
  EXPECT_TRUE(s.AgregarRenglonCuotaServicio(cuota(1, linea, 1), false));
  EXPECT_FALSE(s.AgregarRenglonCuotaServicio(cuota(1, linea, 9), false));
  // Two lines of one instalment are never merged into one of quantity 2.
  EXPECT_EQ(r.Renglones(), 3);
}

class ServiciosRenglonesPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, PorcentajeCAP) VALUES ('SRV', 'S', 0.25)"));
    sql(QStringLiteral("INSERT INTO Items (idItem, idDepartamento) VALUES ('SRV', 'SRV')"));
    orden_ = orden();
    detalle_ = detalle(orden_, 0);
    for (int i = 0; i < 3; ++i)
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota) VALUES "
                         "(%1, %2, %3)")
              .arg(detalle_)
              .arg(i)
              .arg(i == 0 ? 100 : 50));
    ordenes_->lineas = {lineaOrden(detalle_, 0), lineaOrden(detalle(orden_, 1), 1), lineaOrden(detalle(orden_, 2), 2),
                        lineaOrden(detalle(orden_, 3), 3)};
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int ultimo(const char* columna, const char* tabla) {
    return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(columna), QLatin1String(tabla))).toInt();
  }
  int orden() {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente) VALUES ('DEF')"));
    return ultimo("idOrden", "OrdenServicios");
  }
  int detalle(int o, int tipo) {
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo) VALUES (%1, %2)").arg(o).arg(tipo));
    return ultimo("idOrdenServicioDetalle", "OrdenServiciosDetalle");
  }
  int venta() {
    sql(QStringLiteral("INSERT INTO Ventas (Notas) VALUES ('X')"));
    return ultimo("idVenta", "Ventas");
  }
  ServicioCuotaSolicitud todaLaOrden(int o) {
    ServicioCuotaSolicitud s;
    s.Orden = cuota(o, {}, -1);
    s.TodaLaOrden = true;
    return s;
  }
  Instalado<IOrdenesServicio, OrdenesFalsas> ordenes_;
  MensajesGuionados mensajes_;
  int orden_ = 0;
  int detalle_ = 0;
};

// Invoicing a whole order adds its service and supply-for-sale lines once;
// the second request, or an instalment of the same order, is refused.
TEST_P(ServiciosRenglonesPrueba, AnOrderIsInvoicedWholeOnlyOnce) {
  clsRenglonFactura r;
  ServiciosRenglones s(r, db_);
  ASSERT_TRUE(s.CargarServicioCuota(todaLaOrden(orden_)));
  EXPECT_EQ(r.Renglones(), 2);
  EXPECT_EQ(r.Linea(1).InfoCuota.Linea.Tipo, 0);
  EXPECT_EQ(r.Linea(2).InfoCuota.Linea.Tipo, 2);
  EXPECT_EQ(r.NumeroOrdenesServiciosCargadas(), 1);

  EXPECT_FALSE(s.CargarServicioCuota(todaLaOrden(orden_)));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Esta orden de servicios ya está cargada"));

  ServicioCuotaSolicitud una;
  una.Orden = cuota(orden_, {}, -1);
  una.NumeroLinea = 1;
  una.NumeroCuota = 1;
  EXPECT_FALSE(s.CargarServicioCuota(una));
  EXPECT_EQ(mensajes_.ultima().texto,
            "Esta cuota ya es parte de un servicio que se encuentra previamente cargado en esta ventana");
  EXPECT_EQ(r.Renglones(), 2);
  EXPECT_EQ(r.NumeroOrdenesServiciosCargadas(), 1);
  r.Limpiar();
  EXPECT_EQ(r.NumeroOrdenesServiciosCargadas(), 0);
}

// An order whose instalment is already a line cannot then be loaded whole,
// and an order deleted meanwhile cannot be loaded at all.
TEST_P(ServiciosRenglonesPrueba, AnOrderWithALineInTheSaleOrGoneIsNotLoaded) {
  clsRenglonFactura r;
  ServiciosRenglones s(r, db_);
  ServicioCuotaSolicitud una;
  una.Orden = cuota(orden_, {}, -1);
  una.NumeroLinea = 1;
  una.NumeroCuota = 2;
  ASSERT_TRUE(s.CargarServicioCuota(una));
  EXPECT_EQ(ordenes_->precargado, "DEF");
  EXPECT_FALSE(s.RegistrarOrdenServicioCargada(orden_));
  const int otra = orden();
  sql(QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = %1").arg(otra));
  EXPECT_FALSE(s.RegistrarOrdenServicioCargada(otra));
  EXPECT_EQ(r.NumeroOrdenesServiciosCargadas(), 0);
}

// The check before the sale is saved and the one in the save of the lines:
// an instalment another sale invoiced meanwhile stops the first only; a
// changed amount stops both; a removed line is not looked at.
TEST_P(ServiciosRenglonesPrueba, AnInstalmentChangedByAnotherStationStopsTheSale) {
  struct Caso {
    const char* nombre;
    const char* cambio;
    qint32 cuotaLinea;
    bool quitada;
    bool antesDeGuardar;
    bool alGuardarLineas;
    // The sale read the order again after the change (a kept sale opened
    // again): only its line's price still tells the amount it took.
    bool releida = false;
  };
  const Caso casos[] = {
      {"unchanged", "", 1, false, true, true},
      {"invoiced by another sale", "UPDATE OrdenServiciosDetalleCuotas SET idVenta = 99 WHERE idCuota = 1", 1, false,
       false, true},
      {"amount changed", "UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 51 WHERE idCuota = 1", 1, false, false,
       false},
      {"instalment deleted", "DELETE FROM OrdenServiciosDetalleCuotas WHERE idCuota = 1", 1, false, false, false},
      {"removed line", "UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 51 WHERE idCuota = 1", 1, true, true, true},
      // A whole service line is checked against its down payment.
      {"whole line, down payment changed", "UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 1 WHERE idCuota = 0",
       -1, false, false, false},
      {"whole line, another instalment changed", "UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 1 WHERE idCuota = 2",
       -1, false, true, true},
      {"amount changed, kept sale read again", "UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 51 WHERE idCuota = 1",
       1, false, false, false, true},
      {"unchanged, kept sale read again", "", 1, false, true, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 50, idVenta = NULL WHERE idCuota > 0"));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = 100 WHERE idCuota = 0"));
    if (valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas")).toInt() < 3)
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota) VALUES "
                         "(%1, 1, 50)")
              .arg(detalle_));
    clsRenglonFactura r;
    ServiciosRenglones s(r, db_);
    ASSERT_TRUE(s.AgregarRenglonCuotaServicio(cuota(orden_, ordenes_->lineas[0], c.cuotaLinea), true));
    if (c.quitada) r.MarcarQuitado(1, {}, {}, {});
    if (*c.cambio) sql(QString::fromLatin1(c.cambio));
    if (c.releida)
      r.LineaEditable(1).InfoCuota.Linea.Cuotas[1] =
          *Monto::desdeVariant(valor(QStringLiteral("SELECT MontoCuota FROM OrdenServiciosDetalleCuotas WHERE idCuota = 1")));
    mensajes_.limpiar();
    QString razon;
    EXPECT_EQ(ServiciosRenglones::VerificarIntegridadInfoCuotaServiciosOK(r, db_, true, false, razon), c.antesDeGuardar);
    EXPECT_EQ(mensajes_.preguntas().size(), c.antesDeGuardar ? 0u : 1u);
    if (!c.antesDeGuardar) EXPECT_EQ(mensajes_.ultima().texto, ServiciosRenglones::MensajeCuotasCambiadas());
    mensajes_.limpiar();
    QString razonGuardado;
    EXPECT_EQ(ServiciosRenglones::VerificarIntegridadInfoCuotaServiciosOK(r, db_, razonGuardado), c.alGuardarLineas);
    EXPECT_TRUE(mensajes_.preguntas().empty());  // the save of the lines never asks
    EXPECT_EQ(razonGuardado.isEmpty(), c.alGuardarLineas);
  }
}

// Closing the orders invoiced whole: the sale's number only where none is
// there yet, the schedule finished unless the workstation keeps it by hand.
TEST_P(ServiciosRenglonesPrueba, TheSaveClosesTheOrdersItInvoicedWhole) {
  const int otra = orden();
  const int v = venta();
  const int anterior = venta();
  sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = %1 WHERE idOrden = %2").arg(anterior).arg(otra));
  for (bool manual : {false, true}) {
    SCOPED_TRACE(manual);
    sql(QStringLiteral("UPDATE OrdenServicios SET Cerrado = 0, AgendaFin = 0, AgendaFinFecha = NULL, PuedeReAbrir = 1"));
    clsRenglonFactura r;
    ServiciosRenglones s(r, db_);
    ASSERT_TRUE(s.RegistrarOrdenServicioCargada(orden_));
    ASSERT_TRUE(s.RegistrarOrdenServicioCargada(otra));
    QString razon;
    ASSERT_TRUE(db_.vBeginTrans());
    EXPECT_TRUE(s.MarcarOrdenesServicioCerradas(v, razon, nullptr, manual)) << razon.toStdString();
    ASSERT_TRUE(db_.vCommitTrans());
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idOrden, idVenta, Cerrado, AgendaFin, AgendaFinFecha, PuedeReAbrir FROM "
                                      "OrdenServicios ORDER BY idOrden")));
    for (int o : {orden_, otra}) {
      ASSERT_TRUE(q.next());
      EXPECT_EQ(q.value(0).toInt(), o);
      EXPECT_EQ(q.value(1).toInt(), o == otra ? anterior : v);
      EXPECT_EQ(q.value(2).toInt(), 1);
      EXPECT_EQ(q.value(3).toInt(), manual ? 0 : 1);
      EXPECT_EQ(q.value(4).isNull(), manual);
      EXPECT_EQ(q.value(5).toInt(), 0);
    }
  }
}

// Another station changed an order after this sale loaded it: the order is
// not closed, the others are walked, the result refuses the save, and the
// caller's rollback leaves every order as it was. With the new stamps
// adopted after a committed save, saving again closes them once more.
TEST_P(ServiciosRenglonesPrueba, AnOrderChangedElsewhereStopsTheSave) {
  const int otra = orden();
  const int v = venta();
  clsRenglonFactura r;
  ServiciosRenglones s(r, db_);
  ASSERT_TRUE(s.RegistrarOrdenServicioCargada(orden_));
  ASSERT_TRUE(s.RegistrarOrdenServicioCargada(otra));
  sql(QStringLiteral("UPDATE OrdenServicios SET idPaciente = 'P9' WHERE idOrden = %1").arg(orden_));
  QString razon;
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(s.MarcarOrdenesServicioCerradas(v, razon));
  EXPECT_TRUE(razon.contains(QString::number(orden_))) << razon.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Cerrado FROM OrdenServicios WHERE idOrden = %1").arg(otra)).toInt(), 1);
  db_.vRollBackTrans();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServicios WHERE Cerrado = 1")).toInt(), 0);

  // Loaded afresh, saved, then saved again with the adopted stamps.
  r.Limpiar();
  ASSERT_TRUE(s.RegistrarOrdenServicioCargada(orden_));
  std::vector<qint64> sellos;
  razon.clear();
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(s.MarcarOrdenesServicioCerradas(v, razon, &sellos)) << razon.toStdString();
  ASSERT_TRUE(db_.vCommitTrans());
  s.AdoptarSellosOrdenes(sellos);
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_TRUE(s.MarcarOrdenesServicioCerradas(v, razon)) << razon.toStdString();
  ASSERT_TRUE(db_.vCommitTrans());
}

// A draft neither costs its lines nor closes its orders; a validated sale
// first costs its instalment lines, and without the commission engine it
// is not saved.
TEST_P(ServiciosRenglonesPrueba, ADraftLeavesItsOrdersOpenAndAValidatedSaleCostsItsLines) {
  const int v = venta();
  auto preparar = [&](clsRenglonFactura& r, ServiciosRenglones& s) {
    ASSERT_TRUE(s.CargarServicioCuota(todaLaOrden(orden_)));
    // And a removed instalment of another order: neither checked nor costed.
    const int otra = orden();
    ASSERT_TRUE(s.AgregarRenglonCuotaServicio(cuota(otra, lineaOrden(detalle(otra, 0)), 1), false));
    r.MarcarQuitado(r.Renglones(), {}, {}, {});
  };
  {
    clsRenglonFactura r;
    ServiciosRenglones s(r, db_);
    preparar(r, s);
    QString razon;
    ASSERT_TRUE(db_.vBeginTrans());
    EXPECT_TRUE(s.MarcarTablasRelacionadas(v, false, true, razon)) << razon.toStdString();
    // Nor is its order closed or tied to it: a draft is no invoice yet.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(idVenta, 0) + 10 * Cerrado FROM OrdenServicios WHERE idOrden = %1")
                        .arg(orden_))
                  .toInt(),
              0);
    db_.vRollBackTrans();
    EXPECT_EQ(r.Linea(1).CostoUnitario, m("60"));  // as added: not costed
    razon.clear();
    ASSERT_TRUE(db_.vBeginTrans());
    EXPECT_FALSE(s.MarcarTablasRelacionadas(v, false, false, razon));
    db_.vRollBackTrans();
    EXPECT_EQ(razon, IComisionesServicio::NoDisponible());
  }
  Instalado<IComisionesServicio, ComisionesFalsas> comisiones;
  clsRenglonFactura r;
  ServiciosRenglones s(r, db_);
  preparar(r, s);
  QString razon;
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_TRUE(s.MarcarTablasRelacionadas(v, true, false, razon)) << razon.toStdString();
  ASSERT_TRUE(db_.vCommitTrans());
  ASSERT_EQ(comisiones->costeadas.size(), 2u);  // the two live lines of the order
  const LineaVenta& l = r.Linea(1);
  EXPECT_EQ(l.CostoUnitario, m("10"));
  EXPECT_EQ(l.CostoTotalNeto, m("20"));
  EXPECT_EQ(l.PorcentajeCAP, m("0.25"));
  EXPECT_EQ(l.CostoCAPUnitario, m("2.5"));
  EXPECT_EQ(l.CostoCAPNeto, m("5"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = %1").arg(orden_)).toInt(), v);
}

// A line whose item has no department keeps its new unit cost but gets no
// CAP cost, and the costing stops there.
TEST_P(ServiciosRenglonesPrueba, ALineWithoutDepartmentStopsTheCosting) {
  Instalado<IComisionesServicio, ComisionesFalsas> comisiones;
  clsRenglonFactura r;
  ServiciosRenglones s(r, db_);
  LineaOrdenServicio sinItem = lineaOrden(detalle_);
  sinItem.idItem = QStringLiteral("NOEXISTE");
  ASSERT_TRUE(s.AgregarRenglonCuotaServicio(cuota(orden_, sinItem, 1), false));
  ASSERT_TRUE(s.AgregarRenglonCuotaServicio(cuota(orden_, lineaOrden(detalle_), 2), false));
  QString razon;
  EXPECT_FALSE(s.CostearCuotasServicioOK(false, venta(), razon));
  EXPECT_FALSE(razon.isEmpty());
  EXPECT_EQ(r.Linea(1).CostoUnitario, m("10"));
  EXPECT_EQ(r.Linea(1).CostoCAPUnitario, Monto());
  EXPECT_EQ(comisiones->costeadas.size(), 1u);
}

VELMORA_EN_CADA_MOTOR(ServiciosRenglonesPrueba);

namespace {

// A service-line editor where the user picks service line 4.
class EditorServicios : public OrdenesFalsas {
 public:
  std::vector<qint32> abiertos;
  bool CompletarRenglonServicio(clsRenglonFactura& r, qint32 id, const QString& servidor, QString&) override {
    abiertos.push_back(id);
    EXPECT_EQ(servidor, "ANA");
    r.LineaEditable(id).IndiceServicio = 4;
    return true;
  }
};

}  // namespace

// Before a validated sale: a sold line of a service item gets its service
// line, or the sale stops (without the service part installed it stops).
// Other items, returns, removed lines and lines that have one pass.
TEST_P(ServiciosRenglonesPrueba, ASoldServiceItemNeedsItsServiceLine) {
  sql(QStringLiteral("UPDATE Items SET TipoItem = 2 WHERE idItem = 'SRV'"));
  sql(QStringLiteral("INSERT INTO Items (idItem, idDepartamento) VALUES ('P1', 'SRV')"));
  auto linea = [](const char* item, const char* cant, qint32 indice = 0) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Cant = m(cant);
    l.IndiceServicio = indice;
    l.EsServicio = true;
    return l;
  };
  clsRenglonFactura r;
  for (const LineaVenta& l : {linea("P1", "1"), linea("SRV", "-1"), linea("SRV", "1", 2), linea("SRV", "1"),
                              linea("SRV", "2")}) {
    bool condensar = false;
    r.AgregarLinea(l, condensar);
  }
  r.MarcarQuitado(5, {}, {}, {});
  ServiciosRenglones s(r, db_);
  EXPECT_FALSE(s.ChequearRenglonesConServicioOK(QStringLiteral("ANA")));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, IOrdenesServicio::NoDisponible());

  Instalado<IOrdenesServicio, EditorServicios> editor;
  EXPECT_TRUE(s.ChequearRenglonesConServicioOK(QStringLiteral("ANA")));
  EXPECT_EQ(editor->abiertos, std::vector<qint32>{4});
  EXPECT_EQ(r.Linea(4).IndiceServicio, 4);
  EXPECT_EQ(r.Linea(3).IndiceServicio, 2);
}

// Two sales load the same order whole at the same time; the first to save
// closes it, the second finds the order changed and is not saved, so the
// order is never invoiced twice. (Realised sales: a draft closes nothing.)
TEST_P(ServiciosRenglonesPrueba, TwoSalesInvoicingOneOrderOnlyTheFirstSaves) {
  Instalado<IComisionesServicio, ComisionesFalsas> comisiones;
  const int v1 = venta();
  const int v2 = venta();
  clsRenglonFactura r1, r2;
  ServiciosRenglones s1(r1, db_), s2(r2, db_);
  ASSERT_TRUE(s1.CargarServicioCuota(todaLaOrden(orden_)));
  ASSERT_TRUE(s2.CargarServicioCuota(todaLaOrden(orden_)));
  QString razon;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(s1.MarcarTablasRelacionadas(v1, false, false, razon)) << razon.toStdString();
  ASSERT_TRUE(db_.vCommitTrans());
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(s2.MarcarTablasRelacionadas(v2, false, false, razon));
  db_.vRollBackTrans();
  EXPECT_FALSE(razon.isEmpty());
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = %1").arg(orden_)).toInt(), v1);
}

namespace {

class SelectorCuotas : public OrdenesFalsas {
 public:
  InfoCuotaServicio elegida;
  QString preseleccionado;
  InfoCuotaServicio SeleccionarCuotaServicio(const QString& idCliente) override {
    preseleccionado = idCliente;
    return elegida;
  }
};

}  // namespace

// The touch point of sale picks an instalment: the sale's customer becomes
// the order's; nothing picked adds nothing.
TEST(LineasDeServicioEnMemoria, PickingAnInstalmentSetsTheCustomer) {
  MensajesGuionados mensajes;
  Instalado<IOrdenesServicio, SelectorCuotas> selector;
  clsDB sinBase;
  clsRenglonFactura r;
  ServiciosRenglones s(r, sinBase);
  QString cliente = QStringLiteral("V-1");
  EXPECT_FALSE(s.SeleccionarCuotaServicioParaAgregar(cliente));
  EXPECT_EQ(selector->preseleccionado, "V-1");
  EXPECT_EQ(cliente, "V-1");
  selector->elegida = cuota(3, lineaOrden(8), 1);
  selector->elegida.idCliente = QStringLiteral("J-2");
  EXPECT_TRUE(s.SeleccionarCuotaServicioParaAgregar(cliente));
  EXPECT_EQ(cliente, "J-2");
  EXPECT_EQ(r.Renglones(), 1);
  // The same instalment again is refused and the customer stays.
  cliente = QStringLiteral("V-1");
  EXPECT_FALSE(s.SeleccionarCuotaServicioParaAgregar(cliente));
  EXPECT_EQ(cliente, "V-1");
}
