// .xls sheets are read by our reader program in a process of its own: a
// file that crashes or hangs the decoder is a file that cannot be read, and
// the program goes on. What the reader writes back is checked whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ajustes/LectorHojaConteo.h"

namespace {

QString datos(const char* nombre) { return QStringLiteral(HOJA_DATOS "/") + QString::fromLatin1(nombre); }

std::optional<Monto> m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)); }

// Puts another reader program in place for one test.
class LectorXlsAparte : public ::testing::Test {
 protected:
  void TearDown() override {
    LectorHojaConteo::UsarProgramaLectorXls(QString());
    LectorHojaConteo::EsperaLectorXlsMs(0);
  }
  // A shell script standing in for the reader.
  QString guion(const char* nombre, const QByteArray& cuerpo) {
    const QString r = dir_.filePath(QString::fromLatin1(nombre));
    QFile f(r);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + cuerpo + "\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return r;
  }
  QTemporaryDir dir_;
};

TEST_F(LectorXlsAparte, ElLectorInstaladoEstaJuntoAlPrograma) {
  EXPECT_FALSE(LectorHojaConteo::ProgramaLectorXls().isEmpty());
  const auto r = LectorHojaConteo::LeerXls(datos("conteo_gnumeric.xls"));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  // The same rows as reading in this process, and the digest of the file.
  const auto aqui = LectorHojaConteo::LeerXlsEnEsteProceso(datos("conteo_gnumeric.xls"));
  ASSERT_TRUE(aqui.ok);
  ASSERT_EQ(r.renglones.size(), aqui.renglones.size());
  for (qsizetype i = 0; i < r.renglones.size(); ++i) {
    EXPECT_EQ(r.renglones[i].fila, aqui.renglones[i].fila);
    EXPECT_EQ(r.renglones[i].codigo, aqui.renglones[i].codigo);
    EXPECT_EQ(r.renglones[i].cantidad, aqui.renglones[i].cantidad);
    EXPECT_EQ(r.renglones[i].empaques, aqui.renglones[i].empaques);
  }
  EXPECT_EQ(r.digesto, aqui.digesto);
}

TEST_F(LectorXlsAparte, UnArchivoQueTumbaAlLectorSoloNoSePuedeLeer) {
  // This file made the decoding library write below its stack buffer.
  const auto r = LectorHojaConteo::Leer(datos("xls_que_tumba_al_lector.xls"));
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_TRUE(r.renglones.isEmpty());
  // And the program goes on reading the next file.
  EXPECT_TRUE(LectorHojaConteo::Leer(datos("conteo_gnumeric.xls")).ok);
}

TEST_F(LectorXlsAparte, ConElLectorVigiladoElFalloDelDecodificadorQuedaEnSuProceso) {
  // The reader built with the address sanitizer stops on this file's
  // stack-buffer underflow inside the decoding library; the program only
  // learns that the file cannot be read, and goes on.
  // Only the memory errors count here, not what the libraries keep at exit.
  qputenv("ASAN_OPTIONS", "detect_leaks=0");
  LectorHojaConteo::UsarProgramaLectorXls(QStringLiteral(LECTOR_XLS_VIGILADO));
  const auto r = LectorHojaConteo::Leer(datos("xls_que_tumba_al_lector.xls"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, LectorHojaConteo::kTextoFormatoIncorrecto);
  EXPECT_TRUE(r.renglones.isEmpty());
  const auto bien = LectorHojaConteo::Leer(datos("conteo_gnumeric.xls"));
  ASSERT_TRUE(bien.ok) << bien.error.toStdString();
  EXPECT_EQ(bien.renglones.size(), 5);
}

TEST_F(LectorXlsAparte, UnLectorQueFallaOSeCuelgaEsUnArchivoIlegible) {
  const struct {
    const char* caso;
    QByteArray cuerpo;
  } casos[] = {
      {"crashes", "kill -SEGV $$"},
      {"aborts", "kill -ABRT $$"},
      {"exits with an error", "printf 'VELMORA-LECTOR-XLS 1\\nFIN\\t0\\n'; exit 3"},
      {"writes half an answer", "printf 'VELMORA-LECTOR-XLS 1\\nR\\t5\\tA\\t10000\\t-\\n'"},
      {"writes nothing", "exit 0"},
      {"hangs", "exec sleep 30"},
  };
  LectorHojaConteo::EsperaLectorXlsMs(1500);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    LectorHojaConteo::UsarProgramaLectorXls(guion("lector.sh", c.cuerpo));
    const auto r = LectorHojaConteo::Leer(datos("conteo_gnumeric.xls"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, LectorHojaConteo::kTextoFormatoIncorrecto);
    EXPECT_TRUE(r.renglones.isEmpty());
  }
  // A reader that answers well is believed, and the digest is of the file.
  LectorHojaConteo::UsarProgramaLectorXls(
      guion("bueno.sh", "printf 'VELMORA-LECTOR-XLS 1\\nR\\t5\\t00123\\t25000\\t-\\nFIN\\t1\\n'"));
  const auto r = LectorHojaConteo::Leer(datos("conteo_gnumeric.xls"));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  ASSERT_EQ(r.renglones.size(), 1);
  EXPECT_EQ(r.renglones[0].codigo, QStringLiteral("00123"));
  EXPECT_EQ(r.renglones[0].cantidad, m("2.5"));
  EXPECT_EQ(r.digesto, LectorHojaConteo::LeerXlsEnEsteProceso(datos("conteo_gnumeric.xls")).digesto);
}

TEST_F(LectorXlsAparte, SinLectorInstaladoSeDiceQueFalta) {
  LectorHojaConteo::UsarProgramaLectorXls(dir_.filePath(QStringLiteral("no-existe")));
  const auto r = LectorHojaConteo::Leer(datos("conteo_gnumeric.xls"));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error, QString());
}

