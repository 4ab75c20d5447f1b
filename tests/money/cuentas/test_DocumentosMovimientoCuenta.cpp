// The documents behind a movement on each engine: issued documents, the
// stored tax breakdown, the printing of notes (no document registered
// while the report engine is missing) and the voucher of an advance.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ValoresReporte.h"
#include "FixtureCuentas.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "cuentas/DocumentosMovimientoCuenta.h"

namespace {

// Stands in for the report engine: instead of printing, it keeps a copy of each request and
// answers success, so a test can read back the number, title and parameters it would have printed.
class ReportesDeNotas : public IServicioReportes {
 public:
  // Only Disponible answers from this flag; Reporte records a request even while it is false, so a
  // caller that skipped the availability check would show up in pedidos.
  bool disponible = true;
  std::vector<Solicitud> pedidos;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
};

// Every object built by documentos() shares the fixture's report engine and list of registrations,
// so both pile up over a test and a step that counts requests has to clear pedidos first.
class Documentos : public PruebaCuentas {
 protected:
  using D = DocumentosMovimientoCuenta;
  // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
  // again here before going on.
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    reportes_ = std::make_shared<ReportesDeNotas>();
  }
  // Registration is replaced by a callback that notes the movement and note type and accepts, so
  // nothing is asked and no row is written to Documentos. It captures this, so the object must not
  // outlive the fixture.
  D documentos() {
    return D(db_, reportes_, [this](qint32 id, qint32 tipo, QString&) {
      registrados_.push_back({id, tipo});
      return true;
    });
  }
  std::shared_ptr<ReportesDeNotas> reportes_;
  std::vector<std::pair<qint32, qint32>> registrados_;
};

TEST_P(Documentos, LaClaveYElTipoDeCadaNota) {
  struct Caso {
    const char* origen;
    qint32 codigo;
    qint32 tipo;
    const char* valores;  // of movement 1204
  };
  // With an origin code the key is that code and DeFactura is 1 (code 57 gives idDocumento 57);
  // with code 0 the key falls back to the movement itself, 1204, and DeFactura is 0. The lowercase
  // origin must give the same type as uppercase, and an origin that is not a note gives 0 even
  // with a code, as VENTA with 3.
  const Caso casos[] = {{"NCREDITO", 57, D::kNotaCreditoConOrigen, "DeFactura:Indicador=1|idDocumento:Entero=57"},
                        {"NCREDITO", 0, D::kNotaCredito, "DeFactura:Indicador=0|idDocumento:Entero=1204"},
                        {"NDEBITO", 9, D::kNotaDebitoConOrigen, "DeFactura:Indicador=1|idDocumento:Entero=9"},
                        {"ndebito", 0, D::kNotaDebito, "DeFactura:Indicador=0|idDocumento:Entero=1204"},
                        {"ADELANTO", 0, 0, ""},
                        {"VENTA", 3, 0, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origen);
    EXPECT_EQ(D::TipoNota(QString::fromLatin1(c.origen), c.codigo), c.tipo);
    if (!c.tipo) continue;
    // The joined text is compared whole, so an extra, missing or reordered parameter fails the
    // case.
    const QString esperado = QString::fromLatin1(c.valores) +
                             QStringLiteral("|idMovimientoCuenta:Entero=1204|TipoNota:Entero=%1").arg(c.tipo);
    EXPECT_EQ(ValoresReporte(D::ParametrosNota(c.tipo, 1204, c.codigo)).join(u'|'), esperado);
  }
}

