// The installed program's version as "Velmora --version" tells it: the
// built program itself, and stand-ins for the answers that must be refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ExtraerVersion.h"
#include "actualizacion/ComparadorVersiones.h"

namespace {
// Writes an executable shell script that plays the program and returns its path, or an empty path
// if it cannot be written. The names have spaces, so the path must reach the process as a single
// argument.
QString guion(const QTemporaryDir& d, const char* nombre, const QByteArray& cuerpo) {
  const QString ruta = d.filePath(QString::fromLatin1(nombre));
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write("#!/bin/sh\n" + cuerpo + "\n");
  // Closed before it is run, so the whole text is on disk.
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return ruta;
}

TEST(VersionDelPrograma, TheBuiltProgramAnswersBeforeAnyWindowOrDatabase) {
  // No display and no home of its own: a window or a setting read would
  // show up as an error or a wait.
  QTemporaryDir vacio;
  qputenv("QT_QPA_PLATFORM", "none");
  qputenv("VELMORA_HOME", vacio.path().toLocal8Bit());
  const auto v = ExtraerVersion::VersionArchivo(QStringLiteral(VELMORA_PROGRAMA_CONSTRUIDO));
  // The child process inherited both variables from this one. They are removed before the first
  // ASSERT, since an early return would leave them set for later tests.
  qunsetenv("QT_QPA_PLATFORM");
  qunsetenv("VELMORA_HOME");
  ASSERT_TRUE(v.has_value());
  const auto esperada = ComparadorVersiones::LeerVersion(QStringLiteral(VELMORA_VERSION_CONSTRUIDA));
  ASSERT_TRUE(esperada.has_value());
  EXPECT_EQ(v->Major, esperada->Major);
  EXPECT_EQ(v->Minor, esperada->Minor);
  EXPECT_EQ(v->Revision, esperada->Revision);
  EXPECT_TRUE(QDir(vacio.path()).isEmpty()) << "the program wrote something before answering";
}

// An answer counts only if it is the product name with exactly three numeric parts, nothing after
// it, and an exit status of 0. The final line break may be missing.
TEST(VersionDelPrograma, OnlyItsOneAnswerIsTaken) {
  QTemporaryDir d;
  struct Caso {
    const char* nombre;
    QByteArray cuerpo;
    std::optional<VersionPrograma> version;
  } casos[] = {
      {"bien", "echo 'Velmora 0.11.1328'", VersionPrograma{0, 11, 1328}},
      {"sin fin de linea", "printf 'Velmora 2.0.7'", VersionPrograma{2, 0, 7}},
      {"dos partes", "echo 'Velmora 0.11'", std::nullopt},
      {"cuatro partes", "echo 'Velmora 0.11.1.2'", std::nullopt},
      {"otro producto", "echo 'Otro 1.2.3'", std::nullopt},
      {"letras", "echo 'Velmora 1.x.3'", std::nullopt},
      {"texto de mas", "echo 'Velmora 1.2.3'; echo 'y algo mas'", std::nullopt},
      {"termina con error", "echo 'Velmora 1.2.3'; exit 1", std::nullopt},
      {"nada", "exit 0", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto v = ExtraerVersion::VersionArchivo(guion(d, c.nombre, c.cuerpo));
    ASSERT_EQ(v.has_value(), c.version.has_value());
    // The ASSERT above has shown that both sides agree, so here a refusal was expected and there
    // are no parts to compare.
    if (!v) continue;
    EXPECT_EQ(v->Major, c.version->Major);
    EXPECT_EQ(v->Minor, c.version->Minor);
    EXPECT_EQ(v->Revision, c.version->Revision);
  }
  // A program that cannot be started gives no version, just like a refused answer.
  EXPECT_FALSE(ExtraerVersion::VersionArchivo(d.filePath(QStringLiteral("no existe"))).has_value());
}
}  // namespace
