// The electronic-invoice driver as the fiscal printing core drives it, with
// a CSD the test makes: a sale and a credit note become sealed CFDI 3.2
// files whose seal verifies with the certificate; the file's taxes are the
// tax engine's line taxes, a taxed line at an unknown rate keeps its rate;
// the receiver gets a generic RFC unless a complete one is given; nothing
// that stops a document (settings, password, key, certificate, discount)
// spends a folio; a sale's invoice is cancelled only once its annulment is
// committed; and no file ever holds the key.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

#include "CSDDePrueba.h"
#include "EntornoCFDIDePrueba.h"
#include "GeneradorGrabador.h"
#include "cfdi/CadenaOriginalCFDI.h"
#include "cfdi/RegistroDriverCFDI.h"
#include "cfdi/clsPrinterFiscalInterfaz_MX_CFDI.h"
#include "drivers/TrazaImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"

namespace {

using Driver = clsPrinterFiscalInterfaz_MX_CFDI;

// The test certificate is issued to this RFC, and the finished file must name the same one as its
// issuer.
const QString kRFC = QStringLiteral("ABC010101AB1");
// Protects the test key and is also searched for, byte by byte, in the files a run leaves behind,
// so it must be a text that would not turn up there by chance.
const QString kClave = QStringLiteral("clave del CSD 1");

// Dereferences the parsed value without a check, so it is meant for well-formed literals with a
// point as the decimal mark.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// Rates are written as fractions here, "0.16", while the file and ImpuestoCFDI state them in
// percent, 16.0000.
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

// Two key pairs for the whole program: RSA-2048 keys are slow to make.
EVP_PKEY* llaveEmisor() {
  // Made on the first call and kept until the program ends; every certificate built on it shares
  // the same key.
  static EVP_PKEY* k = CSDDePrueba::llaveRSA();
  return k;
}
EVP_PKEY* otraLlave() {
  // Serves to make a key that does not belong to the issuer's certificate.
  static EVP_PKEY* k = CSDDePrueba::llaveRSA();
  return k;
}
const CSDDePrueba& csd() {
  // Built once on first use. SetUp hands its certificate and key to the environment, and the seal
  // is verified against this same certificate.
  static const CSDDePrueba c = CSDDePrueba::Crear(llaveEmisor(), kRFC, kClave);
  return c;
}

// A line in brief, with amounts as text so that no binary fraction gets in. The defaults let a
// table write just rate, price and quantity.
struct Renglon {
  const char* tasa;
  const char* precio;
  const char* cantidad;
  bool exento = false;
  const char* descuento = "0";
};

LineaDocumentoFiscal linea(const Renglon& r, int i) {
  LineaDocumentoFiscal l;
  l.Descripcion = QStringLiteral("ARTICULO %1").arg(i);
  // The blanks at both ends are deliberate: the file must keep the inner one, giving "ARTICULO 1
  // S/N 1", and lose the trailing one.
  l.TextoExtra = QStringLiteral(" S/N %1 ").arg(i);
  l.Alicuota = T(r.tasa);
  l.PrecioUnit = M(r.precio);
  l.DescuentoUnitario = M(r.descuento);
  l.Cantidad = M(r.cantidad);
  l.Exento = r.exento;
  l.CodigoItem = QStringLiteral("IT%1").arg(i);
  return l;
}

// The elements of a file with their attributes, in document order.
struct Elemento {
  QString nombre;
  QXmlStreamAttributes atributos;
  // A missing attribute reads as an empty text, the same as one that is present but empty.
  QString a(const char* n) const { return atributos.value(QString::fromLatin1(n)).toString(); }
};
// name() gives the local name without its prefix, so callers ask for "Comprobante" and not
// "cfdi:Comprobante". The nesting is lost, which is enough where an element is found by its name
// and position.
std::vector<Elemento> elementos(const QByteArray& xml) {
  std::vector<Elemento> r;
  QXmlStreamReader x(xml);
  while (!x.atEnd())
    if (x.readNext() == QXmlStreamReader::StartElement) r.push_back({x.name().toString(), x.attributes()});
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return r;
}
std::vector<Elemento> de(const std::vector<Elemento>& e, const char* nombre) {
  std::vector<Elemento> r;
  for (const auto& x : e)
    if (x.nombre == QLatin1String(nombre)) r.push_back(x);
  return r;
}

// Each test changes the environment e_, runs a document through emitir() and then looks at three
// places: what the driver answers, what the recording generator noted, and the file on disk.
class DriverCFDI : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(salida_.isValid() && temporal_.isValid());
    // Whatever anything writes "to a temporary file" lands where the test
    // can look.
    tmpAnterior_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporal_.path().toLocal8Bit());
    // Shared with the driver, so the tests can read afterwards which folios, notices and
    // cancellations it asked for.
    e_ = std::make_shared<EntornoCFDIDePrueba>();
    // A complete set of issuer settings. The failure tests take away one piece at a time from this
    // working state.
    e_->valores = {{QStringLiteral("CFDI_CALL"), QStringLiteral("AV. JUAREZ")},
                   {QStringLiteral("CFDI_EST"), QStringLiteral("JALISCO")},
                   {QStringLiteral("CFDI_REG"), QStringLiteral("REGIMEN GENERAL DE LEY PERSONAS MORALES")},
                   {QStringLiteral("CFDI_ZP"), QStringLiteral("44100")},
                   {QStringLiteral("CFDI_MUN"), QStringLiteral("GUADALAJARA")},
                   {QStringLiteral("CFDI_NE"), QStringLiteral("10")}};
    e_->cer = csd().cer;
    e_->key = csd().key;
    e_->clave = kClave;
  }
  void TearDown() override {
    // The generator holds pointers to llamadas_, impuestos_ and receptor_, which are declared
    // after d_ and so would be destroyed before it. Releasing the driver here keeps those pointers
    // valid for as long as it lives.
    d_.reset();
    // A null value means the variable did not exist, which is not the same as being empty, so it
    // is removed instead of being set to nothing.
    if (tmpAnterior_.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", tmpAnterior_);
  }
  // Replaces any earlier driver. The generator is made through a callback, and each new one writes
  // into the same recording members, so those pile up until a test clears them.
  Driver& crear(const QString& traza = {}) {
    d_ = std::make_unique<Driver>(
        e_, [this] { return std::make_unique<GeneradorGrabador>(salida_.path(), &llamadas_, &impuestos_, &receptor_); },
        traza);
    // What the core sets when it creates the driver.
    d_->Tasa1Alicuota(T("0.16"));
    // With 16 %, 0 % and 11 % in the three slots, the 0.08 used further down is a rate the driver
    // was never told about.
    d_->Tasa2Alicuota(T("0"));
    d_->Tasa3Alicuota(T("0.11"));
    return *d_;
  }
  // One document in the core's order; whether Totalizar produced the file.
  bool emitir(const std::vector<Renglon>& renglones, bool devolucion = false, EncabezadoDocumentoFiscal enc = {},
              PagosFiscales pagos = {}, const Monto& descuentoGlobal = {}) {
    // Uses a driver the test has already made, for instance one with a trace file, and creates one
    // otherwise. A loop that wants a fresh driver must reset d_ first.
    Driver& d = d_ ? *d_ : crear();
    orden_ << d.NombreProtocolo();
    d.FactorTimeout(3);
    if (!d.LoopAbrirPuerto(true)) return false;
    EXPECT_TRUE(d.SoportaCancelacion());
    if (!d.AbrirCF()) return false;
    // The answers of these three are not looked at; they are called because the core asks for them
    // at this point of the sequence.
    d.NumeroCF();
    d.NumeroCFDia();
    d.UltimoZLeido();
    QDateTime f;
    EXPECT_TRUE(d.FechaObtenida(f));
    EXPECT_EQ(f, e_->ahora);
    // The stock customer comes in only when name, tax id and country are all empty. Giving any one
    // of them leaves the header as the test wrote it, which is how a nameless receiver can be
    // tried.
    if (enc.Nombre.isEmpty() && enc.RIF.isEmpty() && enc.DireccionClientePais.isEmpty()) {
      enc.Nombre = QStringLiteral("CLIENTE UNO");
      enc.RIF = QStringLiteral("GODE561231GR8");
      enc.DireccionClienteCalle = QStringLiteral("HIDALGO 5");
      enc.DireccionClientePais = QStringLiteral("MEXICO");
    }
    enc.EsDevolucion = devolucion;
    EXPECT_TRUE(d.DatosEncabezado(enc));
    int i = 0;
    for (const Renglon& r : renglones) {
      LineaDocumentoFiscal l = linea(r, ++i);
      // Only the flag is set; the sign of the quantity stays as the test gave it, and a credit
      // note passes it negative.
      l.EsDevolucion = devolucion;
      EXPECT_TRUE(d.PasarLinea(l));
    }
    EXPECT_TRUE(d.EstablecerBarcode(QStringLiteral("123")));
    // The array counts from 0 but the driver numbers its rates from 1. Zero amounts are not
    // reported at all.
    for (size_t k = 0; k < 3; ++k)
      if (!retenidoIVA_[k].esCero()) EXPECT_TRUE(d.RegistrarRetencionIVA(static_cast<qint32>(k + 1), true, retenidoIVA_[k]));
    if (!retenidoISLR_.esCero()) EXPECT_TRUE(d.RegistrarRetencionISLR(true, retenidoISLR_));
    // Looks at slots 0, 4, 8 and 12 alone. When these hold nothing, 100 goes into slot 0 whatever
    // the document's total, so most tests need not mention payment.
    if (!pagos[0].esCero() || !pagos[12].esCero() || !pagos[4].esCero() || !pagos[8].esCero()) {
    } else {
      pagos[0] = M("100");
    }
    return d.Totalizar(devolucion, 0, pagos, descuentoGlobal);
  }
  QByteArray archivo() {
    QFile f(d_->RutaArchivoDigital());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << d_->RutaArchivoDigital().toStdString();
    return f.readAll();
  }
  // Reads what the driver handed to the generator, not the file, so a test can compare the two.
  std::vector<ImpuestoCFDI> traslados() const {
    std::vector<ImpuestoCFDI> r;
    for (const auto& i : impuestos_)
      if (!i.EsRetencion()) r.push_back(i);
    return r;
  }

  QTemporaryDir salida_, temporal_;
  QByteArray tmpAnterior_;
  std::shared_ptr<EntornoCFDIDePrueba> e_;
  std::unique_ptr<Driver> d_;
  QStringList llamadas_, orden_;
  std::vector<ImpuestoCFDI> impuestos_;
  ContribuyenteCFDI receptor_;
  // Withheld tax for rates 1 to 3, set by a test before emitir() and negative as the core passes
  // it.
  std::array<Monto, 3> retenidoIVA_{};
  Monto retenidoISLR_;
};