TEST_P(Documentos, UnaNotaSeImprimeYSeRegistraSoloConMotorDeReportes) {
  const qint32 nc = movimiento("CXCOBRAR", "NCREDITO", "25.5");
  reportes_->disponible = false;
  MensajesGuionados m;
  EXPECT_FALSE(documentos().ImprimirMovimiento(ClaseCuenta::Cobrar, nc, QStringLiteral("Estado de Cuenta")));
  // Availability has to be settled before registration, because registering is what takes the
  // note's number.
  EXPECT_TRUE(registrados_.empty()) << "a number taken for a note that cannot print";
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_TRUE(m.ultima().texto.contains(QString::fromUtf8("no está disponible en esta instalación.")));

  reportes_->disponible = true;
  EXPECT_TRUE(documentos().ImprimirMovimiento(ClaseCuenta::Cobrar, nc, QStringLiteral("Estado de Cuenta")));
  ASSERT_EQ(registrados_.size(), 1u);
  EXPECT_EQ(registrados_[0], std::make_pair(nc, D::kNotaCredito));
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  const auto& s = reportes_->pedidos[0];
  EXPECT_EQ(s.Numero, 49);
  EXPECT_EQ(s.Titulo, QStringLiteral("Estado de Cuenta"));
  // The note's values, and its stored taxes as the tax engine's columns.
  QStringList valores, columnas;
  // Constant columns are told apart by their type tag. The plain values are then compared as an
  // exact list, while of the columns only the general total is checked, which must appear once.
  for (const QString& v : ValoresReporte(s.Parametros))
    (v.contains(QStringLiteral(":ColumnaConstante=")) ? columnas : valores) << v;
  EXPECT_EQ(valores, (QStringList{"DeFactura:Indicador=0", QStringLiteral("idDocumento:Entero=%1").arg(nc),
                                  QStringLiteral("idMovimientoCuenta:Entero=%1").arg(nc), "Importe:Importe=25.5",
                                  "TipoActor:Codigo=c", "TipoNota:Entero=8"}));
  EXPECT_TRUE(columnas.filter(QStringLiteral("cpoIMPUESTO_TOTALGENERAL:")).size() == 1) << columnas.join(u'|').toStdString();

  // Suppliers print nothing from here; a declined registration prints nothing.
  reportes_->pedidos.clear();
  const qint32 np = movimiento("CXPAGAR", "NDEBITO", "-5");
  EXPECT_FALSE(documentos().ImprimirMovimiento(ClaseCuenta::Pagar, np, QString()));
  // The registration's answer decides whether the report is requested: on false the method returns
  // false and pedidos stays empty.
  D declina(db_, reportes_, [](qint32, qint32, QString&) { return false; });
  EXPECT_FALSE(declina.ImprimirMovimiento(ClaseCuenta::Cobrar, nc, QString()));
  EXPECT_TRUE(reportes_->pedidos.empty());
  // By default the note is numbered as an issued document, asked first:
  // declined, nothing is registered or printed.
  m.limpiar();
  m.responder(vb::No);
  // Leaving out the third argument brings in the default registration, the one that puts the
  // question to the user.
  EXPECT_FALSE(D(db_, reportes_).ImprimirMovimiento(ClaseCuenta::Cobrar, nc, QString()));
  EXPECT_TRUE(reportes_->pedidos.empty());
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_EQ(m.ultima().texto, QString::fromUtf8("¿Seguro desea emitir esta Nota de Crédito?"));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Documentos").toInt(), 0);
}

// The note's stored taxes, with the document's sign (a credit note's
// negative, a debit note's positive), go to the report as the tax engine's
// typed columns: the printed note shows its tax, positive, either way.
TEST_P(Documentos, LosImpuestosGuardadosDeLaNotaVanComoColumnasTipadas) {
  // The tax is stored as inactive (the last 0), and its column must still reach the report.
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                     "('IVAN', 'IVA', 0.16, 'GENERAL', 0, 0)"));
  const struct {
    const char* origen;
    int signo;  // of the stored rows
  } casos[] = {{"NCREDITO", -1}, {"NDEBITO", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.origen);
    const qint32 n = movimiento("CXCOBRAR", c.origen, "116");
    // The credit note stores -100 and -16, the debit note 100 and 16; the movement's own amount is
    // 116 in both.
    sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, Alicuota, "
                       "BaseImponible, Exento, Impuesto) VALUES (%1, 'IVAN', 0.16, %2, 0, %3)")
            .arg(n)
            .arg(100 * c.signo)
            .arg(16 * c.signo));
    reportes_->pedidos.clear();
    ASSERT_TRUE(documentos().ImprimirMovimiento(ClaseCuenta::Cobrar, n, QString()));
    ASSERT_EQ(reportes_->pedidos.size(), 1u);
    // Stays an invalid QVariant if no column has the alias, so the type check below fails instead
    // of a default amount being compared.
    QVariant impuesto;
    for (const auto& [alias, valor] : reportes_->pedidos[0].Parametros.ColumnasConstantes())
      if (alias == QLatin1String("cpoIMPUESTO_IMP_001")) impuesto = valor;
    ASSERT_EQ(impuesto.metaType(), QMetaType::fromType<Monto>());
    // 16 in ten-thousandths, for the stored -16 as well as the stored 16.
    EXPECT_EQ(impuesto.value<Monto>().diezmilesimas(), 160000);
  }
}

