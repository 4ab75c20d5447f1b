// Lines the program adds itself and what the fiscal printers print of a
// line, on each engine: the tip line (its item made on first use), the
// subscriber activation charge (offered only where the subscriber tables
// exist) and the unit abbreviations.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <tuple>

#include "EsquemaDePrueba.h"
#include "FalsosPrecios.h"
#include "ImpuestosDelPais.h"
#include "MonedaDePrueba.h"
#include "RegistroServicios.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "precios/CargoActivacionAbonado.h"
#include "precios/PreciosVenta.h"
#include "precios/TipVenta.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/TotalesDocumentoVenta.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

class LineasDelSistema : public PruebaConEsquema {
 protected:
  std::shared_ptr<ImpuestoLineasPorClase> tasas =
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  clsRenglonFactura lineas{tasas};

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  QString codigoTip() {
    qint32 tipo = 0, largo = 0;
    QString v;
    db_.Get_Variable(TipVenta::kVariableCodigo, tipo, v, largo);
    return v;
  }
  void Agregar(const char* item, const char* precio, const char* cant = "1") {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.idUnidad = QStringLiteral("UND");
    l.Cant = M(cant);
    l.PrecioUnitario = M(precio);
    l.CalcularTotales();
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
  }
  qint32 lineasTip() const {
    qint32 n = 0;
    for (qint32 i = 1; i <= lineas.Renglones(); ++i)
      if (lineas.Linea(i).EsTip) ++n;
    return n;
  }
};

TEST_P(LineasDelSistema, TheTipLineIsReplacedNeverCountsItselfAndGoesAtZero) {
  Agregar("A", "30");
  Agregar("B", "7.75", "2");
  TipVenta tip(lineas, db_, QStringLiteral("DEF"));
  ASSERT_TRUE(tip.RefrescarTipOK(M("0.10")));
  ASSERT_EQ(lineas.Renglones(), 3);
  const LineaVenta& t = lineas.Linea(3);
  EXPECT_EQ(t.idItem, "TIP");
  EXPECT_EQ(t.Descripcion, "SERVICIO 10%");
  EXPECT_TRUE(t.TieneDescripcionPersonal);
  EXPECT_EQ(t.Cant, Monto(1));
  EXPECT_EQ(t.PrecioUnitario, M("4.55"));
  EXPECT_EQ(t.PrecioTotalNeto, M("4.55"));
  EXPECT_TRUE(t.SoloLectura);
  EXPECT_TRUE(t.RenglonProtegido);
  EXPECT_TRUE(t.EsTip);
  EXPECT_EQ(t.PorcentajeTip, M("0.1"));
  EXPECT_EQ(t.Impuesto, M("0.728"));
  EXPECT_EQ(tasas->Filas(), 3);
  EXPECT_EQ(codigoTip(), "TIP");

  // A new share replaces the line; the old tip is not part of the amount.
  ASSERT_TRUE(tip.RefrescarTipOK(M("0.125")));
  EXPECT_EQ(lineas.Renglones(), 3);
  EXPECT_EQ(lineasTip(), 1);
  // 5.6875 is charged as it is, to the money's four decimals.
  EXPECT_EQ(lineas.Linea(3).PrecioUnitario, M("5.6875"));
  EXPECT_EQ(lineas.Linea(3).Descripcion, "SERVICIO 12%");  // 12.5 to the even whole
  EXPECT_EQ(lineas.TotalImporte(true), M("51.1875"));

  ASSERT_TRUE(tip.RefrescarTipOK(Monto()));
  EXPECT_EQ(lineas.Renglones(), 2);
  EXPECT_EQ(lineasTip(), 0);
  EXPECT_EQ(tasas->Filas(), 2);
  EXPECT_EQ(lineas.TotalImporte(true), M("45.5"));
}

