// Stamping and cancelling the CFDI records of a company against stand-in
// providers over TLS, on each engine: what the record holds afterwards,
// runs cut short after the stamp, two companies, the order of the
// providers, refusals that stop the run, and cancellations.
#include <gtest/gtest.h>

#include <QDir>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include "EmpresasCFDIDePrueba.h"
#include "PACDePrueba.h"
#include "cfdi/BitacoraTimbrado.h"
#include "cfdi/CapturaTimbre.h"
#include "cfdi/MotorTimbrado.h"
#include "cfdi/TimbradoCFDI.h"
#include "cifrado/clsEncriptor.h"

namespace {
using namespace cfdi_prueba;

// The clock each service here is given. A cancellation date equal to it was written by the
// service, while a stamping date of March 5, 2014 can only have come out of the stamp.
const QDateTime kAhora(QDate(2014, 4, 1), QTime(9, 0, 0));

class TimbradoCFDIPrueba : public EmpresasCFDIDePrueba {
 protected:
  static void SetUpTestSuite() {
    cert_ = new CertificadoDePrueba(CertificadoDePrueba::Crear());
    csd_ = new CSDDePrueba(CSDDePrueba::Crear(CSDDePrueba::llaveRSA(), QStringLiteral("AAA010101AAA"), QStringLiteral("12345678a")));
  }
  static void TearDownTestSuite() {
    delete cert_;
    delete csd_;
  }
  void SetUp() override {
    EmpresasCFDIDePrueba::SetUp();
    // Returning from the base SetUp does not end this one: a skip or a fatal failure there has to
    // be looked for, or the lines below would run without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The default TLS configuration belongs to the whole process, so the one found here is kept
    // for TearDown to put back.
    original_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = original_;
    c.addCaCertificate(cert_->certificado);
    QSslConfiguration::setDefaultConfiguration(c);
    uno_ = std::make_unique<PACDePrueba>(*cert_);
    dos_ = std::make_unique<PACDePrueba>(*cert_);
    // Both companies get the same key set, so what separates them in these tests is their rows and
    // their provider, not the signer.
    CSD(QStringLiteral("MX1"), *csd_);
    CSD(QStringLiteral("MX2"), *csd_);
  }
  void TearDown() override {
    QSslConfiguration::setDefaultConfiguration(original_);
    EmpresasCFDIDePrueba::TearDown();
  }

  // Provider 1 is the first stand-in, 2 the second, 3 listens nowhere.
  std::unique_ptr<TimbradoCFDI> Servicio(const QString& compania) {
    return std::make_unique<TimbradoCFDI>(
        db_, TimbradoCFDI::Contexto{compania, QStringLiteral("S1"), QStringLiteral("AAA010101AAA"), carpeta_.path()},
        [this]() -> std::unique_ptr<IMotorTimbrado> {
          ++motores_;
          // Each engine starts from a fresh copy of the test catalogue, and the redirections below
          // touch only that copy. The dereference relies on the catalogue having been read.
          auto c = *CatalogoProveedoresTimbrado::Leer(CatalogoDePrueba());
          c.Redirigir(1, uno_->Timbrado(), uno_->Cancelacion());
          c.Redirigir(2, dos_->Timbrado(), dos_->Cancelacion());
          c.Redirigir(3, DireccionCerrada(), DireccionCerrada());
          return std::make_unique<MotorTimbrado>(c, 1500);
        },
        log_, [] { return kAhora; });
  }
  // A stamped, not cancelled record of a sale.
  qint32 Timbrado(const QString& compania, bool anulada, const QString& uuid) {
    // The qualified name is needed: inside the class, plain Timbrado would find this very method
    // and hide the function that puts a stamp into the XML.
    const qint32 id = Documento(compania, cfdi_prueba::Timbrado(Emitido(), uuid), anulada);
    // The same folio goes into the XML and into the column, as a finished capture would leave
    // them. With FechaTimbrado filled the record no longer counts as waiting for a stamp.
    Sql(QStringLiteral("UPDATE DocumentosExt SET FechaTimbrado = ?, IdentificadorFiscal = ? WHERE idFactura = ?"),
        {QDateTime(QDate(2014, 3, 5), QTime(10, 21)), uuid, id});
    return id;
  }