TEST_F(DriverCFDI, ASaleBecomesASealedFileWhoseSealVerifiesWithTheCertificate) {
  PagosFiscales pagos{};
  pagos[0] = M("150");
  pagos[12] = M("80");
  // Line one is (100 - 10) x 2 = 180 with 28.8 of tax, line two is 50 at 0 %. That gives a
  // subtotal of 230 and a total of 258.8.
  ASSERT_TRUE(emitir({{"0.16", "100", "2", false, "10"}, {"0", "50", "1"}}, false, {}, pagos));
  Driver& d = *d_;
  // The certificate is checked before the voucher is begun, so a bad one stops everything early.
  // After that comes one concept per line, one tax per rate, and the sealing last.
  EXPECT_EQ(llamadas_, (QStringList{"VerificarCSD", "NuevoComprobante", "EstablecerEmisor", "EstablecerRegimenFiscal",
                                    "EstablecerReceptor", "AgregarConcepto", "AgregarConcepto", "AgregarImpuesto",
                                    "AgregarImpuesto", "GenerarCFDI"}));
  // One folio, asked for once, with 0 as the kind for a sale; a credit note asks with 6.
  EXPECT_EQ(e_->foliosPedidos, QList<qint32>{0});
  EXPECT_TRUE(d.TotalSubTotalOK());
  EXPECT_TRUE(d.TotalTotalGeneralOK());
  EXPECT_EQ(d.TotalSubTotal(), M("230"));
  EXPECT_EQ(d.TotalImpuesto(), M("28.8"));
  EXPECT_EQ(d.TotalTotalGeneral(), M("258.8"));
  EXPECT_EQ(d.NumeroCF(), 41);
  EXPECT_EQ(d.NumeroNC(), 0);
  EXPECT_EQ(d.SerialImpresora(), QStringLiteral("CFDI"));
  EXPECT_EQ(d.ClaseArchivoDigital(), QStringLiteral("CFDIV32"));
  EXPECT_TRUE(d.RequiereTimbradoDocumento());

  const QByteArray xml = archivo();
  const auto e = elementos(xml);
  ASSERT_FALSE(e.empty());
  const Elemento& c = e.front();
  EXPECT_EQ(c.nombre, QStringLiteral("Comprobante"));
  EXPECT_EQ(c.a("version"), QStringLiteral("3.2"));
  EXPECT_EQ(c.a("folio"), QStringLiteral("41"));
  EXPECT_EQ(c.a("serie"), QStringLiteral("A"));
  EXPECT_EQ(c.a("fecha"), QStringLiteral("2026-12-28T10:00:00"));
  EXPECT_EQ(c.a("tipoDeComprobante"), QStringLiteral("ingreso"));
  // The methods paid with are listed together: slot 0 gives EFECTIVO and slot 12 TARJETA DE
  // CREDITO.
  EXPECT_EQ(c.a("metodoDePago"), QStringLiteral("EFECTIVO, TARJETA DE CREDITO"));
  EXPECT_EQ(c.a("LugarExpedicion"), QStringLiteral("JALISCO"));
  EXPECT_EQ(c.a("noCertificado"), csd().numero);
  // The attribute carries the certificate's own bytes in Base64, so decoding it must give back the
  // file that was configured.
  EXPECT_EQ(QByteArray::fromBase64(c.a("certificado").toLatin1()), csd().cer);
  // The file states what the driver answers the core.
  EXPECT_EQ(c.a("subTotal"), d.TotalSubTotal().toStringFijo());
  EXPECT_EQ(c.a("total"), d.TotalTotalGeneral().toStringFijo());
  EXPECT_EQ(de(e, "Impuestos").at(0).a("totalImpuestosTrasladados"), d.TotalImpuesto().toStringFijo());
  EXPECT_EQ(de(e, "Emisor").at(0).a("rfc"), kRFC) << "the issuer's RFC in its standard form";
  EXPECT_EQ(de(e, "Receptor").at(0).a("rfc"), QStringLiteral("GODE561231GR8"));
  const auto conceptos = de(e, "Concepto");
  ASSERT_EQ(conceptos.size(), 2u);
  EXPECT_EQ(conceptos[0].a("valorUnitario"), QStringLiteral("90.0000")) << "net of the unit discount";
  EXPECT_EQ(conceptos[0].a("importe"), QStringLiteral("180.0000"));
  EXPECT_EQ(conceptos[0].a("descripcion"), QStringLiteral("ARTICULO 1  S/N 1"));
  EXPECT_EQ(conceptos[0].a("unidad"), QStringLiteral("PZA"));

  // The seal is RSA-SHA1 of the original chain, by the certificate's key.
  const QByteArray cadena = CadenaOriginalCFDI::Calcular(xml);
  // Checked before the seal, so that the verification below is known to run on a real chain and
  // not on an empty one.
  ASSERT_TRUE(cadena.startsWith("||3.2|2026-12-28T10:00:00|ingreso|")) << cadena.toStdString();
  EXPECT_TRUE(CSDDePrueba::Verifica(csd().cer, cadena, c.a("sello").toLatin1()));
  // An amount changed after sealing no longer verifies.
  QByteArray alterado = xml;
  alterado.replace("total=\"258.8000\"", "total=\"25.8800\"");
  // Makes sure the replacement found its text. If the total were ever written in another form,
  // this would say so instead of leaving a puzzling result from the seal.
  ASSERT_NE(alterado, xml);
  EXPECT_FALSE(CSDDePrueba::Verifica(csd().cer, CadenaOriginalCFDI::Calcular(alterado), c.a("sello").toLatin1()));
}