// Lines holding two tip lines (accounts combined, a tip line moved in)
// keep one, worth the share of the other lines alone.
TEST_P(LineasDelSistema, TwoTipLinesBecomeOneOnTheOtherLines) {
  Agregar("A", "30");
  Agregar("B", "7.75", "2");
  TipVenta tip(lineas, db_, QStringLiteral("DEF"));
  ASSERT_TRUE(tip.RefrescarTipOK(M("0.10")));
  LineaVenta otra = lineas.Linea(3);
  otra.PrecioUnitario = M("2.5");
  otra.CalcularTotales();
  bool condensar = false;
  lineas.AgregarLinea(otra, condensar);
  Agregar("C", "21.17");
  ASSERT_EQ(lineasTip(), 2);
  EXPECT_FALSE(TipVenta::AlDia(lineas, M("0.10")));

  ASSERT_TRUE(tip.RefrescarTipOK(M("0.10")));
  ASSERT_EQ(lineasTip(), 1);
  EXPECT_EQ(lineas.Renglones(), 4);
  // 66.67 of lines: 6.667.
  EXPECT_EQ(lineas.Linea(4).PrecioTotalNeto, M("6.667"));
  EXPECT_EQ(lineas.TotalImporte(true), M("73.337"));
  EXPECT_TRUE(TipVenta::AlDia(lineas, M("0.10")));
  // Brought up to date again, it stays as it is.
  ASSERT_TRUE(tip.RefrescarTipOK(M("0.10")));
  EXPECT_EQ(lineas.TotalImporte(true), M("73.337"));
}