  // Pointers, so that the objects are built in SetUpTestSuite and freed in TearDownTestSuite and
  // not during static initialisation.
  static CertificadoDePrueba* cert_;
  static CSDDePrueba* csd_;
  QSslConfiguration original_;
  std::unique_ptr<PACDePrueba> uno_;
  std::unique_ptr<PACDePrueba> dos_;
  QTemporaryDir carpeta_;
  // Servicio hands this one log to each service it builds, so a test that makes several runs reads
  // their lines from the same place.
  BitacoraTimbrado log_{{}, QString()};
  qint32 motores_ = 0;
};
CertificadoDePrueba* TimbradoCFDIPrueba::cert_ = nullptr;
CSDDePrueba* TimbradoCFDIPrueba::csd_ = nullptr;

TEST_P(TimbradoCFDIPrueba, TimbraYCapturaSoloLosDeLaEmpresaActual) {
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("usuario1"), SecretosInstalacion::sellar(QStringLiteral("pw1")));
  PAC(QStringLiteral("MX2"), 2, true, 0, QStringLiteral("usuario2"), SecretosInstalacion::sellar(QStringLiteral("pw2")));
  const qint32 a = Documento(QStringLiteral("MX1"), Emitido());
  const qint32 b = Documento(QStringLiteral("MX2"), Emitido());

  // Zero names no document: the run looks for the pending ones of its company. Two records exist
  // at this point, so finding 1 shows that the company limits the search.
  const TimbradoCFDI::Resumen r = Servicio(QStringLiteral("MX1"))->TimbrarPendientes(0);
  EXPECT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
  EXPECT_EQ(r.encontrados, 1);
  EXPECT_EQ(r.guardados, 1);
  EXPECT_TRUE(log_.Lineas().contains(QStringLiteral("Timbrar CDFI #") + QString::number(a) + QStringLiteral(" ...OK")))
      << log_.Texto().toStdString();

  // The record holds the stamp the provider gave, read back field by field.
  const QByteArray dado = uno_->timbres.value(QString::number(a));
  ASSERT_FALSE(dado.isEmpty());
  // The folio, the QR and the original string are expected as this same reader returns them, so
  // those checks prove that the values were stored, not that they were read correctly. The dates
  // and the literals further down do not depend on the reader.
  const auto esperado = CapturaTimbre::CapturarTimbre(dado);
  ASSERT_TRUE(esperado);
  EXPECT_EQ(Columna(a, QStringLiteral("ValorBinario")).toByteArray(), dado);
  EXPECT_EQ(Columna(a, QStringLiteral("IdentificadorFiscal")).toString(), esperado->uuid);
  // QUuid writes braces around its text by default; the stored folio has to be the bare one.
  EXPECT_FALSE(esperado->uuid.contains(u'{'));
  // 10:21 is the time in the stamp and 10:20:30 the time of issue, thirty seconds earlier. Neither
  // is kAhora, so a service that wrote its own clock here would fail.
  EXPECT_EQ(Columna(a, QStringLiteral("FechaTimbrado")).toDateTime(), QDateTime(QDate(2014, 3, 5), QTime(10, 21)));
  EXPECT_EQ(Columna(a, QStringLiteral("FechaExpedicion")).toDateTime(),
            QDateTime(QDate(2014, 3, 5), QTime(10, 20, 30)));
  EXPECT_EQ(Columna(a, QStringLiteral("QR")).toString(), esperado->qr);
  EXPECT_EQ(Columna(a, QStringLiteral("CadenaOriginal")).toString(), esperado->cadenaOriginal);
  EXPECT_EQ(Columna(a, QStringLiteral("Regimen")).toString(), QStringLiteral("General de Ley"));
  EXPECT_EQ(Columna(a, QStringLiteral("MetodoPago")).toString(), QStringLiteral("NO IDENTIFICADO"));
  EXPECT_EQ(Columna(a, QStringLiteral("RFCReceptor")).toString(), QStringLiteral("XAXX010101000"));
  // The provider got the password in the clear, the log never did.
  const auto& p = uno_->servidor.peticiones().value(0);
  EXPECT_EQ(CampoSOAP(p.cuerpo, QStringLiteral("usuario")), QStringLiteral("usuario1"));
  EXPECT_EQ(CampoSOAP(p.cuerpo, QStringLiteral("clave")), QStringLiteral("pw1"));
  // The provider password and the key password are both looked for in the whole log text, after a
  // run that used the two of them.
  EXPECT_FALSE(log_.Texto().contains(QStringLiteral("pw1")));
  EXPECT_FALSE(log_.Texto().contains(csd_->clave));

