#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaFamilias.h"
#include "familias/RegistroRutinasFamilias.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/RegistroRutinasImpresionFiscal.h"

namespace {

// The drivers of one printer type are recording fakes over one printer.
struct DriversDePrueba {
  explicit DriversDePrueba(qint32 t) : tipo(t) {
    FabricaImpresorasFiscales::Registrar(tipo, [this] {
      auto d = std::make_unique<ImpresoraFamiliaGrabadora>(papel);
      if (preparar) preparar(*d);
      d->alLiberar = [this](const ImpresoraFiscalGrabadora& g) {
        puertos << g.puerto;
        llamadas.push_back(g.llamadas);
        lineas.push_back(g.lineas);
      };
      return d;
    });
  }
  ~DriversDePrueba() { FabricaImpresorasFiscales::Registrar(tipo, {}); }
  qint32 tipo;
  std::shared_ptr<PapelFiscal> papel = std::make_shared<PapelFiscal>();
  std::function<void(ImpresoraFamiliaGrabadora&)> preparar;
  QStringList puertos;
  std::vector<QStringList> llamadas;
  std::vector<std::vector<LineaDocumentoFiscal>> lineas;
};

ConfiguracionImpresionFiscal Configuracion(qint32 tipo) {
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = tipo;
  cfg.Puerto = 3;
  return cfg;
}

class ControladorFamiliasTest : public ::testing::TestWithParam<qint32> {
 protected:
  void SetUp() override { RegistrarRutinasFamilias(); }
};

TEST_P(ControladorFamiliasTest, ElControladorImprimeConLaRutinaDeLaFamilia) {
  DriversDePrueba drivers(GetParam());
  ControladorImpresoraFiscal c(Configuracion(GetParam()));
  c.Venta = PedidoSimple().Venta;
  c.Tasas = {TF("0.16"), TF("0"), TF("0")};
  c.EstablecerRelojServidor([&drivers] { return drivers.papel->fecha; });
  ASSERT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
  EXPECT_EQ(drivers.papel->documentos.size(), 1u);
  EXPECT_EQ(c.NumeroCF, 101);
  EXPECT_EQ(c.NumeroSerialImpresora, QStringLiteral("Z1B0001234"));
  EXPECT_EQ(drivers.puertos, QStringList{QStringLiteral("COM3")});
  EXPECT_TRUE(c.Log().contains(QStringLiteral("PROTOCOLO FISCAL"))) << c.Log().toStdString();
  // One driver for the one document, released at its end.
  EXPECT_EQ(drivers.llamadas.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Tipos, ControladorFamiliasTest,
                         ::testing::Values(TipoImpresoraFiscal::kEpson, TipoImpresoraFiscal::kNPF542,
                                           TipoImpresoraFiscal::kBematech, TipoImpresoraFiscal::kVMAX));

TEST(ControladorFamiliasSinDriverTest, UnaFamiliaSinDriverInstaladoNoImprimeNiReintenta) {
  RegistrarRutinasFamilias();
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kVMAX, {});
  ControladorImpresoraFiscal c(Configuracion(TipoImpresoraFiscal::kVMAX));
  c.Venta = PedidoSimple().Venta;
  EXPECT_FALSE(c.ImprimirFiscal());
  EXPECT_FALSE(c.PuedeReintentarImpresionFiscal);
  EXPECT_TRUE(c.Log().contains(QStringLiteral("no está disponible en esta instalación."))) << c.Log().toStdString();
}

TEST(ControladorFamiliasSinDriverTest, UnaVentaBematechDeTotalCeroQuedaOmitida) {
  RegistrarRutinasFamilias();
  DriversDePrueba drivers(TipoImpresoraFiscal::kBematech);
  ControladorImpresoraFiscal c(Configuracion(TipoImpresoraFiscal::kBematech));
  c.Venta = PedidoSimple().Venta;
  c.Venta.Encabezado.GranTotal = Monto();
  EXPECT_TRUE(c.ImprimirFiscal());
  EXPECT_TRUE(c.FacturaSkipped);
  EXPECT_TRUE(drivers.papel->documentos.empty());
}

TEST(ControladorFamiliasSinDriverTest, TrasUnaRespuestaPerdidaElReintentoNoImprimeDosVeces) {
  RegistrarRutinasFamilias();
  DriversDePrueba drivers(TipoImpresoraFiscal::kEpson);
  int creados = 0;
  // The first attempt's closing acts on the printer but its answer is lost.
  drivers.preparar = [&creados](ImpresoraFamiliaGrabadora& d) {
    if (++creados == 1) d.FallarEn(QStringLiteral("Totalizar"), 1, ImpresoraFiscalGrabadora::Falla::RespuestaPerdida);
  };
  MensajesGuionados mensajes;
  mensajes.responder(vb::Cancel);
  ControladorImpresoraFiscal c(Configuracion(TipoImpresoraFiscal::kEpson));
  c.Venta = PedidoSimple().Venta;
  c.EstablecerRelojServidor([&drivers] { return drivers.papel->fecha; });
  EXPECT_FALSE(c.ImprimirFiscal());
  ASSERT_EQ(drivers.papel->documentos.size(), 1u);
  // The caller tries again: the printer already holds the document.
  EXPECT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
  EXPECT_EQ(drivers.papel->documentos.size(), 1u);
  EXPECT_EQ(c.NumeroCF, 101);
  ASSERT_EQ(drivers.llamadas.size(), 2u);
  EXPECT_FALSE(drivers.llamadas[1].contains(QStringLiteral("AbrirCF")));
}

// ---- the rounding the printer returns is stored on the controller's thread

class RedondeoFamiliasTest : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistrarRutinasFamilias();
    sql("INSERT INTO Clientes (idCliente, Descripcion, RIF, Direccion) VALUES ('C1', 'Comercial Andes', 'J-1', "
        "'Av. 1')");
    sql("INSERT INTO Unidades (idUnidad, Descripcion, Abreviatura) VALUES ('CJ', 'CAJA', 'Cj.')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'ARROZ')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('B2', 'HARINA')");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES ('ZG', 'G', 0.16, 0, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES ('ZR', 'R', 0.08, 1, 1)");
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromLatin1(s)) && q.next()) << q.lastError().text().toStdString();
    return q.value(0);
  }

  // A stored sale; its tax rows carry an earlier rounding of 0.05.
  qint32 Venta(bool dosTasas) {
    sql(dosTasas ? "INSERT INTO Ventas (idCliente, SubTotal, GranTotal) VALUES ('C1', 300, 340)"
                 : "INSERT INTO Ventas (idCliente, SubTotal, GranTotal) VALUES ('C1', 200, 232)");
    const qint32 id = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
    const QString v = QString::number(id);
    sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, AlicuotaImpuesto) "
        "VALUES ('A1', 'CJ', " + v + ", 2, 100, 0.16)");
    sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Alicuota, RedBI, RedImpuesto) "
        "VALUES (" + v + ", 'ZG', 200, 32, 0.16, 0.05, 0.05)");
    if (dosTasas) {
      sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, AlicuotaImpuesto) "
          "VALUES ('B2', 'CJ', " + v + ", 1, 100, 0.08)");
      sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Alicuota, RedBI, "
          "RedImpuesto) VALUES (" + v + ", 'ZR', 100, 8, 0.08, 0.05, 0.05)");
    }
    return id;
  }

  std::pair<Monto, Monto> Redondeo(qint32 id, const char* impuesto) {
    QSqlQuery q(db());
    const bool ok = q.exec(QStringLiteral("SELECT RedBI, RedImpuesto FROM Ventas_Impuestos WHERE idVenta = %1 AND "
                                          "idImpuesto = '%2'")
                               .arg(id)
                               .arg(QString::fromLatin1(impuesto))) &&
                    q.next();
    EXPECT_TRUE(ok);
    return {Monto::desdeVariant(q.value(0)).value_or(Monto::maximo()),
            Monto::desdeVariant(q.value(1)).value_or(Monto::maximo())};
  }

  bool Imprimir(qint32 tipo, qint32 id, DriversDePrueba& drivers) {
    ControladorImpresoraFiscal c(Configuracion(tipo));
    c.EstablecerRelojServidor([&drivers] { return drivers.papel->fecha; });
    QString error;
    EXPECT_TRUE(c.CargarVenta(db_, id, &error)) << error.toStdString();
    if (!c.ImprimirFiscal()) return false;
    return c.RegistrarRedondeo(db_);
  }
};