// Works on the generator directly, without the driver, to control each value that enters the
// chain. The amounts are 10 x 2 = 20 for the subtotal, plus 3.2 transferred and minus 2 withheld,
// which makes 21.2.
TEST_F(DriverCFDI, TheOriginalChainFollowsTheStandardsOrder) {
  GeneradorCFDI32 g(salida_.path());
  ComprobanteCFDI c;
  c.Folio = QStringLiteral("7");
  c.Serie = QStringLiteral("B");
  c.Fecha = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
  c.FormaDePago = QStringLiteral("PAGO EN UNA SOLA EXHIBICION");
  c.MetodoPago = QStringLiteral("CHEQUE");
  c.LugarExpedicion = QStringLiteral("DF");
  c.Moneda = QStringLiteral("M.N.");
  c.NumeroCuentaPago = QStringLiteral("NO APLICA");
  ASSERT_TRUE(g.NuevoComprobante(c));
  // The fields are given by position, and their order is not the chain's: the postal code is
  // fourth here but closes the address in the chain. The two empty ones must leave no trace there.
  ContribuyenteCFDI em{QStringLiteral("ACME  SA"), kRFC,           QStringLiteral("REFORMA"), QStringLiteral("06600"),
                       QStringLiteral("JUAREZ"),   QStringLiteral("DF"), {},                 QStringLiteral("CUAUHTEMOC"),
                       QStringLiteral("1"),        {},             QStringLiteral("MEXICO")};
  ASSERT_TRUE(g.EstablecerEmisor(em));
  ASSERT_TRUE(g.EstablecerRegimenFiscal(QStringLiteral("GENERAL")));
  ContribuyenteCFDI re;
  re.RFC = QStringLiteral("XAXX010101000");
  re.Pais = QStringLiteral("MEXICO");
  ASSERT_TRUE(g.EstablecerReceptor(re));
  ASSERT_TRUE(g.AgregarConcepto({QStringLiteral("CAFE"), M("10"), M("2"), QStringLiteral("KG"), QStringLiteral("C1")}));
  // A transferred tax fills the first two fields, amount and percentage. A withholding leaves them
  // empty and fills the last two, kind and amount.
  ASSERT_TRUE(g.AgregarImpuesto({M("3.2"), M("16"), 0, {}}));
  ASSERT_TRUE(g.AgregarImpuesto({{}, {}, ImpuestoCFDI::kRetencionIVA, M("2")}));
  CertificadoSelloCFDI s;
  QString error;
  ASSERT_TRUE(s.Abrir(csd().cer, csd().key, kClave, kRFC, error)) << error.toStdString();
  // Returns the sealed XML as bytes, empty on failure, so this test needs no file on disk.
  const QByteArray xml = g.Construir(s, error);
  ASSERT_FALSE(xml.isEmpty()) << error.toStdString();
  // Serie and folio are not in a 3.2 chain; spaces are collapsed; an absent
  // optional value leaves no "|"; withholdings before transfers.
  EXPECT_EQ(QString::fromUtf8(CadenaOriginalCFDI::Calcular(xml)),
            QStringLiteral("||3.2|2026-01-02T03:04:05|ingreso|PAGO EN UNA SOLA EXHIBICION|20.0000|M.N.|21.2000|"
                           "CHEQUE|DF|NO APLICA|ABC010101AB1|ACME SA|REFORMA|1|JUAREZ|CUAUHTEMOC|DF|MEXICO|06600|"
                           "GENERAL|XAXX010101000|MEXICO|2.0000|KG|C1|CAFE|10.0000|20.0000|IVA|2.0000|2.0000|IVA|"
                           "16.0000|3.2000|3.2000||"));
}

