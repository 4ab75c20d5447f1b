// Named values kept per company branch: texts, binary values through files,
// the current branch by default, and the stamping key's password kept sealed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CompaniasDePrueba.h"
#include "EntornoTemporal.h"
#include "cifrado/SecretosInstalacion.h"
#include "companias/Compania.h"

using namespace companias;

namespace {

// Starts each test with company A, its branches S1 and S2, and S1 as the current one. Values are
// written and read through Compania, and some tests look at the table itself to see what was
// really stored.
class PruebaValoresSede : public PruebaCompanias {
 protected:
  void SetUp() override {
    PruebaCompanias::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    empresa(db(), {QStringLiteral("A"), QStringLiteral("ALFA")});
    sede(db(), {QStringLiteral("A"), QStringLiteral("S1"), QStringLiteral("Centro")});
    sede(db(), {QStringLiteral("A"), QStringLiteral("S2"), QStringLiteral("Este")});
    bool seAcepto = false;
    QString sede = QStringLiteral("S1");
    QString inv;
    compania.SeleccionarCompania(seAcepto, false, false, nullptr, QStringLiteral("A"), sede, inv, QString());
    // The tests that name no branch rely on S1 being current. A fatal failure here keeps the test
    // body from running against the wrong branch.
    ASSERT_EQ(compania.Sede(), QStringLiteral("S1"));
  }

  // Passes type 0 even when a file is given; the stored type becomes 3 by itself. The company and
  // branch are taken by value, so what the call fills in is lost to the caller; a test that needs
  // to see it calls EstablecerValorSede directly.
  bool guardar(const QString& id, const QString& texto, qint32 largo = 0, const QString& archivo = {},
               QString c = {}, QString s = {}) {
    return compania.EstablecerValorSede(id, 0, texto, largo, archivo, c, s);
  }
  struct Leido {
    bool ok;
    qint32 tipo;
    QString texto;
    qint32 largo;
    QString archivo;
  };
  // Fills the outputs with 99 and "antes" first, so that a test can tell an output that was
  // cleared from one that was never touched.
  Leido leerValor(const QString& id, const QString& c = {}, const QString& s = {}) {
    Leido l{};
    l.tipo = 99;
    l.largo = 99;
    l.texto = QStringLiteral("antes");
    l.archivo = QStringLiteral("antes");
    l.ok = compania.ValorSede(id, l.tipo, l.texto, l.largo, l.archivo, c, s);
    return l;
  }
  // Writes a new source file on each call: f1.bin, f2.bin and so on. The file is closed, and its
  // data flushed, when f goes out of scope, before the caller uses the path. EXPECT is used
  // because ASSERT cannot return from a function with a result.
  QString archivo(const QByteArray& contenido) {
    const QString ruta = carpeta.filePath(QStringLiteral("f%1.bin").arg(++archivos));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return ruta;
  }
  // A file that cannot be opened gives a marker text, so it is not mistaken for an empty file.
  static QByteArray contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se lee>");
  }

  EntornoTemporal entorno;
  QTemporaryDir carpeta;
  int archivos = 0;
  Compania compania{db_};
};

TEST_P(PruebaValoresSede, UnTextoSeGuardaYSeLeeEnLaSedeActualCuandoNoSeNombraOtra) {
  // The 5 is a value of its own stored beside the text, not its length: "601" has three
  // characters.
  ASSERT_TRUE(guardar(QStringLiteral("CFDI_REG"), QStringLiteral("601"), 5));
  // An empty branch means the current company and branch, whatever company was given.
  QString c = QStringLiteral("OTRA");
  QString s;
  ASSERT_TRUE(compania.EstablecerValorSede(QStringLiteral("CFDI_EST"), 0, QStringLiteral("Ciudad"), 0, QString(), c, s));
  // Both arguments come back filled in with the branch really used, so OTRA has been replaced by
  // A.
  EXPECT_EQ(c + u'/' + s, QStringLiteral("A/S1"));
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, idSedeCompania, idVariable, Tipo, ValorTexto, ValorLargo FROM "
                                "ValoresCompaniaSede ORDER BY idVariable")),
            (QStringList{QStringLiteral("A|S1|CFDI_EST|0|Ciudad|0"), QStringLiteral("A|S1|CFDI_REG|0|601|5")}));

  const Leido l = leerValor(QStringLiteral("CFDI_REG"));
  EXPECT_TRUE(l.ok);
  EXPECT_EQ(l.tipo, 0);
  EXPECT_EQ(l.texto, QStringLiteral("601"));
  EXPECT_EQ(l.largo, 5);
  EXPECT_TRUE(l.archivo.isEmpty());
  // Another branch has its own values; a missing one clears the outputs.
  const Leido otra = leerValor(QStringLiteral("CFDI_REG"), QStringLiteral("A"), QStringLiteral("S2"));
  EXPECT_FALSE(otra.ok);
  EXPECT_TRUE(otra.texto.isEmpty());
  EXPECT_EQ(otra.largo, 0);
  EXPECT_TRUE(otra.archivo.isEmpty());
}