  // The other company's record is untouched and its provider never asked.
  EXPECT_TRUE(Columna(b, QStringLiteral("FechaTimbrado")).isNull());
  EXPECT_EQ(dos_->Pedidos("timbrado"), 0);
  // A second run finds nothing to stamp.
  EXPECT_EQ(Servicio(QStringLiteral("MX1"))->TimbrarPendientes(0).encontrados, 0);
  // Still the single request of the first run: the second one did not reach the provider.
  EXPECT_EQ(uno_->Pedidos("timbrado"), 1);

  // The other company stamps through its own provider.
  EXPECT_EQ(Servicio(QStringLiteral("MX2"))->TimbrarPendientes(b).guardados, 1);
  EXPECT_EQ(dos_->Pedidos("timbrado"), 1);
  // The password tells the providers' accounts apart: pw2 was stored only for MX2.
  EXPECT_EQ(CampoSOAP(dos_->servidor.peticiones().value(0).cuerpo, QStringLiteral("clave")), QStringLiteral("pw2"));
  EXPECT_FALSE(Columna(b, QStringLiteral("FechaTimbrado")).isNull());
}

// The run stops after the stamp arrived (the program was closed, the
// capture failed): the next run captures what was kept and never asks for
// a second stamp.
TEST_P(TimbradoCFDIPrueba, UnTimbreRecibidoSeCapturaDespuesSinTimbrarOtraVez) {
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
  // The two records stand for the two places where a stamp can wait: the first one's stays in its
  // own row, the second one's in a file.
  const qint32 enFila = Documento(QStringLiteral("MX1"), Emitido());
  const qint32 enArchivo = Documento(QStringLiteral("MX1"), Emitido());
  {
    // The inner block destroys this service before the next one is made. What passes from one to
    // the other is then only the database and the data folder, as after closing the program.
    auto s = Servicio(QStringLiteral("MX1"));
    QString aviso;
    // Called by hand, because PedirTimbre is used here without TimbrarPendientes around it and
    // needs an engine ready.
    ASSERT_TRUE(s->PrepararMotor(aviso)) << aviso.toStdString();
    ASSERT_TRUE(s->PedirTimbre(enFila, Emitido()));
    // The record cannot take the second stamp when it arrives: it waits in
    // the data folder.
    uno_->alTimbrar = [&] {
      // The change happens while the provider is answering, after the service has already started
      // on the document, so the failure falls between receiving the stamp and storing it.
      Sql(QStringLiteral("UPDATE DocumentosExt SET Tipo = 'OCUPADO' WHERE idFactura = ?"), {enArchivo});
    };
    ASSERT_TRUE(s->PedirTimbre(enArchivo, Emitido()));
    // The hook goes first, so that no later request can occupy the record again; then the type is
    // restored, or the next run would not see a CFDIV32 record to work on.
    uno_->alTimbrar = nullptr;
    Sql(QStringLiteral("UPDATE DocumentosExt SET Tipo = 'CFDIV32' WHERE idFactura = ?"), {enArchivo});
    EXPECT_TRUE(QFile::exists(s->RutaTimbrePendiente(enArchivo)));
  }
  // This is the state in between: stamped XML in ValorBinario, FechaTimbrado still null. The null
  // date keeps the record pending, and the stamp found in the XML makes a new request needless.
  EXPECT_TRUE(Columna(enFila, QStringLiteral("FechaTimbrado")).isNull());
  EXPECT_TRUE(CapturaTimbre::TieneTimbre(Columna(enFila, QStringLiteral("ValorBinario")).toByteArray()));
  // The baseline for the check after the second run: one request for each record. A third would
  // mean a document stamped twice.
  ASSERT_EQ(uno_->Pedidos("timbrado"), 2);

  auto s = Servicio(QStringLiteral("MX1"));
  // A new service with nothing in memory has to recover both stamps, one from the row and one from
  // the folder.
  const TimbradoCFDI::Resumen r = s->TimbrarPendientes(0);
  EXPECT_EQ(r.guardados, 2) << log_.Texto().toStdString();
  EXPECT_EQ(uno_->Pedidos("timbrado"), 2);
  for (qint32 id : {enFila, enArchivo}) {
    // Byte for byte the stamp given the first time, whichever of the two places it waited in.
    EXPECT_EQ(Columna(id, QStringLiteral("ValorBinario")).toByteArray(), uno_->timbres.value(QString::number(id)));
    EXPECT_FALSE(Columna(id, QStringLiteral("FechaTimbrado")).isNull());
  }
  // The waiting file goes once its stamp is in the record; until then it is the only copy on this
  // side.
  EXPECT_FALSE(QFile::exists(s->RutaTimbrePendiente(enArchivo)));
}

