// Printing on a print server of the test's own: the job reaches the queue
// asked for by name, else the default one, with the report's pages; a
// queue that refuses jobs is never called printed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DocumentoDePrueba.h"
#include "ImpresionQt.h"
#include "ServidorCupsPrivado.h"
#include "componente/ui/ImpresionDocumento.h"

using namespace prueba_salida;

namespace {

// The server is started before any test of this program, so that the
// printing library of the process talks to it and only to it.
class EntornoCups : public ::testing::Environment {
 public:
  void SetUp() override {
    servidor = std::make_unique<ServidorCupsPrivado>();
    if (servidor->Disponible())
      listo = servidor->CrearCola(QStringLiteral("Oficina")) && servidor->CrearCola(QStringLiteral("Deposito")) &&
              servidor->Predeterminada(QStringLiteral("Deposito"));
  }
  void TearDown() override { servidor.reset(); }
  static inline std::unique_ptr<ServidorCupsPrivado> servidor;
  static inline bool listo = false;
};
[[maybe_unused]] ::testing::Environment* const entornoCups = ::testing::AddGlobalTestEnvironment(new EntornoCups);

class ImpresionCups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!EntornoCups::servidor->Disponible()) GTEST_SKIP() << EntornoCups::servidor->Razon().toStdString();
    ASSERT_TRUE(EntornoCups::listo);
  }
  ServidorCupsPrivado& servidor() { return *EntornoCups::servidor; }
  // The PDF documents a queue received, in order (a PDF may hold the
  // device's record separator itself, so the file is cut at each header).
  QList<QByteArray> pdfs(const QString& cola) {
    QByteArray todo;
    const auto partes = servidor().Trabajos(cola);
    for (int i = 0; i < partes.size(); ++i) todo += (i ? QByteArray("\x1e") : QByteArray()) + partes[i];
    QList<QByteArray> r;
    for (qsizetype i = todo.indexOf("%PDF-"); i >= 0;) {
      const qsizetype j = todo.indexOf("%PDF-", i + 1);
      r << todo.mid(i, j < 0 ? -1 : j - i);
      i = j;
    }
    return r;
  }
  // The text of the PDF a queue's last job carried.
  QString textoTrabajo(const QByteArray& trabajo) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("trabajo.pdf"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(trabajo);
    f.close();
    return textoPdf(ruta);
  }
};

}  // namespace

TEST_F(ImpresionCups, LasColasInstaladasYLaPredeterminada) {
  const QStringList colas = ImpresionDocumento::Impresoras();
  EXPECT_TRUE(colas.contains(QStringLiteral("Oficina"))) << colas.join(u',').toStdString();
  EXPECT_TRUE(colas.contains(QStringLiteral("Deposito")));
  EXPECT_EQ(ImpresionDocumento::ImpresoraPredeterminada(), QStringLiteral("Deposito"));
}

TEST_F(ImpresionCups, ElTrabajoVaALaColaPorSuNombreOALaPredeterminada) {
  const struct {
    const char* pedida;
    const char* cola;
  } casos[] = {{"Oficina", "Oficina"}, {"Deposito", "Deposito"}, {"", "Deposito"}, {"No Instalada", "Deposito"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pedida);
    const int antes = int(pdfs(QString::fromLatin1(c.cola)).size());
    const DocumentoReporte d = tresPaginas();
    ImpresionDocumento imp(d);
    imp.impresora = QString::fromLatin1(c.pedida);
    QString error;
    ASSERT_TRUE(imp.Imprimir(&error)) << error.toStdString();
    const auto trabajos = pdfs(QString::fromLatin1(c.cola));
    ASSERT_EQ(int(trabajos.size()), antes + 1);
    const QString t = textoTrabajo(trabajos.last());
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de 3").arg(p))) << t.toStdString();
  }
}

TEST_F(ImpresionCups, UnaColaQueRechazaNoImprime) {
  ASSERT_TRUE(servidor().Rechazar(QStringLiteral("Oficina")));
  const int antes = int(pdfs(QStringLiteral("Oficina")).size());
  const DocumentoReporte d = tresPaginas();
  ImpresionDocumento imp(d);
  imp.impresora = QStringLiteral("Oficina");
  QString error;
  EXPECT_FALSE(imp.Imprimir(&error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(servidor().Aceptar(QStringLiteral("Oficina")));
  EXPECT_EQ(int(pdfs(QStringLiteral("Oficina")).size()), antes);
}