TEST_P(RedondeoFamiliasTest, EpsonGuardaLaDiferenciaDeCadaTasa) {
  const qint32 id = Venta(true);
  DriversDePrueba drivers(TipoImpresoraFiscal::kEpson);
  drivers.preparar = [](ImpresoraFamiliaGrabadora& d) {
    d.totalesTasas[0] = {MF("200.01"), TF("0.16"), MF("32.02")};
    d.totalesTasas[1] = {MF("100"), TF("0.08"), MF("7.99")};
  };
  ASSERT_TRUE(Imprimir(TipoImpresoraFiscal::kEpson, id, drivers));
  EXPECT_EQ(Redondeo(id, "ZG"), std::make_pair(MF("0.01"), MF("0.02")));
  EXPECT_EQ(Redondeo(id, "ZR"), std::make_pair(MF("0"), MF("-0.01")));
}

TEST_P(RedondeoFamiliasTest, VMAXDejaEnCeroLaUnicaTasaYNoTocaVarias) {
  const qint32 una = Venta(false);
  const qint32 dos = Venta(true);
  DriversDePrueba drivers(TipoImpresoraFiscal::kVMAX);
  ASSERT_TRUE(Imprimir(TipoImpresoraFiscal::kVMAX, una, drivers));
  EXPECT_EQ(Redondeo(una, "ZG"), std::make_pair(MF("0"), MF("0")));
  ASSERT_TRUE(Imprimir(TipoImpresoraFiscal::kVMAX, dos, drivers));
  EXPECT_EQ(Redondeo(dos, "ZG"), std::make_pair(MF("0.05"), MF("0.05")));
  EXPECT_EQ(Redondeo(dos, "ZR"), std::make_pair(MF("0.05"), MF("0.05")));
}