// Two stations on one document: the one that got the stamp kept it; the
// other finds it kept, captures it without asking again, and the first
// one's late capture changes nothing.
TEST_P(TimbradoCFDIPrueba, DosEstacionesSobreUnDocumentoDanUnSoloTimbre) {
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
  const qint32 id = Documento(QStringLiteral("MX1"), Emitido());
  auto primera = Servicio(QStringLiteral("MX1"));
  QString aviso;
  ASSERT_TRUE(primera->PrepararMotor(aviso)) << aviso.toStdString();
  // The first station stops here with the stamp in hand: it is already kept in the row, but its
  // fields are not captured.
  const std::optional<QByteArray> timbrado = primera->PedirTimbre(id, Emitido());
  ASSERT_TRUE(timbrado);

  EXPECT_EQ(Servicio(QStringLiteral("MX1"))->TimbrarPendientes(0).guardados, 1);
  const QString uuid = Columna(id, QStringLiteral("IdentificadorFiscal")).toString();
  ASSERT_FALSE(uuid.isEmpty());
  // A marker that no capture would write. If the late capture below wrote to the record again, it
  // would replace this text.
  Sql(QStringLiteral("UPDATE DocumentosExt SET QR = 'de la segunda' WHERE idFactura = ?"), {id});

  // True although nothing is written: a record already captured counts as done, so the slower
  // station does not report an error.
  EXPECT_TRUE(primera->CapturarYGuardar(id, *timbrado));
  EXPECT_EQ(Columna(id, QStringLiteral("QR")).toString(), QStringLiteral("de la segunda"));
  EXPECT_EQ(Columna(id, QStringLiteral("IdentificadorFiscal")).toString(), uuid);
  EXPECT_EQ(uno_->Pedidos("timbrado"), 1);
}

// A stamp that arrives but cannot be captured still exists at the provider. The record must keep
// it and stay without a stamping date, and later runs may only try the capture again.
TEST_P(TimbradoCFDIPrueba, UnTimbreQueNoSeLeeDejaElRegistroSinTimbrarYNoSePideOtro) {
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
  // Day first and with slashes, a form the capture does not accept, while the stamp itself is
  // otherwise delivered as usual.
  uno_->fechaTimbrado = QStringLiteral("05/03/2014 10:21");
  const qint32 id = Documento(QStringLiteral("MX1"), Emitido());
  // The first round requests the stamp and fails to capture it; the second finds it in the row and
  // fails the same way. One request in total shows that the second did not ask.
  for (int corrida = 0; corrida < 2; ++corrida) {
    const TimbradoCFDI::Resumen r = Servicio(QStringLiteral("MX1"))->TimbrarPendientes(id);
    EXPECT_EQ(r.guardados, 0);
    EXPECT_TRUE(Columna(id, QStringLiteral("FechaTimbrado")).isNull());
    EXPECT_TRUE(CapturaTimbre::TieneTimbre(Columna(id, QStringLiteral("ValorBinario")).toByteArray()));
  }
  EXPECT_EQ(uno_->Pedidos("timbrado"), 1);
  EXPECT_TRUE(log_.Lineas().contains(QStringLiteral("Capturar información CDFI #") + QString::number(id) +
                                     QStringLiteral(" ...ERROR")));
}

