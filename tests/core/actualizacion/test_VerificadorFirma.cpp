// The publisher's signature over update packages, and the publisher key
// setting.
#include <gtest/gtest.h>

#include <QFile>

#include "EntornoTemporal.h"
#include "actualizacion/ClavePublicador.h"
#include "actualizacion/VerificadorFirma.h"
#include "clsZelVuzazir.h"

namespace {
using R = VerificadorFirma::Resultado;

// Returns the bytes it was given, or an empty array if the file cannot be opened. Opening for
// writing truncates, so a second call on the same path replaces the contents.
QByteArray escribir(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(datos);
  return datos;
}
}  // namespace

// RFC 8032, section 7.1, test 1: an independent answer, so a verifier that
// merely agrees with its own signer cannot pass.
TEST(VerificadorFirma, KnownAnswerOfTheStandard) {
  const QByteArray publica = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  // The secret key is the 32-byte seed followed by the 32-byte public key, 64 bytes in all, which
  // is the layout Firmar takes.
  const QByteArray secreta =
      QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60") + publica;
  const QByteArray firma = QByteArray::fromHex(
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24"
      "655141438e7a100b");
  // The message of this test is empty, and it must be checked like any other rather than refused
  // as missing data.
  EXPECT_EQ(VerificadorFirma::VerificarDatos(QByteArray(), firma, publica), R::Valida);
  // Ed25519 signatures are deterministic, so the result can be compared byte by byte with the
  // published one.
  EXPECT_EQ(VerificadorFirma::Firmar(QByteArray(), secreta), firma);
  EXPECT_EQ(VerificadorFirma::VerificarDatos(QByteArrayLiteral("x"), firma, publica), R::Invalida);
}

class FirmaPaquete : public PruebaConEntorno {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VerificadorFirma::GenerarParClaves(publica, secreta));
    ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
    ruta = entorno.ruta(QStringLiteral("paquete.exe"));
    // contenido keeps the 5003 bytes written, so that the cases can derive spoiled packages from
    // them.
    contenido = escribir(ruta, QByteArray(5000, 'p') + "fin");
    firma = VerificadorFirma::Firmar(contenido, secreta);
  }
  QByteArray publica, secreta, otraPublica, otraSecreta, contenido, firma;
  QString ruta;
};

TEST_F(FirmaPaquete, OnlyTheUntouchedPackageWithThePublishersSignaturePasses) {
  struct Caso {
    const char* nombre;
    QByteArray archivo;  // what the file holds when checked
    QByteArray firma;
    QByteArray clave;
    R esperado;
  };
  QByteArray alterado = contenido;
  // One byte changes from p to q and the length stays the same, so a check of the size alone would
  // miss it.
  alterado[100] = 'q';
  QByteArray firmaCorta = firma.left(63);
  // Each case departs from the first in a single thing. An absent signature gives SinFirma but one
  // cut to 63 bytes gives Invalida, and a key of the wrong length gives ClaveInvalida, so a bad
  // setting is not blamed on the package.
  const Caso casos[] = {
      {"buena", contenido, firma, publica, R::Valida},
      {"archivo alterado", alterado, firma, publica, R::Invalida},
      {"un byte de mas", contenido + "\n", firma, publica, R::Invalida},
      {"otra clave", contenido, firma, otraPublica, R::Invalida},
      {"firmado por otro", contenido, VerificadorFirma::Firmar(contenido, otraSecreta), publica, R::Invalida},
      {"sin firma", contenido, QByteArray(), publica, R::SinFirma},
      {"firma truncada", contenido, firmaCorta, publica, R::Invalida},
      {"clave no valida", contenido, firma, publica.left(31), R::ClaveInvalida},
      {"sin clave", contenido, firma, QByteArray(), R::ClaveInvalida},
  };
  for (const Caso& c : casos) {
    // The check reads from disk, so the file is written anew each time; otherwise a case would
    // inherit the altered bytes of an earlier one.
    escribir(ruta, c.archivo);
    EXPECT_EQ(VerificadorFirma::VerificarArchivo(ruta, c.firma, c.clave), c.esperado) << c.nombre;
  }
  // Signature and key are good here, so the missing file alone decides the result.
  EXPECT_EQ(VerificadorFirma::VerificarArchivo(entorno.ruta(QStringLiteral("no-existe")), firma, publica),
            R::ArchivoIlegible);
}

TEST_F(FirmaPaquete, StoredSignaturesReadAsBase64OrRawAndGarbageIsNeverMissing) {
  EXPECT_EQ(VerificadorFirma::LeerFirma(firma.toBase64()), firma);
  // Blanks and line ends around the Base64 are dropped, as a text file often ends in a line break.
  EXPECT_EQ(VerificadorFirma::LeerFirma("  " + firma.toBase64() + "\r\n"), firma);
  EXPECT_EQ(VerificadorFirma::LeerFirma(firma), firma);
  // Nothing but blanks counts as no signature at all, unlike the unreadable text below.
  EXPECT_TRUE(VerificadorFirma::LeerFirma("   ").isEmpty());
  // Something that is not a signature must be refused as invalid, not
  // taken for a package that simply came without one.
  const QByteArray basura = VerificadorFirma::LeerFirma("esto no es una firma");
  EXPECT_EQ(VerificadorFirma::VerificarArchivo(ruta, basura, publica), R::Invalida);

  const QString archivoFirma = ruta + QStringLiteral(".sig");
  ASSERT_TRUE(VerificadorFirma::EscribirArchivoFirma(archivoFirma, firma));
  EXPECT_EQ(VerificadorFirma::LeerArchivoFirma(archivoFirma), firma);
  // A missing file reads as an empty signature, which VerificarArchivo reports as SinFirma.
  EXPECT_TRUE(VerificadorFirma::LeerArchivoFirma(entorno.ruta(QStringLiteral("nada.sig"))).isEmpty());
}

TEST_F(FirmaPaquete, PublisherKeyComesFromTheSettingOrTheShippedDefault) {
  clsZelVuzazir zel;
  const QByteArray enviada = ClavePublicador::Decodificar(ClavePublicador::PredeterminadaBase64());
  // The size is settled first, because two empty arrays would also compare equal on the next line
  // and prove nothing.
  ASSERT_EQ(enviada.size(), VerificadorFirma::kBytesClavePublica);
  EXPECT_EQ(ClavePublicador::Actual(zel), enviada);

  ASSERT_TRUE(zel.Registro_SetValor(QString(), ClavePublicador::kValorRegistro, QString::fromLatin1(publica.toBase64()),
                                    eCadena));
  EXPECT_EQ(ClavePublicador::Actual(zel), publica);
  EXPECT_EQ(VerificadorFirma::VerificarArchivo(ruta, firma, ClavePublicador::Actual(zel)), R::Valida);

  // A broken setting checks nothing rather than falling back to another key.
  ASSERT_TRUE(zel.Registro_SetValor(QString(), ClavePublicador::kValorRegistro, QStringLiteral("AAAA"), eCadena));
  EXPECT_TRUE(ClavePublicador::Actual(zel).isEmpty());
  EXPECT_EQ(VerificadorFirma::VerificarArchivo(ruta, firma, ClavePublicador::Actual(zel)), R::ClaveInvalida);
}