TEST_P(RedondeoFamiliasTest, BematechCalculaDelGranTotal) {
  const qint32 id = Venta(false);
  DriversDePrueba drivers(TipoImpresoraFiscal::kBematech);
  // 232.03 / 1.16 = 200.0259 -> 200.03, tax 32.0048 -> 32.00.
  drivers.preparar = [](ImpresoraFamiliaGrabadora& d) { d.granTotal = MF("232.03"); };
  ASSERT_TRUE(Imprimir(TipoImpresoraFiscal::kBematech, id, drivers));
  EXPECT_EQ(Redondeo(id, "ZG"), std::make_pair(MF("0.03"), MF("0")));
}

// A restaurant bill with its 10 % service: the service keeps four decimals
// when stored (4.025 on 40.25) and the sale's subtotal rounds it with the
// consumption (44.28). Every printer is given the service at the cents it
// adds (4.03, not 4.02 as a printer that cuts or rounds it alone would
// print), and prints the sale's own total.
TEST_P(RedondeoFamiliasTest, ElServicioDeUnaCuentaVaConSusCentimosATodaImpresora) {
  sql("INSERT INTO Ventas (idCliente, SubTotal, GranTotal, Ambiente, Mesa) VALUES ('C1', 44.28, 50.72, 'SALON', "
      "'4')");
  const qint32 id = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
  const QString v = QString::number(id);
  sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, AlicuotaImpuesto) "
      "VALUES ('A1', 'CJ', " + v + ", 1, 40.25, 0.16)");
  sql("INSERT INTO MovimientoInventario_A (idItem, idUnidad, idVenta, Cant, PrecioUnitario, Exento, "
      "TieneDescripcionPersonal, DescripcionPersonal, PorcentajeTip) VALUES ('B2', 'CJ', " + v +
      ", 1, 4.025, 1, 1, 'SERVICIO 10%', 0.1)");
  sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES (" + v +
      ", 'ZG', 40.25, 6.44, 0.16)");
  for (const qint32 tipo : {TipoImpresoraFiscal::kEpson, TipoImpresoraFiscal::kBMC, TipoImpresoraFiscal::kNPF542,
                            TipoImpresoraFiscal::kBematech, TipoImpresoraFiscal::kVMAX}) {
    SCOPED_TRACE(tipo);
    DriversDePrueba drivers(tipo);
    ControladorImpresoraFiscal c(Configuracion(tipo));
    c.EstablecerRelojServidor([&drivers] { return drivers.papel->fecha; });
    QString error;
    ASSERT_TRUE(c.CargarVenta(db_, id, &error)) << error.toStdString();
    ASSERT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
    ASSERT_EQ(drivers.papel->documentos.size(), 1u);
    EXPECT_EQ(drivers.papel->documentos[0], MF("50.72")) << drivers.papel->documentos[0].toString().toStdString();
    std::vector<LineaDocumentoFiscal> impresas;
    for (const auto& l : drivers.lineas) impresas.insert(impresas.end(), l.begin(), l.end());
    ASSERT_EQ(impresas.size(), 2u);
    EXPECT_EQ(impresas[0].Cantidad * impresas[0].PrecioUnit, MF("40.25"));
    EXPECT_EQ(impresas[1].Descripcion, QStringLiteral("SERVICIO 10%"));
    EXPECT_EQ(impresas[1].Cantidad * impresas[1].PrecioUnit, MF("4.03"));
  }
}

VELMORA_EN_CADA_MOTOR(RedondeoFamiliasTest);

}  // namespace

#include "ui/RegistroFiscal.h"

namespace {

TEST(ArranqueFamiliasTest, ElPisoFiscalInstalaLasRutinasDeLasFamiliasAntiguas) {
  const qint32 tipos[] = {TipoImpresoraFiscal::kEpson, TipoImpresoraFiscal::kNPF542, TipoImpresoraFiscal::kBematech,
                          TipoImpresoraFiscal::kVMAX};
  for (qint32 t : tipos) RegistroRutinasImpresionFiscal::Registrar(t, {});
  RegistrarFiscal();
  for (qint32 t : tipos) EXPECT_TRUE(RegistroRutinasImpresionFiscal::Buscar(t)) << t;
  // The interface families keep their own routine.
  EXPECT_FALSE(RegistroRutinasImpresionFiscal::Buscar(TipoImpresoraFiscal::kBMC));
}

}  // namespace