// The active providers in ascending weight: the one that cannot be reached
// hands over to the next; an inactive one is never asked.
TEST_P(TimbradoCFDIPrueba, LosProveedoresSePruebanPorPeso) {
  // By weight the order is 3 (0), 2 (1) and 1 (5). Provider 2 is inactive but lies between the
  // others, so a run that ignored Activo would reach it before provider 1 and the zero count for
  // dos_ would fail.
  PAC(QStringLiteral("MX1"), 3, true, 0, QStringLiteral("u3"), SecretosInstalacion::sellar(QStringLiteral("c3")));
  PAC(QStringLiteral("MX1"), 1, true, 5, QStringLiteral("u1"), SecretosInstalacion::sellar(QStringLiteral("c1")));
  PAC(QStringLiteral("MX1"), 2, false, 1, QStringLiteral("u2"), SecretosInstalacion::sellar(QStringLiteral("c2")));
  const qint32 id = Documento(QStringLiteral("MX1"), Emitido());
  EXPECT_EQ(Servicio(QStringLiteral("MX1"))->TimbrarPendientes(id).guardados, 1) << log_.Texto().toStdString();
  EXPECT_EQ(dos_->Pedidos("timbrado"), 0);
  EXPECT_EQ(uno_->Pedidos("timbrado"), 1);
  // With the reachable provider first, the unreachable one is never tried.
  Sql(QStringLiteral("UPDATE MXPAC SET Peso = 9 WHERE idPAC = 3"));
  // With weight 9 for provider 3, provider 1 and its 5 come first. It now answers with a refusal,
  // so the second document ends unsaved although the provider was reached.
  uno_->modo = PACDePrueba::Modo::Rechazar;
  const qint32 otro = Documento(QStringLiteral("MX1"), Emitido());
  EXPECT_EQ(Servicio(QStringLiteral("MX1"))->TimbrarPendientes(otro).guardados, 0);
  // One request for the first document and one for the second: the refusal was not followed by a
  // retry.
  EXPECT_EQ(uno_->Pedidos("timbrado"), 2);
  EXPECT_TRUE(log_.Lineas().contains(QStringLiteral("No se pudo timbrar el documento ") + QString::number(otro)));
}

// An old-cipher password of the provider and of the key still work.
TEST_P(TimbradoCFDIPrueba, ClavesEnElCifradoAntiguoSeLeen) {
  // SetUp has already stored a key set for MX1. It is removed so that the set with the old-cipher
  // password is the only one the service can read.
  Sql(QStringLiteral("DELETE FROM ValoresCompaniaSede WHERE idCompania = 'MX1'"));
  CSD(QStringLiteral("MX1"), *csd_, clsEncriptor().Encrypt(csd_->clave));
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), clsEncriptor().Encrypt(QStringLiteral("antigua")));
  const qint32 id = Documento(QStringLiteral("MX1"), Emitido());
  EXPECT_EQ(Servicio(QStringLiteral("MX1"))->TimbrarPendientes(id).guardados, 1) << log_.Texto().toStdString();
  // The clear text reaching the provider proves the old cipher was undone; the stored text would
  // have been sent otherwise.
  EXPECT_EQ(CampoSOAP(uno_->servidor.peticiones().value(0).cuerpo, QStringLiteral("clave")), QStringLiteral("antigua"));
}

