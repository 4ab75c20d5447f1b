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
      {"exits with an error", "printf 'VELMORA-HOJA-XLS 1\\nFIN\\t0\\n'; exit 3"},
      {"writes half an answer", "printf 'VELMORA-HOJA-XLS 1\\nC\\t5\\t1\\tT\\tA\\n'"},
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
      guion("bueno.sh", "printf 'VELMORA-HOJA-XLS 1\\nC\\t5\\t1\\tT\\t00123\\nC\\t5\\t2\\tN\\t2.5\\nFIN\\t2\\n'"));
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

}  // namespace