struct CasoSalida {
  const char* caso;
  const char* salida;
  bool ok;
  int renglones;
};

class SalidaLector : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(SalidaLector, SoloUnaRespuestaEnteraYBienFormadaSeCree) {
  const CasoSalida& c = GetParam();
  const auto r = LectorHojaConteo::LeerSalidaLector(QByteArray(c.salida));
  EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
  EXPECT_EQ(r.renglones.size(), c.renglones);
  if (!r.ok) {
    EXPECT_FALSE(r.error.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, SalidaLector,
    ::testing::Values(
        CasoSalida{"empty sheet", "VELMORA-LECTOR-XLS 1\nFIN\t0\n", true, 0},
        CasoSalida{"two rows", "VELMORA-LECTOR-XLS 1\nR\t5\tA\t10000\t-\nR\t6\t%C3%91\t-\t-5000\nFIN\t2\n", true, 2},
        CasoSalida{"no header", "R\t5\tA\t10000\t-\nFIN\t1\n", false, 0},
        CasoSalida{"another version", "VELMORA-LECTOR-XLS 2\nFIN\t0\n", false, 0},
        CasoSalida{"no end", "VELMORA-LECTOR-XLS 1\nR\t5\tA\t10000\t-\n", false, 0},
        CasoSalida{"end miscounted", "VELMORA-LECTOR-XLS 1\nR\t5\tA\t10000\t-\nFIN\t2\n", false, 0},
        CasoSalida{"no final newline", "VELMORA-LECTOR-XLS 1\nFIN\t0", false, 0},
        CasoSalida{"row above the data", "VELMORA-LECTOR-XLS 1\nR\t4\tA\t10000\t-\nFIN\t1\n", false, 0},
        CasoSalida{"rows out of order", "VELMORA-LECTOR-XLS 1\nR\t6\tA\t1\t-\nR\t5\tB\t1\t-\nFIN\t2\n", false, 0},
        CasoSalida{"empty code", "VELMORA-LECTOR-XLS 1\nR\t5\t\t10000\t-\nFIN\t1\n", false, 0},
        CasoSalida{"blank code", "VELMORA-LECTOR-XLS 1\nR\t5\t%20\t10000\t-\nFIN\t1\n", false, 0},
        CasoSalida{"count not a number", "VELMORA-LECTOR-XLS 1\nR\t5\tA\t1.5\t-\nFIN\t1\n", false, 0},
        CasoSalida{"count too large", "VELMORA-LECTOR-XLS 1\nR\t5\tA\t99999999999999999999\t-\nFIN\t1\n", false, 0},
        CasoSalida{"a field missing", "VELMORA-LECTOR-XLS 1\nR\t5\tA\t1\nFIN\t1\n", false, 0},
        CasoSalida{"refused, named", "VELMORA-LECTOR-XLS 1\nE\t9\tNo%20cabe\nFIN\t0\n", false, 0},
        CasoSalida{"rows after a refusal", "VELMORA-LECTOR-XLS 1\nE\t9\tNo\nR\t5\tA\t1\t-\nFIN\t1\n", false, 0},
        CasoSalida{"trailing rubbish", "VELMORA-LECTOR-XLS 1\nFIN\t0\nx\n", false, 0}));

TEST(SalidaLectorIdaYVuelta, LoEscritoSeLeeIgual) {
  LectorHojaConteo::Resultado r;
  r.ok = true;
  r.renglones = {{5, QStringLiteral("00123"), m("5"), std::nullopt},
                 {6, QStringLiteral("a\tb\nc%d"), std::nullopt, m("-2")},
                 {8, QStringLiteral("Ñandú-1"), m("0.0001"), m("922337203685477.5807")}};
  const auto v = LectorHojaConteo::LeerSalidaLector(LectorHojaConteo::SalidaLector(r));
  ASSERT_TRUE(v.ok) << v.error.toStdString();
  ASSERT_EQ(v.renglones.size(), r.renglones.size());
  for (qsizetype i = 0; i < r.renglones.size(); ++i) {
    EXPECT_EQ(v.renglones[i].fila, r.renglones[i].fila);
    EXPECT_EQ(v.renglones[i].codigo, r.renglones[i].codigo);
    EXPECT_EQ(v.renglones[i].cantidad, r.renglones[i].cantidad);
    EXPECT_EQ(v.renglones[i].empaques, r.renglones[i].empaques);
  }
  LectorHojaConteo::Resultado malo;
  malo.error = QStringLiteral("No se pudo procesar la siguiente fila: 9");
  malo.filaError = 9;
  const auto e = LectorHojaConteo::LeerSalidaLector(LectorHojaConteo::SalidaLector(malo));
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.error, malo.error);
  EXPECT_EQ(e.filaError, 9);
}

}  // namespace
