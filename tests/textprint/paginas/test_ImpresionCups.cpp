// A template printed by the text printer on a CUPS server of the test's own:
// what the queue receives is exactly the composed bytes, and a queue that
// refuses jobs is no print.
#include "../plantillas/RegistrosDePrueba.h"
#include "CadenasImpTexto.h"
#include "MensajesGuionados.h"
#include "ServidorCupsPrivado.h"
#include "clsJqdImpresoraTexto.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One server serves the whole suite, while the printer, rows and template file are made anew for
// each test.
class ImpresionCups : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    servidor_ = new ServidorCupsPrivado();
    // Without a server listo_ stays false, and SetUp skips the tests before it looks at that flag.
    if (!servidor_->Disponible()) return;
    // The closed queue has to exist before it can be told to refuse jobs; the chain stops at the
    // first step that fails.
    listo_ = servidor_->CrearCola(QStringLiteral("Matricial")) && servidor_->CrearCola(QStringLiteral("Cerrada")) &&
             servidor_->Rechazar(QStringLiteral("Cerrada"));
  }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  void SetUp() override {
    if (!servidor_->Disponible()) GTEST_SKIP() << servidor_->Razon().toStdString();
    ASSERT_TRUE(listo_);
    qputenv("VELMORA_HOME", home_.path().toLocal8Bit());
    const QString ruta = home_.filePath(QStringLiteral("plantilla.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Raw bytes are written in decimal or, with &H, in hexadecimal. The \xF1 is a plain byte of
    // the template, not an encoded letter.
    f.write("<enc_i><x0><x&H1B><x255>A\xF1o<br></enc_i><enc_p>Hoja<br></enc_p><pie_p></pie_p>"
            "<detalle><ct Item><br></detalle><pie_i>fin<br></pie_i>");
    // Closed before loading, so that the buffered bytes are on disk when the template is read.
    f.close();
    ASSERT_TRUE(impresora_.CargarPlantilla(ruta));
    filas_.Fila({"Item"}, {QString::fromUtf8("Ñandú")});
    filas_.Fila({"Item"}, {"dos"});
    ASSERT_TRUE(impresora_.ReferenciarRS(filas_.Abrir()));
  }

  static ServidorCupsPrivado* servidor_;
  static bool listo_;
  QTemporaryDir home_;
  MensajesGuionados mensajes_;
  clsJqdImpresoraTexto impresora_;
  RegistrosDePrueba filas_{QStringLiteral("Item TEXT")};
};
ServidorCupsPrivado* ImpresionCups::servidor_ = nullptr;
bool ImpresionCups::listo_ = false;

TEST_F(ImpresionCups, LaColaRecibeLosBytesCompuestos) {
  // Loose sheets of 5 lines: margin 1, header 1, body 3 (3 lines of 4 on the
  // first page), no footer lines.
  ASSERT_TRUE(impresora_.EstablecerMargenesPagina(5, 1, 0, 0, true, 1, 0));
  impresora_.Emulacion(1);
  // Given in lower case on purpose: the queue is found anyway and its real name comes back.
  QString cola = QStringLiteral("matricial");
  int copias = 1;
  ASSERT_TRUE(impresora_.Imprimir(cola, copias, true, false));
  EXPECT_EQ(cola, QStringLiteral("Matricial"));
  const QList<QByteArray> trabajos = servidor_->Trabajos(QStringLiteral("Matricial"));
  ASSERT_EQ(trabajos.size(), 1);
  // The template's F1 byte passes unchanged, while the field's accents are turned into the
  // printer's code page (A5 and A3). The length 7 is needed because the text starts with a zero
  // byte, and the split literals keep A and a from being read as hex digits.
  const QByteArray pagina1 = QByteArray("\n") + "Hoja\n" + QByteArray("\0\x1B\xFF" "A\xF1o\n", 7) + "\xA5" "and\xA3\n" + "dos\n";
  // The fourth body line opens the second sheet, and two blanks complete its body of 3.
  const QByteArray pagina2 = QByteArray("\n") + "Hoja\n" + "fin\n" + "\n\n";
  // ESC/P: initialise, page length 5; every page twice (collated copies).
  const QByteArray esperado = QByteArray("\x1B\x40\x1B\x43\x05") + pagina1 + pagina1 + pagina2 + pagina2;
  EXPECT_EQ(trabajos.front().toHex(' ').toStdString(), esperado.toHex(' ').toStdString());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(ImpresionCups, UnaColaQueRechazaTrabajosNoEsUnaImpresion) {
  QString cola = QStringLiteral("Cerrada");
  int copias = 0;
  EXPECT_FALSE(impresora_.Imprimir(cola, copias, false, false));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  // The refusal shows up when the job is started, hence the message for a job that does not begin.
  EXPECT_EQ(mensajes_.ultima().texto, CadenasImpTexto::texto(528));
  EXPECT_TRUE(servidor_->Trabajos(QStringLiteral("Cerrada"), false).isEmpty());
}

}  // namespace