TEST_F(DriverCFDI, ACreditNoteTakesItsOwnFolioWithPositiveQuantities) {
  // The core passes returned goods as -3. The file must state 3.0000, and the amounts come out
  // positive: 300 plus 48 of tax is 348.
  ASSERT_TRUE(emitir({{"0.16", "100", "-3"}}, true));
  EXPECT_EQ(e_->foliosPedidos, QList<qint32>{6});
  // The folio goes to the credit-note number while the invoice number stays 0, the reverse of what
  // a sale does.
  EXPECT_EQ(d_->NumeroNC(), 41);
  EXPECT_EQ(d_->NumeroCF(), 0);
  EXPECT_EQ(d_->TotalSubTotal(), M("300"));
  const auto e = elementos(archivo());
  EXPECT_EQ(e.front().a("tipoDeComprobante"), QStringLiteral("egreso"));
  EXPECT_EQ(de(e, "Concepto").at(0).a("cantidad"), QStringLiteral("3.0000"));
  EXPECT_EQ(e.front().a("total"), QStringLiteral("348.0000"));
}

// The lines of one document with the transferred taxes, the tax total and the grand total expected
// from them.
struct CasoImpuestos {
  const char* nombre;
  std::vector<Renglon> renglones;
  std::vector<std::pair<const char*, const char*>> traslados;  // rate in percent, tax
  const char* impuesto;
  const char* total;
};