TEST_P(Documentos, ElComprobanteDeUnAdelantoDePersonalNoTieneEtiqueta) {
  // The same engine is both installed in the registry and handed to documentos(), so the request
  // lands in pedidos by either route.
  RegistroServicios::Instalar<IServicioReportes>(reportes_);
  const qint32 a = movimiento("PERSONAL", "ADELANTO", "40");
  MensajesGuionados m;
  m.responder(vb::OK);
  EXPECT_TRUE(documentos().ImprimirMovimiento(ClaseCuenta::Personal, a, QString()));
  // Withdrawn before the first ASSERT, which would leave the test early and keep the engine
  // installed for later ones.
  RegistroServicios::Retirar<IServicioReportes>();
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(reportes_->pedidos[0].Numero, 21);
  const QStringList valores = ValoresReporte(reportes_->pedidos[0].Parametros);
  // The list's contains matches whole entries, so a label after the colon and space would fail
  // here.
  EXPECT_TRUE(valores.contains(QStringLiteral("cpoBeneficiario:ColumnaConstante=EMP-1: "))) << valores.join(u'|').toStdString();
  EXPECT_TRUE(valores.contains(QStringLiteral("cpoNombreBeneficiario:ColumnaConstante=Beneficiario:")));
  EXPECT_TRUE(valores.contains(QStringLiteral("cpoTituloRecibo:ColumnaConstante=COMPROBANTE DE ADELANTO A CUENTA")));
  // An advance has note type 0, so its voucher prints without being registered.
  EXPECT_TRUE(registrados_.empty());
}

TEST_P(Documentos, DocumentosEmitidosYDesglose) {
  const qint32 v = movimiento("CXCOBRAR", "VENTA", "-116");
  sql("INSERT INTO Documentos (Tipo, Numero, PrefijoNumero) VALUES (0, 12, 'A-')");
  // The key is read back as the highest one, which holds because the row has just been inserted.
  const QString f = valor("SELECT MAX(idFactura) FROM Documentos").toString();
  // Doc2 ties the movement to its issued document, which is how DocumentosEmitidos finds it.
  sql(QStringLiteral("UPDATE MovimientoCuenta SET Doc2 = %1 WHERE idMovimientoCuenta = %2").arg(f).arg(v));
  sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, Alicuota, BaseImponible, "
                     "Exento, Impuesto) VALUES (%1, 'IVA', 0.16, 100, 0, 16)")
          .arg(v));
  const auto emitidos = documentos().DocumentosEmitidos(v);
  ASSERT_TRUE(emitidos);
  ASSERT_EQ(emitidos->size(), 1u);
  // Type 0 reads as FAC, and 12 is padded to five digits after its prefix.
  EXPECT_EQ(emitidos->front().Texto, QStringLiteral("FAC A-00012"));
  const auto desglose = documentos().DesgloseImpuesto(v);
  ASSERT_TRUE(desglose);
  ASSERT_EQ(desglose->size(), 1u);
  EXPECT_EQ(desglose->front().Impuesto, Monto(16));
  EXPECT_EQ(desglose->front().BaseImponible, Monto(100));
  // A movement with no stored taxes gives a result that is present but empty, distinct from no
  // result at all.
  const auto vacio = documentos().DesgloseImpuesto(movimiento("CXCOBRAR", "NDEBITO", "-3"));
  ASSERT_TRUE(vacio);
  EXPECT_TRUE(vacio->empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Documentos);