// What stops a run before any document is touched, and is told.
TEST_P(TimbradoCFDIPrueba, LoQueDetieneLaCorrida) {
  // Each case starts from a setup that works, and preparar spoils one thing in it. The name only
  // labels a failed check.
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    const char* paso;  // the step that ends in error
  };
  // Same RFC and same password as csd_, with a key of its own. When only its key is stored, the
  // password still opens it and what is left to fail is the match with the certificate.
  const CSDDePrueba ajeno = CSDDePrueba::Crear(CSDDePrueba::llaveRSA(), QStringLiteral("AAA010101AAA"), QStringLiteral("12345678a"));
  // A complete set that agrees with itself. Its RFC, BBB010101BBB, differs from the AAA010101AAA
  // that Servicio gives as the company's.
  const CSDDePrueba otroRFC = CSDDePrueba::Crear(CSDDePrueba::llaveRSA(), QStringLiteral("BBB010101BBB"), csd_->clave);
  const Caso casos[] = {
      {"certificado de otro contribuyente",
       [&] {
         Sql(QStringLiteral("DELETE FROM ValoresCompaniaSede WHERE idCompania = 'MX1'"));
         CSD(QStringLiteral("MX1"), otroRFC);
       },
       "Registrar CSD"},
      {"sin llave",
       [&] { Sql(QStringLiteral("DELETE FROM ValoresCompaniaSede WHERE idCompania = 'MX1' AND idVariable = 'CFDI_KEY'")); },
       "Preparar CSD"},
      {"clave del CSD equivocada",
       [&] {
         // Sealed in the current way, so the stored value opens without trouble and the failure
         // comes from trying the wrong password on the key.
         Sql(QStringLiteral("UPDATE ValoresCompaniaSede SET ValorTexto = ? WHERE idCompania = 'MX1' AND idVariable = "
                            "'CFDI_PWKEY'"),
             {SecretosInstalacion::sellar(QStringLiteral("otra"))});
       },
       "Registrar CSD"},
      {"llave de otro emisor",
       [&] {
         // The certificate and the password of csd_ stay in place; just the key is exchanged.
         Sql(QStringLiteral("UPDATE ValoresCompaniaSede SET ValorBinario = ? WHERE idCompania = 'MX1' AND idVariable = "
                            "'CFDI_KEY'"),
             {ajeno.key});
       },
       "Registrar CSD"},
      {"sin proveedores activos", [&] { Sql(QStringLiteral("UPDATE MXPAC SET Activo = 0")); },
       "Configurar motor de timbrado"},
  };
  for (const Caso& c : casos) {
    // Everything is rebuilt for each round, or the damage of one case would reach the next: the
    // missing key of the second would also stop the third.
    Sql(QStringLiteral("DELETE FROM MXPAC"));
    Sql(QStringLiteral("DELETE FROM ValoresCompaniaSede WHERE idCompania = 'MX1'"));
    CSD(QStringLiteral("MX1"), *csd_);
    PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
    // After the good rows are in place, since the cases delete or update them.
    c.preparar();
    const qint32 id = Documento(QStringLiteral("MX1"), Emitido());
    const TimbradoCFDI::Resumen r = Servicio(QStringLiteral("MX1"))->TimbrarPendientes(0);
    EXPECT_FALSE(r.aviso.isEmpty()) << c.nombre;
    // One document is pending, yet zero are found: the run ended before it looked for documents.
    EXPECT_EQ(r.encontrados, 0) << c.nombre;
    EXPECT_TRUE(log_.Lineas().contains(QString::fromUtf8(c.paso) + QStringLiteral(" ...ERROR"))) << c.nombre;
    // The row still holds the XML as it was issued, with no stamp added.
    EXPECT_EQ(Columna(id, QStringLiteral("ValorBinario")).toByteArray(), Emitido()) << c.nombre;
    Sql(QStringLiteral("DELETE FROM DocumentosExt"));
  }
  // Counted over the five cases together: none of them got as far as contacting the provider.
  EXPECT_EQ(uno_->servidor.peticiones().size(), 0);
}