TEST_F(DriverCFDI, TheFilesTaxIsTheSumOfTheLineTaxesAtEachRate) {
  // In the last case the tax of one unit is 10.0003 x 0.16 = 1.600048, rounded to 1.6000, and
  // three of them make 4.8. Taxing the 30.0009 at once would give 4.800144, which rounds to 4.8001
  // and would no longer match.
  const CasoImpuestos casos[] = {
      {"16 % and 0 %: both rates, the second with no tax",
       {{"0.16", "100", "1"}, {"0", "40", "1"}},
       {{"16.0000", "16.0000"}, {"0.0000", "0.0000"}},
       "16",
       "156"},
      {"a rate of none of the three keeps its rate",
       {{"0.16", "100", "1"}, {"0.08", "50", "1"}},
       {{"16.0000", "16.0000"}, {"8.0000", "4.0000"}},
       "20",
       "170"},
      {"only the unknown rate: taxed, not a voucher without tax", {{"0.08", "50", "2"}}, {{"8.0000", "8.0000"}}, "8",
       "108"},
      {"all exempt: one empty summary", {{"0.16", "30", "1", true}, {"0.16", "20", "1", true}}, {{"0", "0"}}, "0", "50"},
      {"each line's tax rounded on its own: 3 x 1.6000, not 30.0009 x 0.16",
       {{"0.16", "10.0003", "3"}},
       {{"16.0000", "4.8000"}},
       "4.8",
       "34.8009"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    d_.reset();
    // The recorder adds to this list, so what the previous case left would spoil the count checked
    // below.
    impuestos_.clear();
    llamadas_.clear();
    ASSERT_TRUE(emitir(c.renglones));
    const auto t = traslados();
    // Must hold before the loop, which walks both lists with one index.
    ASSERT_EQ(t.size(), c.traslados.size());
    for (size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].TasaPorcentaje, M(c.traslados[i].first));
      EXPECT_EQ(t[i].Importe, M(c.traslados[i].second));
    }
    EXPECT_EQ(d_->TotalImpuesto(), M(c.impuesto));
    EXPECT_EQ(d_->TotalTotalGeneral(), M(c.total));
    const auto e = elementos(archivo());
    Monto enArchivo;
    for (const auto& x : de(e, "Traslado")) enArchivo += M(x.a("importe").toLatin1().constData());
    EXPECT_EQ(enArchivo, d_->TotalImpuesto()) << "the file's tax is the one the core records";
    EXPECT_EQ(e.front().a("total"), d_->TotalTotalGeneral().toStringFijo());
    // Every rate of the summary is a transferred tax of the file, the 0 %
    // one too (a sale at 0 % is taxed, not exempt); only a voucher without
    // any tax has none.
    QStringList esperados, escritos;
    // An all-exempt document hands the generator a single empty tax, and that one must not become
    // an element of the file. The expected list then stays empty.
    if (!(t.size() == 1 && t[0].EsVacio()))
      for (const auto& [tasa, importe] : c.traslados) esperados << M(tasa).toStringFijo() + u'|' + M(importe).toStringFijo();
    for (const auto& x : de(e, "Traslado")) escritos << x.a("tasa") + u'|' + x.a("importe");
    EXPECT_EQ(escritos, esperados);
  }
}