TEST_P(PruebaValoresSede, GuardarDeNuevoReemplazaElValorYUnTextoVacioQuedaNulo) {
  ASSERT_TRUE(guardar(QStringLiteral("CFDI_REG"), QStringLiteral("601")));
  ASSERT_TRUE(guardar(QStringLiteral("CFDI_REG"), QString(), 7));
  // One row after two saves: the second replaced the first, and its missing text is stored as NULL
  // rather than kept as 601.
  EXPECT_EQ(leer(QStringLiteral("SELECT ValorTexto, ValorLargo FROM ValoresCompaniaSede")),
            QStringList{QStringLiteral("<null>|7")});
  EXPECT_TRUE(leerValor(QStringLiteral("CFDI_REG")).texto.isEmpty());
}

TEST_P(PruebaValoresSede, UnValorBinarioEsTipo3YCadaLecturaDaUnArchivoTemporalNuevo) {
  // The length is given because the data starts with a zero byte, which would otherwise end it: 3
  // bytes, 11 letters and 2 for the line end make 16. The literal is split because the "c" would
  // be read as part of the hex escape.
  const QByteArray certificado("\x00\x01\xFF" "certificado\r\n", 16);
  ASSERT_TRUE(guardar(QStringLiteral("CFDI_CER"), QString(), 0, archivo(certificado)));
  const Leido a = leerValor(QStringLiteral("CFDI_CER"));
  const Leido b = leerValor(QStringLiteral("CFDI_CER"));
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.tipo, 3);
  EXPECT_NE(a.archivo, b.archivo);
  EXPECT_EQ(contenido(a.archivo), certificado);
  EXPECT_EQ(contenido(b.archivo), certificado);
  // Each file handed out belongs to the caller, who has to delete it.
  QFile::remove(a.archivo);
  QFile::remove(b.archivo);
}

TEST_P(PruebaValoresSede, UnArchivoQueNoSeLeeDejaElValorAnterior) {
  ASSERT_TRUE(guardar(QStringLiteral("CFDI_KEY"), QString(), 0, archivo("clave-vieja")));
  // Drops earlier messages so that the one counted below comes from the failed save.
  mensajes.limpiar();
  EXPECT_FALSE(guardar(QStringLiteral("CFDI_KEY"), QString(), 0, carpeta.filePath(QStringLiteral("no-existe.key"))));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  const Leido l = leerValor(QStringLiteral("CFDI_KEY"));
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(contenido(l.archivo), QByteArray("clave-vieja"));
  QFile::remove(l.archivo);
}

TEST_P(PruebaValoresSede, LaContrasenaDeLaLlaveSeGuardaSelladaYSeEntregaEnClaro) {
  // The name alone decides the sealing: the same call with CFDI_REG stores its text as it is.
  ASSERT_TRUE(guardar(QStringLiteral("CFDI_PWKEY"), QStringLiteral("s3creta")));
  const QStringList guardado = leer(QStringLiteral("SELECT ValorTexto FROM ValoresCompaniaSede"));
  ASSERT_EQ(guardado.size(), 1);
  EXPECT_FALSE(guardado.first().contains(QStringLiteral("s3creta")));
  EXPECT_TRUE(SecretosInstalacion::esSellado(guardado.first()));
  EXPECT_EQ(leerValor(QStringLiteral("CFDI_PWKEY")).texto, QStringLiteral("s3creta"));

  // Sealed under another installation's key (or altered), it reads as missing.
  ejecutar(QStringLiteral("UPDATE ValoresCompaniaSede SET ValorTexto = 'vsb1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA'"));
  const Leido l = leerValor(QStringLiteral("CFDI_PWKEY"));
  // The row is still there, yet the read fails and gives back an empty text, not the sealed one.
  EXPECT_FALSE(l.ok);
  EXPECT_TRUE(l.texto.isEmpty());
}

// Runs all the tests above once for each engine.
VELMORA_EN_CADA_MOTOR(PruebaValoresSede);

}  // namespace