// The service line is sold as its own item: in a new company of each
// country, beside an exempt drink and a taxed dish, it carries the general
// rate on its whole amount, the share earned on the drink included.
TEST_P(LineasDelSistema, TheServiceLineIsTaxedAtTheGeneralRateOfEachCountry) {
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    sql(QStringLiteral("DELETE FROM Impuestos"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    const auto tasasPais = impuestos_pais::Tasas(pais);
    ASSERT_TRUE(tasasPais.count(0));
    const Monto general = tasasPais.at(0).aMonto();
    auto motor = std::make_shared<clsImpuesto>();
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    clsRenglonFactura cuenta(std::make_shared<ImpuestoLineasMotor>(motor));
    for (const auto& [item, precio, exento] : {std::tuple{"JUGO", "3.15", true}, std::tuple{"AREPA", "7.35", false}}) {
      LineaVenta l;
      l.idItem = QString::fromLatin1(item);
      l.idUnidad = QStringLiteral("UND");
      l.Cant = Monto(1);
      l.PrecioUnitario = M(precio);
      l.Exento = exento;
      l.CalcularTotales();
      bool condensar = false;
      cuenta.AgregarLinea(l, condensar);
    }
    ASSERT_TRUE(TipVenta(cuenta, db_, QStringLiteral("DEF")).RefrescarTipOK(M("0.1")));
    ASSERT_EQ(cuenta.Renglones(), 3);
    const LineaVenta& t = cuenta.Linea(3);
    ASSERT_TRUE(t.EsTip);
    EXPECT_EQ(t.PrecioTotalNeto, M("1.05"));
    EXPECT_FALSE(t.Exento);
    EXPECT_EQ(t.AlicuotaImpuesto, general);
    ASSERT_TRUE(motor->Totalizar());
    EXPECT_EQ(motor->TotalExentoGlobal(), M("3.15"));
    EXPECT_EQ(motor->TotalBaseImponibleClase(0), M("8.4"));
    EXPECT_EQ(motor->TotalImpuestoGlobal(), M("8.4") * general);
  }
}

// An account of 40.45 (one taxed dish) in a new company of each country:
// the 10 % service is 4.045, taxed at the country's general rate, and the
// account is its base to the cent and its class's tax rounded once on the
// whole base of 44.495: what the window shows, the header stored and the
// tax rows (the sales book's) give the same total.
TEST_P(LineasDelSistema, AServiceOfFourDecimalsIsChargedOnceRoundedInEachCountry) {
  const struct {
    const char* pais;
    const char* tasa;
    const char* total;
  } casos[] = {{"VE", "0.16", "51.62"}, {"DO", "0.18", "52.51"}, {"MX", "0.16", "51.62"}, {"CO", "0.19", "52.95"},
               {"PA", "0.07", "47.61"}};
  ASSERT_EQ(std::size(casos), size_t(impuestos_pais::Paises().size()));
  for (const auto& c : casos) {
    const QString pais = QString::fromLatin1(c.pais);
    SCOPED_TRACE(c.pais);
    ASSERT_TRUE(impuestos_pais::Paises().contains(pais));
    sql(QStringLiteral("DELETE FROM Impuestos"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    ASSERT_EQ(impuestos_pais::Tasas(pais).at(0).aMonto().toString(), M(c.tasa).toString());
    auto motor = std::make_shared<clsImpuesto>();
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    clsRenglonFactura cuenta(std::make_shared<ImpuestoLineasMotor>(motor));
    LineaVenta l;
    l.idItem = QStringLiteral("AREPA");
    l.idUnidad = QStringLiteral("UND");
    l.Cant = Monto(1);
    l.PrecioUnitario = M("40.45");
    l.CalcularTotales();
    bool condensar = false;
    cuenta.AgregarLinea(l, condensar);
    ASSERT_TRUE(TipVenta(cuenta, db_, QStringLiteral("DEF")).RefrescarTipOK(M("0.1")));
    ASSERT_EQ(cuenta.Renglones(), 2);
    const LineaVenta& t = cuenta.Linea(2);
    EXPECT_EQ(t.PrecioTotalNeto.toString(), M("4.045").toString());
    EXPECT_EQ(t.ClaseI, 0);
    EXPECT_FALSE(t.Exento);
    EXPECT_EQ(t.AlicuotaImpuesto.toString(), M(c.tasa).toString());
    EXPECT_EQ(t.Impuesto.toString(), (M("4.045") * M(c.tasa)).toString());

    const TotalesVenta pantalla = TotalesDocumentoVenta::Redondeados(TotalesDocumentoVenta::Calcular(cuenta, {}, {}, {}));
    EXPECT_EQ(pantalla.Total.toString(), M(c.total).toString());
    EXPECT_EQ(pantalla.TotalImporte.toString(), M("44.5").toString());
    EncabezadoVenta e;
    e.SubTotal = cuenta.TotalImporte(true);
    e.GranTotal = TotalesDocumentoVenta::Calcular(cuenta, {}, {}, {}).Total;
    TotalesDocumentoVenta::RedondearEncabezado(e);
    EXPECT_EQ(e.GranTotal.toString(), M(c.total).toString());
    EXPECT_EQ((e.SubTotal + e.Impuestos).toString(), e.GranTotal.toString());
    ASSERT_TRUE(motor->Totalizar());
    EXPECT_EQ(motor->TotalBaseImponibleClase(0).toString(), M("44.495").toString());
    EXPECT_EQ((TotalesDocumentoVenta::EnCentimos(motor->TotalBaseImponibleClase(0)) +
               TotalesDocumentoVenta::EnCentimos(motor->TotalImpuestoGlobal()))
                  .toString(),
              M(c.total).toString());
  }
}

TEST_P(LineasDelSistema, NoTipOnAnEmptySale) {
  TipVenta tip(lineas, db_, QStringLiteral("DEF"));
  EXPECT_TRUE(tip.RefrescarTipOK(M("0.1")));
  EXPECT_EQ(lineas.Renglones(), 0);
  EXPECT_TRUE(codigoTip().isEmpty());
}

TEST_P(LineasDelSistema, TheTipItemIsMadeOnFirstUse) {
  struct Caso {
    const char* nombre;
    const char* variable;  // nullptr: not set
    const char* itemsAntes;
    const char* codigo;
  };
  const Caso casos[] = {
      {"sin variable", nullptr, "", "TIP"},
      {"TIP es de otro item", nullptr, "TIP", "TIP001"},
      {"TIP y TIP001 ocupados", nullptr, "TIP,TIP001", "TIP002"},
      {"la variable nombra un item borrado", "VIEJO", "", "TIP"},
      {"la variable nombra un item vigente", "PROPINA", "PROPINA", "PROPINA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'CODTIP'"));
    sql(QStringLiteral("DELETE FROM ItemsUnidadesInv WHERE idItem LIKE 'TIP%' OR idItem = 'PROPINA'"));
    sql(QStringLiteral("DELETE FROM ItemsUnidades WHERE idItem LIKE 'TIP%' OR idItem = 'PROPINA'"));
    sql(QStringLiteral("DELETE FROM Items WHERE idItem LIKE 'TIP%' OR idItem = 'PROPINA'"));
    for (const QString& i : QString::fromLatin1(c.itemsAntes).split(QLatin1Char(','), Qt::SkipEmptyParts))
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'OTRO')").arg(i));
    if (c.variable) ASSERT_TRUE(db_.Set_Variable(TipVenta::kVariableCodigo, 0, QString::fromLatin1(c.variable)));
    const int itemsAntes = valor(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt();
    QString codigo;
    ASSERT_TRUE(TipVenta(lineas, db_, QStringLiteral("DEF")).ObtenerCodigoTipOK(codigo));
    EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
    EXPECT_EQ(codigoTip(), QString::fromLatin1(c.codigo));
    const bool nuevo = QString::fromLatin1(c.codigo) != QLatin1String("PROPINA");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), itemsAntes + (nuevo ? 1 : 0));
    if (nuevo)
      EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = '%1'").arg(codigo)).toString(),
                "SERVICIO");
  }
}