// Of the three stamped records only the first qualifies: it belongs to MX1 and its sale was
// annulled. The second differs in the sale, the third in the company.
TEST_P(TimbradoCFDIPrueba, CancelaLosDeVentasAnuladas) {
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
  const qint32 anulada = Timbrado(QStringLiteral("MX1"), true, QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001"));
  const qint32 vigente = Timbrado(QStringLiteral("MX1"), false, QStringLiteral("AAAAAAAA-0000-0000-0000-000000000002"));
  const qint32 ajena = Timbrado(QStringLiteral("MX2"), true, QStringLiteral("AAAAAAAA-0000-0000-0000-000000000003"));
  // Taken before any cancellation, to show later that the acknowledgement did not replace the
  // stamped XML.
  const QByteArray timbrado = Columna(anulada, QStringLiteral("ValorBinario")).toByteArray();

  // Refused: counted, not cancelled, asked again next time.
  uno_->estadoCancelacion = 205;
  uno_->cancelado = false;
  // A refusal is still a completed attempt: the counter and the answer are stored, but with no
  // date and no success mark the record stays among those to cancel.
  TimbradoCFDI::Resumen r = Servicio(QStringLiteral("MX1"))->CancelarPendientes(0);
  EXPECT_EQ(r.encontrados, 1);
  EXPECT_EQ(Columna(anulada, QStringLiteral("CanceladoConExito")).toInt(), 0);
  EXPECT_EQ(Columna(anulada, QStringLiteral("IntentosCancelacion")).toInt(), 1);
  EXPECT_EQ(Columna(anulada, QStringLiteral("RespuestaUltimoIntentoCancelacion")).toInt(), 205);
  EXPECT_TRUE(Columna(anulada, QStringLiteral("FechaCancelacion")).isNull());

  // 202: it was cancelled before; it counts as cancelled.
  uno_->estadoCancelacion = 202;
  r = Servicio(QStringLiteral("MX1"))->CancelarPendientes(0);
  EXPECT_EQ(r.guardados, 1) << log_.Texto().toStdString();
  EXPECT_TRUE(log_.Lineas().contains(QStringLiteral("Se reporta que el folio ya habia sido cancelado")));
  EXPECT_EQ(Columna(anulada, QStringLiteral("CanceladoConExito")).toInt(), 1);
  EXPECT_EQ(Columna(anulada, QStringLiteral("IntentosCancelacion")).toInt(), 2);
  EXPECT_EQ(Columna(anulada, QStringLiteral("RespuestaUltimoIntentoCancelacion")).toInt(), 202);
  EXPECT_EQ(Columna(anulada, QStringLiteral("FechaCancelacion")).toDateTime(), kAhora);
  // The stamped CFDI stays; the acknowledgement goes beside it.
  EXPECT_EQ(Columna(anulada, QStringLiteral("ValorBinario")).toByteArray(), timbrado);
  // The acknowledgement is a second row with the same idFactura, told apart by Tipo. A query by
  // number alone can therefore meet two rows once a document is cancelled.
  EXPECT_EQ(Valor(QStringLiteral("SELECT ValorBinario FROM DocumentosExt WHERE idFactura = ? AND Tipo = ?"),
                  {anulada, TimbradoCFDI::kTipoAcuse})
                .toByteArray(),
            uno_->acuse);
  // The folio sent is the stored one; a sale in force and another
  // company's are never cancelled.
  const auto& p = uno_->servidor.peticiones().last();
  // The whole list is compared, so an extra folio in the request would fail as well as a wrong
  // one.
  EXPECT_EQ(CamposSOAP(p.cuerpo, QStringLiteral("uuid")),
            QStringList{QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001")});
  // One request for each of the two runs so far, the refused one and the accepted one.
  EXPECT_EQ(uno_->Pedidos("cancelacion"), 2);
  EXPECT_EQ(Columna(vigente, QStringLiteral("CanceladoConExito")).toInt(), 0);
  EXPECT_EQ(Columna(ajena, QStringLiteral("CanceladoConExito")).toInt(), 0);
  // Nothing left to cancel.
  EXPECT_EQ(Servicio(QStringLiteral("MX1"))->CancelarPendientes(0).encontrados, 0);
}

// A date without the success mark does not make a record cancelled: it is still sent, and the
// service fills FechaCancelacion only where it is empty.
TEST_P(TimbradoCFDIPrueba, UnaFechaDeCancelacionYaGuardadaSeConserva) {
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
  const qint32 id = Timbrado(QStringLiteral("MX1"), true, QStringLiteral("AAAAAAAA-0000-0000-0000-000000000009"));
  const QDateTime antes(QDate(2014, 3, 20), QTime(8, 0));
  Sql(QStringLiteral("UPDATE DocumentosExt SET FechaCancelacion = ? WHERE idFactura = ?"), {antes, id});
  // With no acknowledgement in the answer the cancellation still counts, and no empty row is added
  // for it.
  uno_->acuse.clear();
  EXPECT_EQ(Servicio(QStringLiteral("MX1"))->CancelarPendientes(id).guardados, 1);
  EXPECT_EQ(Columna(id, QStringLiteral("CanceladoConExito")).toInt(), 1);
  // The stored March 20 remains; kAhora would have given April 1.
  EXPECT_EQ(Columna(id, QStringLiteral("FechaCancelacion")).toDateTime(), antes);
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM DocumentosExt WHERE Tipo = ?"), {TimbradoCFDI::kTipoAcuse}), 0);
}

// Supplies the engines to the tests written with TEST_P, which do not run without it. googletest
// combines the two at start-up, so the window test further down is covered although it comes
// later.
VELMORA_EN_CADA_MOTOR(TimbradoCFDIPrueba);

}  // namespace

#include <QPlainTextEdit>
#include <QPushButton>

#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "cfdi/IEmisionFacturaCFDI.h"
#include "cfdi/ui/frmCFDITimbrado.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// The invoices the sales module was asked to issue.
class EmisionAnotada : public IEmisionFacturaCFDI {
 public:
  // The call is noted before the result is decided, so a refused issue is recorded too. An empty
  // falla means success; any other text is both the refusal and its reason.
  bool EmitirFacturaDocumento(qint32 idFactura, QString& motivo) override {
    emitidas.push_back(idFactura);
    motivo = falla;
    return falla.isEmpty();
  }
  std::vector<qint32> emitidas;
  QString falla;
};

// qWait keeps the event loop running between looks, which a window needs in order to work, paint
// and close. The limit is ten seconds.
bool Esperar(const std::function<bool()>& hecho) {
  QElapsedTimer t;
  t.start();
  while (!hecho() && t.elapsed() < 10000) QTest::qWait(20);
  // Asked once more, so a condition met during the last wait still counts and a timeout returns
  // false.
  return hecho();
}

// The stamping window: a given document is stamped, its invoice issued,
// and the window closes itself; a run that cannot start says why, issues
// nothing and waits to be closed.
TEST_P(TimbradoCFDIPrueba, LaVentanaTimbraYSeCierraOAvisaPorQueNo) {
  MensajesGuionados mensajes;
  auto emision = std::make_shared<EmisionAnotada>();
  RegistroServicios::Instalar<IEmisionFacturaCFDI>(emision);
  // A failed ASSERT leaves the test at once. The destructor takes the service out of the registry
  // on that path too, so it does not stay behind for other tests.
  struct Retirar {
    ~Retirar() { RegistroServicios::Retirar<IEmisionFacturaCFDI>(); }
  } retirar;
  PAC(QStringLiteral("MX1"), 1, true, 0, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
  const qint32 id = Documento(QStringLiteral("MX1"), Emitido());
  {
    // The window passes in its own log, so the progress is read from txtProceso and not from log_.
    // Only provider 1 is redirected, as it is the only one with a row.
    frmCFDITimbrado v([this](BitacoraTimbrado& log) { return std::make_unique<TimbradoCFDI>(
                          db_, TimbradoCFDI::Contexto{QStringLiteral("MX1"), QStringLiteral("S1"),
                                                      QStringLiteral("AAA010101AAA"), carpeta_.path()},
                          [this] {
                            auto c = *CatalogoProveedoresTimbrado::Leer(CatalogoDePrueba());
                            c.Redirigir(1, uno_->Timbrado(), uno_->Cancelacion());
                            // The explicit type is needed: the lambda has no declared return type
                            // and would otherwise yield a pointer to MotorTimbrado.
                            return std::unique_ptr<IMotorTimbrado>(std::make_unique<MotorTimbrado>(c, 1500));
                          },
                          log, [] { return kAhora; }); },
                      nullptr, QStringLiteral("VELMORA_PRUEBA_TIMBRADOTRACE.txt"));
    // Set before show, so that the run the window makes already knows its document.
    v.NumeroDocumento = id;
    v.show();
    // Nobody presses anything here: the window hides by itself once the document is stamped.
    ASSERT_TRUE(Esperar([&] { return !v.isVisible(); }));
    EXPECT_TRUE(v.UltimoGuardado());
    EXPECT_TRUE(v.txtProceso->toPlainText().contains(QStringLiteral("Timbrar CDFI #") + QString::number(id) +
                                                     QStringLiteral(" ...OK")));
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  EXPECT_FALSE(Columna(id, QStringLiteral("FechaTimbrado")).isNull());
  EXPECT_EQ(emision->emitidas, std::vector<qint32>{id});

  // The same company with its only provider switched off, which is enough to keep the run from
  // starting.
  Sql(QStringLiteral("UPDATE MXPAC SET Activo = 0"));
  frmCFDITimbrado v([this](BitacoraTimbrado& log) { return std::make_unique<TimbradoCFDI>(
                        db_, TimbradoCFDI::Contexto{QStringLiteral("MX1"), QStringLiteral("S1"), {}, carpeta_.path()},
                        [] { return std::unique_ptr<IMotorTimbrado>(std::make_unique<MotorTimbrado>()); }, log,
                        [] { return kAhora; }); },
                    nullptr, QStringLiteral("VELMORA_PRUEBA_TIMBRADOTRACE.txt"));
  v.show();
  // This window stays open, so the end of the run is recognised by the close button becoming
  // available.
  ASSERT_TRUE(Esperar([&] { return v.bCerrar->isEnabled(); }));
  EXPECT_TRUE(v.isVisible());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("proveedores de timbrado")));
  // Still the one invoice from the first half.
  EXPECT_EQ(emision->emitidas.size(), 1u);
}

}  // namespace