TEST_F(DriverCFDI, WithholdingsGoIntoTheFileAsPositiveAmounts) {
  // The amounts at rates 1 and 3 are both IVA and are added into one entry: 10.6667 + 1 = 11.6667.
  // Rate 2 is zero and is not reported.
  retenidoIVA_ = {M("-10.6667"), {}, M("-1")};
  retenidoISLR_ = M("-5");
  ASSERT_TRUE(emitir({{"0.16", "100", "1"}}));
  const auto e = elementos(archivo());
  const auto r = de(e, "Retencion");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].a("impuesto"), QStringLiteral("IVA"));
  EXPECT_EQ(r[0].a("importe"), QStringLiteral("11.6667"));
  EXPECT_EQ(r[1].a("impuesto"), QStringLiteral("ISR"));
  EXPECT_EQ(r[1].a("importe"), QStringLiteral("5.0000"));
  // Sale of 116 less 11.6667 of IVA and 5 of ISR.
  EXPECT_EQ(e.front().a("total"), QStringLiteral("99.3333"));
}

// What the core knows of the customer, followed by the RFC and country that must reach the
// generator and whether the address goes with them.
struct CasoReceptor {
  const char* nombre;
  const char* rif;
  const char* pais;
  const char* rfc;
  const char* paisFinal;
  bool conDomicilio;
};

TEST_F(DriverCFDI, TheReceiversRFCIsACompleteOneOrTheGenericOne) {
  // Without a name the customer is treated as the general public: even a complete RFC is set aside
  // and the address is dropped. With a name, a complete RFC is used in capitals and without
  // hyphens; failing that, the country decides between XAXX for Mexico and XEXX for abroad.
  const CasoReceptor casos[] = {
      {"", "GODE561231GR8", "", "XAXX010101000", "MEXICO", false},
      {"JOHN SMITH", "", "USA", "XEXX010101000", "USA", true},
      {"JUAN PEREZ", "", "México", "XAXX010101000", "México", true},
      {"JUAN PEREZ", "", "mexico", "XAXX010101000", "mexico", true},
      {"JUAN PEREZ", "gode-561231-gr8", "MEXICO", "GODE561231GR8", "MEXICO", true},
      // Recognised but short (no check characters), or a wrong check digit.
      {"JUAN PEREZ", "GODE561231", "MEXICO", "XAXX010101000", "MEXICO", true},
      {"JUAN PEREZ", "GODE561231GR9", "MEXICO", "XAXX010101000", "MEXICO", true},
      {"JOHN SMITH", "NOTANRFC", "USA", "XEXX010101000", "USA", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + "/" + c.rif + "/" + c.pais);
    d_.reset();
    EncabezadoDocumentoFiscal enc;
    enc.Nombre = QString::fromUtf8(c.nombre);
    enc.RIF = QString::fromUtf8(c.rif);
    enc.DireccionClientePais = QString::fromUtf8(c.pais);
    // Street and state are given in every case, so an empty one at the generator means the driver
    // left it out.
    enc.DireccionClienteCalle = QStringLiteral("CALLE 1");
    enc.DireccionClienteEstado = QStringLiteral("JALISCO");
    ASSERT_TRUE(emitir({{"0.16", "10", "1"}}, false, enc));
    EXPECT_EQ(receptor_.RFC, QString::fromUtf8(c.rfc));
    EXPECT_EQ(receptor_.Pais, QString::fromUtf8(c.paisFinal));
    EXPECT_EQ(receptor_.Calle.isEmpty(), !c.conDomicilio);
    EXPECT_EQ(receptor_.Estado.isEmpty(), !c.conDomicilio);
  }
}

// Surrounding blanks are ignored too, but the rest must be the whole name: "MEXICO DF" is not
// accepted.
TEST_F(DriverCFDI, MexicoIsRecognisedWithoutCaseOrAccents) {
  for (const char* p : {"MEXICO", "mexico", "México", " MÉXICO "}) EXPECT_TRUE(Driver::EsMexico(QString::fromUtf8(p))) << p;
  for (const char* p : {"MEXICO DF", "USA", ""}) EXPECT_FALSE(Driver::EsMexico(QString::fromUtf8(p))) << p;
}

// The change is made to a complete environment before the driver is created, and the error is
// compared as a whole text.
struct CasoAbrirCF {
  const char* nombre;
  std::function<void(EntornoCFDIDePrueba&)> cambiar;
  const char* error;  // the last error, empty when the document opens
};