// ---- the subscriber activation charge

TEST_P(LineasDelSistema, WithoutTheSubscriberTablesNoChargeIsOffered) {
  CargoActivacionAbonado cargo(lineas, db_);
  EXPECT_FALSE(cargo.Disponible());
  qint32 planilla = 0;
  QString motivo;
  EXPECT_FALSE(cargo.VerificarServiciosHalvex(QStringLiteral("C1"), planilla, &motivo));
  EXPECT_TRUE(motivo.contains("no está disponible")) << motivo.toStdString();
  EXPECT_EQ(lineas.Renglones(), 0);
  EXPECT_EQ(planilla, 0);
}

TEST_P(LineasDelSistema, TheFirstPendingSheetsChargeIsAddedNetOfTax) {
  sql(
      QStringLiteral("CREATE TABLE hvTipoActivacion (idTipoActivacion INT NOT NULL PRIMARY KEY, "
                     "FacturablePrecioConImpuesto DECIMAL(19,4), FacturableClaseI INT, FacturableExento SMALLINT, "
                     "FacturableCodigoItem VARCHAR(20))"));
  // This shape of the shared subscriber table stands in for the shipped one.
  sql(QStringLiteral("DROP TABLE IF EXISTS Abonados"));
  sql(
      QStringLiteral("CREATE TABLE Abonados (idAbonado VARCHAR(20), idPlanilla INT NOT NULL PRIMARY KEY, "
                     "idTipoActivacion INT, RequiereFacturacion SMALLINT, velCodigoVenta INT NULL)"));
  sql(
      QStringLiteral("INSERT INTO Items (idItem, Descripcion, MonedaExtranjera) VALUES ('ACT', 'ACTIVACION', 'USD'), "
                     "('ACTX', 'ACTIVACION EXENTA', NULL)"));
  sql(QStringLiteral("INSERT INTO hvTipoActivacion VALUES (1, 116, 0, 0, 'ACT'), (2, 50, 1, 1, 'ACTX')"));
  // Sheet 1 is invoiced, 2 needs no invoice: 3 is the customer's first.
  sql(
      QStringLiteral("INSERT INTO Abonados VALUES ('C1', 7, 2, 1, NULL), ('C1', 3, 1, 1, NULL), "
                     "('C1', 1, 1, 1, 99), ('C1', 2, 1, 0, NULL), ('C2', 9, 1, 1, 55)"));
  CargoActivacionAbonado cargo(lineas, db_);
  ASSERT_TRUE(cargo.Disponible());

  qint32 planilla = 0;
  ASSERT_TRUE(cargo.VerificarServiciosHalvex(QStringLiteral("C1"), planilla));
  EXPECT_EQ(planilla, 3);
  ASSERT_EQ(lineas.Renglones(), 1);
  const LineaVenta& l = lineas.Linea(1);
  EXPECT_EQ(l.idItem, "ACT");
  EXPECT_EQ(l.Descripcion, "ACTIVACION");
  EXPECT_FALSE(l.TieneDescripcionPersonal);
  EXPECT_EQ(l.PrecioUnitario, M("100"));
  EXPECT_EQ(l.Impuesto, M("16"));
  EXPECT_EQ(l.Ext_Moneda, "USD");
  EXPECT_TRUE(l.SoloLectura);
  EXPECT_TRUE(l.RenglonProtegido);

  // Asked by its number, the same sheet is added again; an exempt charge
  // is taken as it is, in its own class.
  ASSERT_TRUE(cargo.VerificarServiciosHalvex(QStringLiteral("C1"), planilla));
  planilla = 7;
  ASSERT_TRUE(cargo.VerificarServiciosHalvex(QString(), planilla));
  ASSERT_EQ(lineas.Renglones(), 3);
  EXPECT_EQ(lineas.Linea(2).PrecioUnitario, M("100"));
  EXPECT_EQ(lineas.Linea(3).PrecioUnitario, M("50"));
  EXPECT_TRUE(lineas.Linea(3).Exento);
  EXPECT_EQ(lineas.Linea(3).ClaseI, 1);
  EXPECT_EQ(lineas.Linea(3).Impuesto, Monto());

  // A customer whose sheets are all invoiced, and a customer's id that
  // tries to be SQL, find nothing.
  for (const char* cliente : {"C2", "C1' OR '1'='1"}) {
    planilla = 0;
    QString motivo;
    EXPECT_FALSE(cargo.VerificarServiciosHalvex(QString::fromLatin1(cliente), planilla, &motivo));
    EXPECT_EQ(planilla, 0);
    EXPECT_FALSE(motivo.isEmpty());
  }
  EXPECT_EQ(lineas.Renglones(), 3);
}

// ---- unit abbreviations

TEST_P(LineasDelSistema, UnitAbbreviationsForTheFiscalPrinter) {
  sql(
      QStringLiteral("INSERT INTO Unidades (idUnidad, Abreviatura, Mostrar) VALUES ('U1', 'un', 1), "
                     "('OCULTA', 'oc', 0), ('SINABR', NULL, 1)"));
  struct Caso {
    const char* unidad;
    bool automatica;
    const char* abreviatura;
  };
  const Caso casos[] = {{"U1", false, "un"},
                        {"OCULTA", false, ""},
                        {"OCULTA", true, "oc"},
                        {"SINABR", false, ""},
                        {"NOEXISTE", false, ""}};
  for (const Caso& c : casos) {
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.idUnidad = QString::fromLatin1(c.unidad);
    l.CantidadAutomatica = c.automatica;
    l.AbreviaturaUnidad = QStringLiteral("vieja");
    l.Cant = Monto(1);
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
  }
  PreciosVenta(lineas, db_).CompletarInfoTodosLosRenglones();
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lineas.Linea(i).AbreviaturaUnidad, QString::fromLatin1(casos[i - 1].abreviatura));
  }
}

// The service is the money product of the lines and the share, to the
// money's four decimals (half to even there), whatever the currency's
// decimals: its cents are rounded with the account's total, not before.
TEST(ServicioProductoMonetario, TheServiceKeepsTheMoneysFourDecimals) {
  struct Caso { const char* base; const char* porcentaje; const char* servicio; };
  const Caso casos[] = {
      {"40.45", "0.10", "4.045"},   {"22.95", "0.10", "2.295"},   {"28.05", "0.10", "2.805"},
      {"7.35", "0.10", "0.735"},    {"45.50", "0.10", "4.55"},    {"0.05", "0.10", "0.005"},
      {"-28.05", "0.10", "-2.805"}, {"10.01", "0.15", "1.5015"},  {"10.10", "0.15", "1.515"},
      {"1.2345", "0.10", "0.1234"}, {"1.2355", "0.10", "0.1236"}, {"123456789.25", "0.10", "12345678.925"},
  };
  for (const bool instalada : {true, false}) {
    SCOPED_TRACE(instalada ? "company currency" : "no currency loaded");
    if (instalada) RegistroServicios::Instalar<IDatosMonedas>(std::make_shared<MonedaDePrueba>());
    for (const Caso& c : casos)
      EXPECT_EQ(TipVenta::MontoTip(M(c.base), M(c.porcentaje)).toString(), M(c.servicio).toString())
          << c.base << " x " << c.porcentaje;
    if (instalada) RegistroServicios::Retirar<IDatosMonedas>();
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(LineasDelSistema);