TEST_F(DriverCFDI, AbrirCFReportsTheLastMissingSettingAndSpendsNothing) {
  // For the certificate and the key, an empty value means not configured and an absent one means
  // it could not be read, each with its own message. With everything missing the password is
  // reported, being the last thing checked.
  const CasoAbrirCF casos[] = {
      {"nothing configured",
       [](EntornoCFDIDePrueba& e) {
         e.valores.clear();
         e.cer = QByteArray();
         e.key = QByteArray();
         e.clave.reset();
         e.rfc.clear();
       },
       "ERROR: La contraseña del archivo de clave privada KEY no está configurada."},
      {"an issuer RFC that is not one", [](EntornoCFDIDePrueba& e) { e.rfc = QStringLiteral("ABC0101"); },
       "ERROR: No se puede iniciar documento, El RFC del emisor no es válido."},
      {"no street", [](EntornoCFDIDePrueba& e) { e.valores.remove(QStringLiteral("CFDI_CALL")); },
       "ERROR: Falta el parámetro Calle de la dirección del emisor."},
      {"no certificate", [](EntornoCFDIDePrueba& e) { e.cer = QByteArray(); },
       "ERROR: El archivo de certificado CER no está configurado."},
      {"a certificate that could not be read", [](EntornoCFDIDePrueba& e) { e.cer.reset(); },
       "ERROR: No se pudo leer el archivo de certificado CER configurado."},
      {"a key that could not be read", [](EntornoCFDIDePrueba& e) { e.key.reset(); },
       "ERROR: No se pudo leer el archivo de clave privada KEY configurado."},
      {"an empty password", [](EntornoCFDIDePrueba& e) { e.clave = QString(); },
       "ERROR: La contraseña del archivo de clave privada KEY no está configurada."},
      {"everything set", [](EntornoCFDIDePrueba&) {}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Builds a new, complete environment, so the setting removed by one case does not carry over
    // into the next.
    SetUp();
    d_.reset();
    c.cambiar(*e_);
    Driver& d = crear();
    ASSERT_TRUE(d.AbrirPuerto());
    // An empty expected text stands for success, so the same line checks the cases that fail and
    // the one that opens.
    EXPECT_EQ(d.AbrirCF(), *c.error == 0);
    EXPECT_EQ(d.UltimoErrorString(), QString::fromUtf8(c.error));
    EXPECT_TRUE(e_->foliosPedidos.isEmpty());
  }
}

// The reason is a fragment to be found in the driver's message, not the whole of it.
struct CasoSello {
  const char* nombre;
  std::function<void(EntornoCFDIDePrueba&, Monto&)> cambiar;
  const char* motivo;  // what the reason told to the shop says
};

TEST_F(DriverCFDI, ADocumentThatCannotBeSealedFailsBeforeItsFolio) {
  // Made with the issuer's own key, so key and certificate still match and the RFC is the single
  // thing wrong.
  static const CSDDePrueba otroDueno = CSDDePrueba::Crear(llaveEmisor(), QStringLiteral("XYZ010101AB1"), kClave);
  // Has the right RFC but another key. The case takes just its key file, which then does not fit
  // the certificate in place.
  static const CSDDePrueba otraClave = CSDDePrueba::Crear(otraLlave(), kRFC, kClave);
  // Right key and right RFC, with a certificate number of five digits instead of twenty.
  static const CSDDePrueba corto = CSDDePrueba::Crear(llaveEmisor(), kRFC, kClave, QStringLiteral("12345"));
  // The changes reach the driver by two ways: through the environment, or, for the global
  // discount, as the argument that emitir() passes on to Totalizar.
  const CasoSello casos[] = {
      {"a wrong password", [](EntornoCFDIDePrueba& e, Monto&) { e.clave = QStringLiteral("otra"); }, "contraseña"},
      {"the key of another certificate", [](EntornoCFDIDePrueba& e, Monto&) { e.key = otraClave.key; },
       "no corresponde al certificado"},
      {"another company's certificate", [](EntornoCFDIDePrueba& e, Monto&) { e.cer = otroDueno.cer; },
       "XYZ010101AB1"},
      {"a certificate without a 20-digit number", [](EntornoCFDIDePrueba& e, Monto&) { e.cer = corto.cer; },
       "20 dígitos"},
      {"a file that is no certificate", [](EntornoCFDIDePrueba& e, Monto&) { e.cer = QByteArray("0", 1); },
       "no es un certificado válido"},
      {"a key file that is no key", [](EntornoCFDIDePrueba& e, Monto&) { e.key = QByteArray("0"); },
       "clave privada KEY"},
      {"a global discount", [](EntornoCFDIDePrueba&, Monto& descuento) { descuento = M("10"); }, "descuento global"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    d_.reset();
    SetUp();
    Monto descuento;
    c.cambiar(*e_, descuento);
    EXPECT_FALSE(emitir({{"0.16", "10", "1"}}, false, {}, {}, descuento));
    EXPECT_TRUE(e_->foliosPedidos.isEmpty()) << "no folio is spent";
    EXPECT_EQ(d_->NumeroCF(), 0);
    EXPECT_TRUE(d_->RutaArchivoDigital().isEmpty());
    // The failure comes before the voucher is even begun, so nothing half made is left in the
    // generator.
    EXPECT_FALSE(llamadas_.contains(QStringLiteral("NuevoComprobante")));
    // The reason goes with the failure, for the shop to be told.
    EXPECT_TRUE(d_->UltimoErrorString().contains(QString::fromUtf8(c.motivo)))
        << d_->UltimoErrorString().toStdString();
    llamadas_.clear();
  }
}

TEST_F(DriverCFDI, NoFolioNoFile) {
  // The environment refuses the number when asked. Unlike the cases above, the request itself is
  // made, once, and the document stops right there.
  e_->hayFolio = false;
  EXPECT_FALSE(emitir({{"0.16", "10", "1"}}));
  EXPECT_TRUE(d_->UltimoErrorString().startsWith(QStringLiteral("No se pudo obtener el folio del documento")))
      << d_->UltimoErrorString().toStdString();
  EXPECT_EQ(e_->foliosPedidos, QList<qint32>{0});
  EXPECT_TRUE(d_->RutaArchivoDigital().isEmpty());
  EXPECT_TRUE(QDir(salida_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DriverCFDI, ASalesInvoiceIsCancelledOnlyOnceItsAnnulmentIsCommitted) {
  // The result is true when both answers are: the sale is annulled and the cancellation went
  // through. While the annulment is missing the cancellation is not even requested, although the
  // environment would grant it.
  struct Caso {
    bool anulada, cancelada, resultado, pideVentana;
  } casos[] = {{false, false, false, false}, {false, true, false, false}, {true, false, false, true},
               {true, true, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << "anulada " << c.anulada << ", cancelada " << c.cancelada);
    e_->cancelaciones.clear();
    e_->anulada = c.anulada;
    e_->cancelada = c.cancelada;
    Driver& d = crear();
    EncabezadoVentaFiscal v;
    v.idVenta = 77;
    EXPECT_EQ(d.Cancelar(v), c.resultado);
    EXPECT_EQ(e_->cancelaciones, c.pideVentana ? QList<qint32>{77} : QList<qint32>{});
  }
}

TEST_F(DriverCFDI, NoFileHoldsTheKeyAndTheTraceHoldsNoPassword) {
  // Placed inside the output folder so that the search below covers the trace as well.
  const QString traza = QDir(salida_.path()).filePath(QStringLiteral("traza.txt"));
  crear(traza);
  ASSERT_TRUE(emitir({{"0.16", "100", "1"}}));
  const QString ruta = d_->RutaArchivoDigital();
  // Ends the driver before its files are read; the trace is expected to hold the line that closes
  // the communication.
  d_.reset();
  QStringList revisados;
  for (const QString& carpeta : {temporal_.path(), salida_.path()}) {
    // Hidden files and subfolders are included, since a temporary copy could be left in either.
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QByteArray b = f.readAll();
      revisados << f.fileName();
      // The key is looked for in two forms, as the configured file and as llaveDer, and the
      // password in UTF-8.
      EXPECT_FALSE(b.contains(csd().key)) << f.fileName().toStdString();
      EXPECT_FALSE(b.contains(csd().llaveDer)) << f.fileName().toStdString();
      EXPECT_FALSE(b.contains(kClave.toUtf8())) << f.fileName().toStdString();
    }
  }
  // Shows that the search really passed over the invoice and the trace; an empty folder would
  // satisfy the checks above without proving anything.
  EXPECT_TRUE(revisados.contains(ruta));
  EXPECT_TRUE(revisados.contains(traza));
  QFile t(traza);
  ASSERT_TRUE(t.open(QIODevice::ReadOnly));
  // The trace files are written in UTF-8, as every printer trace.
  const QString texto = QString::fromUtf8(t.readAll());
  EXPECT_TRUE(texto.contains(QStringLiteral("Totalización: Generar CFDI: True")));
  EXPECT_TRUE(texto.contains(QStringLiteral("FIN DE COMUNICACION CON IMPRESORA FISCAL")));
}

TEST_F(DriverCFDI, WithoutAGeneratorThePortDoesNotOpenAndSaysSoUnlessSilenced) {
  for (bool silencio : {false, true}) {
    e_->avisos.clear();
    // The callback returns no generator. The driver has to notice that when the port is opened,
    // and Totalizar must still answer false afterwards instead of using it.
    Driver d(e_, [] { return std::unique_ptr<IGeneradorCFDI>(); }, {});
    EXPECT_FALSE(d.LoopAbrirPuerto(silencio));
    // The argument of LoopAbrirPuerto silences the notice to the user, not the failure itself.
    EXPECT_EQ(e_->avisos.size(), silencio ? 0 : 1);
    EXPECT_FALSE(d.Totalizar(false, 0, {}, {}));
  }
}

TEST_F(DriverCFDI, TheOutputFolderRemovedBetweenDocumentsIsMadeAgain) {
  ASSERT_TRUE(emitir({{"0.16", "10", "1"}}));
  d_.reset();
  // The QTemporaryDir object still gives the same path after its folder is gone, so the second
  // document is sent to a place that no longer exists.
  ASSERT_TRUE(QDir(salida_.path()).removeRecursively());
  ASSERT_TRUE(emitir({{"0.16", "10", "1"}}));
  EXPECT_TRUE(QFile::exists(d_->RutaArchivoDigital()));
}

TEST(FabricaCFDI, PrinterTypeFiveIsTheInvoiceDriver) {
  // The factory knows the driver only after this call, so it comes before Crear.
  RegistrarDriverCFDI();
  auto d = FabricaImpresorasFiscales::Crear(TipoImpresoraFiscal::kFacturaElectronica);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->NombreProtocolo(), QStringLiteral("PROTOCOLO DE GENERACION DE CFDI v3.2 (MEXICO)"));
  EXPECT_TRUE(d->SoportaCancelacion());
  d.reset();
  // The factory's table outlives the test, so the entry is emptied again to keep this registration
  // from reaching other tests in the same program.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, {});
}

}  // namespace
